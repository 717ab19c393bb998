#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#include "core/game.h"
#include "records/daily.h"
#include "records/patterns.h"
#include "records/scores.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/collection.h"
#include "ui/help_text.h"
#include "ui/hints.h"
#include "ui/qt/fonts.h"
#include "ui/qt/message_label.h"
#include "ui/qt/translation.h"

using namespace vuxa;
using namespace vuxa::qt;
using namespace vuxa::qt::test;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

bool hasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Every text a window and its children put before the player or a screen reader.
QStringList textsOf(QWidget* window) {
    QStringList out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        out << w->windowTitle() << w->toolTip() << w->accessibleName()
            << w->accessibleDescription();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            out << b->text();
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            out << l->text();
        }
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            for (const QString& line : e->toPlainText().split(QStringLiteral("\n"))) {
                out << line.trimmed();
            }
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                out << list->item(i)->text();
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            out << menu->title();
        }
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        out << a->text() << a->toolTip();
    }
    out.removeAll(QString());
    return out;
}

// Opens one window of a kind in a fresh program and returns what it shows.
using Opener = std::function<QStringList(QtWorld&)>;

QStringList secondary(QtWorld& world, Window which) {
    world.app->toolkit.showWindow(which);
    settle();
    QWidget* w = world.app->toolkit.window(which);
    return w ? textsOf(w) : QStringList{QStringLiteral("no window")};
}

}  // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(vuxa::Window)
Q_DECLARE_METATYPE(vuxa::Text)

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installTranslations(QLocale::c()); }

    void languageFollowsTheFirstInterfaceLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("english");
        QTest::newRow("en_US") << kEnglish << true;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
        QTest::newRow("C") << QLocale::c() << false;
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << false;
        QTest::newRow("de_DE, neither") << QLocale(QLocale::German, QLocale::Germany) << true;
    }
    void languageFollowsTheFirstInterfaceLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(bool, english);
        installTranslations(locale);
        QCOMPARE(englishInterface(), english);
        QCOMPARE(shown(msg::kStartHint) == QString::fromUtf8(msg::kStartHint), !english);
        // Qt's own buttons: Japanese unless the interface is English.
        const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
        QCOMPARE(yes == QStringLiteral("&Yes"), english);
    }

    // The environment as gettext reads it, then the first of Japanese and English.
    void languageFromTheEnvironment_data() {
        QTest::addColumn<QStringList>("variables");  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
        QTest::addColumn<bool>("english");
        const struct {
            const char* name;
            const char *all, *messages, *lang, *language;
            bool english;
        } rows[] = {
            {"Japanese locale", "", "", "ja_JP.UTF-8", "", false},
            {"English locale", "", "", "en_US.UTF-8", "", true},
            {"German alone gets English", "", "", "de_DE.UTF-8", "", true},
            {"German, then Japanese", "", "", "de_DE.UTF-8", "de:ja", false},
            {"French, English, Japanese", "", "", "ja_JP.UTF-8", "fr:en_GB:ja", true},
            {"LANGUAGE before LANG", "", "", "ja_JP.UTF-8", "en", true},
            {"C ignores LANGUAGE", "", "", "C", "en", false},
            {"POSIX ignores LANGUAGE", "", "", "POSIX", "en", false},
            {"C.UTF-8 alone", "", "", "C.UTF-8", "", false},
            {"C.UTF-8 reads LANGUAGE", "", "", "C.UTF-8", "en", true},
            {"LC_ALL first", "C", "", "en_US.UTF-8", "en", false},
            {"LC_MESSAGES before LANG", "", "en_GB.UTF-8", "ja_JP.UTF-8", "", true},
            {"LC_MESSAGES C", "", "C", "en_US.UTF-8", "en", false},
            {"nothing set", "", "", "", "en", false},
        };
        for (const auto& r : rows) {
            QTest::newRow(r.name) << QStringList{QString::fromLatin1(r.all),
                                                 QString::fromLatin1(r.messages),
                                                 QString::fromLatin1(r.lang),
                                                 QString::fromLatin1(r.language)}
                                  << r.english;
        }
    }
    void languageFromTheEnvironment() {
        QFETCH(QStringList, variables);
        QFETCH(bool, english);
        QProcessEnvironment environment;
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
        for (int i = 0; i < 4; ++i) {
            if (!variables[i].isEmpty()) {
                environment.insert(QString::fromLatin1(names[i]), variables[i]);
            }
        }
        installTranslations(interfaceLanguages(environment));
        QCOMPARE(englishInterface(), english);
        QCOMPARE(shown(msg::kStartHint) == QString::fromUtf8(msg::kStartHint), !english);
    }

    // Every message of the kept .ts (which holds every marked text: the test
    // translations_current) has its English, with the same numbered places, and the program
    // carries that English.
    void everyTextHasAFinishedEnglishTranslation() {
        installTranslations(kEnglish);
        QFile ts(QStringLiteral(VUXA_TS_FILE));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QString context, source, comment;
        int messages = 0;
        static const QRegularExpression place(QStringLiteral("%\\d"));
        const auto places = [](const QString& text) {
            QStringList found;
            for (auto it = place.globalMatch(text); it.hasNext();) {
                found << it.next().captured();
            }
            found.sort();
            return found;
        };
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                comment.clear();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                comment = xml.readElementText();  // the disambiguation
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                const QString english = xml.readElementText();
                const QString where = context + QStringLiteral(": ") + source + u' ' + comment;
                QVERIFY2(type.isEmpty(), qPrintable(type + u' ' + where));
                QVERIFY2(!english.trimmed().isEmpty() && !hasJapanese(english), qPrintable(where));
                QCOMPARE(places(english), places(source));
                QCOMPARE(QCoreApplication::translate(
                             context.toUtf8().constData(), source.toUtf8().constData(),
                             comment.isEmpty() ? nullptr : comment.toUtf8().constData()),
                         english);
                ++messages;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 150);
    }

    // Texts built around numbers, in both languages: the numbers as the game writes them, in
    // the translation's places; a text that stands as it is stays so.
    void builtTexts_data() {
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        Collection found;
        found.classCount = Solutions::kClassCount;
        found.tilingCount = Solutions::kTilingCount;
        found.images.assign(Solutions::kClassCount, 0);
        found.images[0] = 0b0111;  // two classes, four tilings
        found.images[8] = 0b0001;
        QTest::newRow("pattern number")
            << Text(msg::kPatternNumber).arg(3) << QStringLiteral(" 3番めの登録パターンです。")
            << QStringLiteral(" Registered solution No. 3.");
        QTest::newRow("unreadable last pattern")
            << Text(msg::kBadLastPattern).arg(12)
            << QStringLiteral(
                   " 12番めの登録パターンは読み取れないため表示できません。登録パターンは以上です"
                   "。")
            << QStringLiteral(
                   " Registered solution No. 12 can't be read, so it isn't shown. "
                   "That's all the registered solutions.");
        QTest::newRow("count") << countMessage(40)
                               << QStringLiteral("この配置から完成できる解：40 通り")
                               << QStringLiteral("Solutions still possible from here: 40");
        QTest::newRow("no completion") << countMessage(0) << QString::fromUtf8(msg::kNoCompletion)
                                       << QStringLiteral(
                                              "The board can't be completed from here. "
                                              "Try picking up a piece.");
        QTest::newRow("clock") << Text(msg::kClockMinutes).arg(1).arg(2)
                               << QStringLiteral(" 1分 2秒") << QStringLiteral(" 1m 2s");
        QTest::newRow("clock seconds") << Text(msg::kClockSeconds).arg(59)
                                       << QStringLiteral(" 59秒") << QStringLiteral(" 59s");
        QTest::newRow("puzzle") << Text(msg::kPuzzleStart).arg(7)
                                << QStringLiteral("問題：残り 7 個のピースで完成させてください")
                                << QStringLiteral(
                                       "Puzzle: complete the board with the 7 pieces left.");
        QTest::newRow("daily, not the best")
            << dailyMessage(40, 38) << QStringLiteral("今日の問題：40 秒（これまでの最高 38 秒）")
            << QStringLiteral("Today's puzzle: 40 s (your best so far: 38 s)");
        QTest::newRow("daily best")
            << dailyMessage(0, std::nullopt) << QStringLiteral("今日の問題：0 秒、最高記録です！")
            << QStringLiteral("Today's puzzle: 0 s, your best yet!");
        QTest::newRow("collection heading")
            << collectionHeading(found)
            << QStringLiteral("発見した解：2 / 2339（鏡像と回転を区別すると 4 / 9356）")
            << QStringLiteral(
                   "Solutions found: 2 / 2339 (4 / 9356 counting mirror images and rotations)");
        found.unreadable = 2;
        QTest::newRow("unreadable lines")
            << unreadableText(found) << QStringLiteral("読み取れない行（表示しません）：2 行")
            << QStringLiteral("Unreadable lines (not shown): 2");
        QTest::newRow("found images")
            << foundImagesText(0b1011)
            << QStringLiteral("登録済みの向き：そのまま・左右反転・180度回転")
            << QStringLiteral("Registered as: Original, Flipped left to right, Rotated 180°");
        QTest::newRow("one image")
            << foundImagesText(0b0100) << QStringLiteral("登録済みの向き：上下反転")
            << QStringLiteral("Registered as: Flipped top to bottom");
        QTest::newRow("typed name") << Text::verbatim("山田太郎") << QStringLiteral("山田太郎")
                                    << QStringLiteral("山田太郎");
        QTest::newRow("verbatim is never looked up")
            << Text::verbatim(msg::kNotInGame) << QString::fromUtf8(msg::kNotInGame)
            << QString::fromUtf8(msg::kNotInGame);
    }
    void builtTexts() {
        QFETCH(Text, text);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        QCOMPARE(QString::fromStdString(text.text()), japanese);
        installTranslations(kEnglish);
        QCOMPARE(shown(text), english);
        installTranslations(QLocale::c());
        QCOMPARE(shown(text), japanese);
    }

    // Line by line, each at the Japanese line's indent and the blanks its translation adds; the
    // Japanese-only lines left out.
    void helpKeepsItsIndentsInEnglish() {
        installTranslations(kEnglish);
        const QStringList ja = QString::fromStdString(help::text()).split(QStringLiteral("\r\n"));
        const QStringList en = shownHelp().split(QStringLiteral("\r\n"));
        const auto lines = help::lines();
        QCOMPARE(ja.size(), qsizetype(lines.size()) + 1);  // each line ends with its break
        qsizetype e = 0;
        for (qsizetype i = 0; i < ja.size() - 1; ++i) {
            const help::Line& line = lines[static_cast<std::size_t>(i)];
            if (line.japaneseOnly) {
                continue;
            }
            QVERIFY(e < en.size());
            const QString words = ja[i].trimmed();
            QCOMPARE(en[e].left(en[e].size() - en[e].trimmed().size()),
                     ja[i].left(ja[i].indexOf(words)) + QString(line.translatedShift, u' '));
            QVERIFY2(!hasJapanese(en[e].trimmed()), qPrintable(en[e]));
            QCOMPARE(en[e].trimmed().isEmpty(), words.isEmpty());
            ++e;
        }
        QCOMPARE(en.size(), e + 1);
        installTranslations(QLocale::c());
        QCOMPARE(shownHelp(), QString::fromStdString(help::text()));
    }

    // One window of each kind: English throughout under an English locale, the Japanese texts
    // under the C locale.
    void windows_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("japanese");
        QTest::addColumn<QString>("english");
        QTest::newRow("main") << Opener([](QtWorld& w) { return textsOf(&w.window()); })
                              << QStringLiteral("スタート") << QStringLiteral("Start");
        QTest::newRow("box") << Opener([](QtWorld& w) {
            QStringList texts;
            ModalScript script({[&](QWidget* box) {
                texts = textsOf(box);
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
            }});
            w.app->toolkit.messageBox(msg::kRestartQuestion, msg::kRestartTitle, Buttons::YesNo);
            return texts;
        }) << QString::fromUtf8(msg::kRestartQuestion)
                             << QStringLiteral("Start the game again?");
        QTest::newRow("name box") << Opener([](QtWorld& w) {
            QStringList texts;
            ModalScript script({[&](QWidget* dialog) {
                texts = textsOf(dialog);
                qobject_cast<QDialog*>(dialog)->reject();
            }});
            w.app->toolkit.inputBox(msg::kNamePrompt, msg::kNameTitle, "", kNameBytes);
            return texts;
        }) << QString::fromUtf8(msg::kNamePrompt)
                                  << QStringLiteral("Your name:");
        QTest::newRow("startup") << Opener([](QtWorld& w) { return secondary(w, Window::Startup); })
                                 << QStringLiteral("しばらくお待ちください")
                                 << QStringLiteral("Please wait a moment");
        QTest::newRow("help") << Opener([](QtWorld& w) { return secondary(w, Window::Gaid); })
                              << QStringLiteral("◆遊び方") << QStringLiteral("* How to play");
        QTest::newRow("version") << Opener([](QtWorld& w) { return secondary(w, Window::Version); })
                                 << QString::fromUtf8(help::kDisclaimer)
                                 << QStringLiteral("Freeware.");
        QTest::newRow("score list") << Opener([](QtWorld& w) {
            w.app->form.menuScor_Click();
            return secondary(w, Window::Sucor);
        }) << QString::fromUtf8(msg::kScoreHeader)
                                    << QStringLiteral("Rank   Name            Score    Date  Time");
        QTest::newRow("keys") << Opener([](QtWorld& w) { return secondary(w, Window::Keys); })
                              << QStringLiteral("ピースの裏返し")
                              << QStringLiteral("Flip the piece");
        QTest::newRow("collection")
            << Opener([](QtWorld& w) { return secondary(w, Window::Collection); })
            << QString::fromUtf8(msg::kCollectionTitle) << QStringLiteral("All Solutions");
    }
    void windows() {
        QFETCH(Opener, open);
        QFETCH(QString, japanese);
        QFETCH(QString, english);
        {
            installTranslations(kEnglish);
            QtWorld world;
            const QStringList texts = open(world);
            QVERIFY2(texts.contains(english), qPrintable(texts.join(QStringLiteral(" | "))));
            for (const QString& t : texts) {
                QVERIFY2(!hasJapanese(t), qPrintable(t));
            }
        }
        {
            installTranslations(QLocale::c());
            QtWorld world;
            const QStringList texts = open(world);
            QVERIFY2(texts.contains(japanese), qPrintable(texts.join(QStringLiteral(" | "))));
            QVERIFY(!texts.contains(english));
        }
    }

    // A refusal reaches the message line in English; the game's own state keeps the source text.
    void messageLineShowsTheRefusalInEnglish() {
        installTranslations(kEnglish);
        QtWorld world;
        world.app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&world.window()));
        world.clickWidget("ComStart");
        world.click(world.guideCentre(0));
        for (int i = 0; i < 8; ++i) {
            world.clickWidget("ComMove1_0");
        }
        auto* line = world.window().findChild<QLabel*>(QStringLiteral("LabelMsg"));
        QCOMPARE(QString::fromStdString(world.form().LabelMsg.text()),
                 QString::fromUtf8(msg::kCannotMove));
        QCOMPARE(line->text(), QStringLiteral("The piece can't move any further."));
    }

    // Every message template of the game (the context "vuxa" of the kept .ts, which holds
    // every marked text), shown on the message line in either language at 1x and 2x: no line
    // begins with a closing bracket, a stop, a small kana or "ん", none ends with an opening
    // bracket, and the lines hold the whole message.
    void noMessageLineBreaksWhereJapaneseMayNot_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("percent");
        QTest::newRow("Japanese at 100 %") << false << 100;
        QTest::newRow("Japanese at 200 %") << false << 200;
        QTest::newRow("English at 100 %") << true << 100;
        QTest::newRow("English at 200 %") << true << 200;
    }
    void noMessageLineBreaksWhereJapaneseMayNot() {
        QFETCH(bool, english);
        QFETCH(int, percent);
        QStringList templates;
        QFile ts(QStringLiteral(VUXA_TS_FILE));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source") && context == QLatin1String("vuxa")) {
                templates << xml.readElementText();
            }
        }
        QVERIFY(templates.size() > 100);
        // The long message the ticket names, whatever template a later change gives it.
        templates << QStringLiteral(
            "ヒント：このピースをこの場所に置けば完成できます（ヒントを使った問題は記録に残りません"
            "）");

        installTranslations(english ? kEnglish : QLocale::c());
        QtWorld world;
        world.app->start();
        world.app->form.menuZoom_Click(percent);
        world.window().showChanges();
        QVERIFY(QTest::qWaitForWindowExposed(&world.window()));
        auto* line = world.window().findChild<MessageLabel*>(QStringLiteral("LabelMsg"));
        QVERIFY(line);
        const QString noStart = QStringLiteral(
            "）」』】〕〉》］｝、。，．・：；？！ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶんン"
            ")]}.,:;?!");
        const QString noEnd = QStringLiteral("（「『【〔〈《［｛([{");
        int wrapped = 0;
        for (const QString& source : templates) {
            const QByteArray utf8 = source.toUtf8();
            Text message(utf8.constData());
            for (int n = 1; n <= 9; ++n) {
                if (source.contains(QStringLiteral("%%1").arg(n))) {
                    message = message.arg(1234);
                }
            }
            world.app->game.setMessage(message);
            world.window().showChanges();
            const QStringList lines = line->lines();
            const QString where =
                source + QStringLiteral(" | ") + lines.join(QStringLiteral(" / "));
            QCOMPARE(lines.join(QString()), line->text());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QVERIFY2(!lines[i].isEmpty(), qPrintable(where));
                QVERIFY2(i == 0 || !noStart.contains(lines[i].front()), qPrintable(where));
                QVERIFY2(i + 1 == lines.size() || !noEnd.contains(lines[i].back()),
                         qPrintable(where));
            }
            wrapped += lines.size() > 1 ? 1 : 0;
        }
        // Some wrap at 1x (at 2x the font's hinting leaves them narrower): the rule is tried.
        QVERIFY(percent != 100 || wrapped > 0);
    }

    // The English heading keeps the Japanese heading's columns, in the list's fixed-pitch font.
    void englishScoreHeadingLinesUp() {
        installTranslations(kEnglish);
        const QString en = shown(msg::kScoreHeader);
        const QString ja = QString::fromUtf8(msg::kScoreHeader);
        QtWorld world;
        world.app->form.menuScor_Click();
        settle();
        auto* list = world.app->toolkit.window(Window::Sucor)->findChild<QListWidget*>();
        const QFontMetricsF metrics(list->font());
        const qreal space = metrics.horizontalAdvance(u' ');
        // Where each Japanese heading begins, in single-byte widths, the English one begins too.
        const int jaStarts[] = {0, 7, 23, 32, 38};
        const char* const enWords[] = {"Rank", "Name", "Score", "Date", "Time"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(en.indexOf(QLatin1String(enWords[i])), jaStarts[i]);
        }
        QCOMPARE(metrics.horizontalAdvance(ja.chopped(2)), 38 * space);
        QCOMPARE(metrics.horizontalAdvance(en.chopped(4)), 38 * space);
        QCOMPARE(list->item(0)->text(), en);
        // A row whose name is double-byte keeps its time of day under "Time" too, in the Gothic
        // that keeps the columns, not the Latin font of the other English texts. Rank, the name
        // padded to 20 bytes of its Shift-JIS form, seconds, date and time of day:
        const std::string row = "  1  山田太郎" + std::string(12, ' ') + "   37 240315 1425";
        world.app->toolkit.setScoreList({msg::kScoreHeader, Text::verbatim(row)});
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), en);
        QCOMPARE(metrics.horizontalAdvance(list->item(1)->text().chopped(4)), 38 * space);
        QCOMPARE(QFontInfo(list->font()).family(), QStringLiteral("IPAGothic"));
    }

    // English is set in the system's interface font, but for the texts laid out in columns (the
    // help text, the score list), which keep the fixed-pitch Gothic; Japanese keeps the Gothic
    // faces throughout.
    void englishIsSetInTheInterfaceFont_data() {
        QTest::addColumn<Window>("which");
        QTest::newRow("main") << Window::Main;
        QTest::newRow("startup") << Window::Startup;
        QTest::newRow("help") << Window::Gaid;
        QTest::newRow("version") << Window::Version;
        QTest::newRow("score list") << Window::Sucor;
        QTest::newRow("keys") << Window::Keys;
        QTest::newRow("collection") << Window::Collection;
    }
    void englishIsSetInTheInterfaceFont() {
        QFETCH(Window, which);
        const QString latin = interfaceFamily();
        QVERIFY(!latin.startsWith(QLatin1String("IPA")));
        const auto japanese = qScopeGuard([] { installTranslations(QLocale::c()); });
        for (const bool english : {true, false}) {
            installTranslations(english ? kEnglish : QLocale::c());
            QtWorld world;
            world.app->toolkit.showWindow(which);
            settle();
            QWidget* window = world.app->toolkit.window(which);
            QVERIFY(window != nullptr);
            int checked = 0;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                const bool columns =
                    qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QListWidget*>(w);
                const bool text =
                    columns || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
                if (!text || !w->testAttribute(Qt::WA_SetFont)) {
                    continue;
                }
                const QString family = QFontInfo(w->font()).family();
                const bool right = !english  ? family.startsWith(QLatin1String("IPA"))
                                   : columns ? family == QLatin1String("IPAGothic")
                                             : family == latin;
                QVERIFY2(right, qPrintable(w->objectName() + u' ' + family));
                ++checked;
            }
            QVERIFY(checked > 0);
        }
    }

    // Every English caption shows whole in its place, though the Latin face is wider than the
    // Gothic the places were designed for.
    void everyEnglishTextShowsWhole_data() { englishIsSetInTheInterfaceFont_data(); }
    void everyEnglishTextShowsWhole() {
        QFETCH(Window, which);
        installTranslations(kEnglish);
        const auto japanese = qScopeGuard([] { installTranslations(QLocale::c()); });
        QtWorld world;
        if (which == Window::Main) {
            world.app->start();
        } else {
            world.app->toolkit.showWindow(which);
        }
        settle();
        QWidget* window = world.app->toolkit.window(which);
        QVERIFY(window != nullptr);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(w);
            auto* button = qobject_cast<QPushButton*>(w);
            if ((label == nullptr && button == nullptr) || !w->isVisibleTo(window)) {
                continue;
            }
            const QString text = label ? label->text() : button->text();
            const QFontMetrics metrics(w->font());
            // A button keeps a few pixels of its face on either side of its caption.
            const QRect room = label ? label->contentsRect() : w->rect().adjusted(4, 0, -4, 0);
            const bool wraps = label != nullptr && label->wordWrap();
            QRect drawn = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 16),
                                               wraps ? Qt::TextWordWrap : 0, text);
            if (!wraps) {
                // One line, cut off only where its ink is: a blank descent may fall outside.
                drawn.setBottom(metrics.ascent() + metrics.tightBoundingRect(text).bottom());
            }
            QVERIFY2(drawn.width() <= room.width() && drawn.height() <= room.height(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3x%4 in %5x%6")
                                    .arg(w->objectName(), text)
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
    }

    // The application's own font, which every text naming none takes, is made once the language
    // is known.
    void theApplicationFontFollowsTheLanguage_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("family");
        QTest::newRow("English") << QByteArray("en_US.UTF-8") << interfaceFamily();
        QTest::newRow("Japanese") << QByteArray("ja_JP.UTF-8") << QStringLiteral("IPAPGothic");
    }
    void theApplicationFontFollowsTheLanguage() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, family);
        const QFont before = QApplication::font();
        const auto restore =
            qScopeGuard([before, all = qgetenv("LC_ALL"), language = qgetenv("LANGUAGE")] {
                qputenv("LC_ALL", all);
                qputenv("LANGUAGE", language);
                installTranslations(QLocale::c());
                QApplication::setFont(before);
            });
        qputenv("LC_ALL", locale);
        qputenv("LANGUAGE", locale.left(2));
        setUpApplication();
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 12);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
