#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "core/game.h"
#include "records/scores.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/collection.h"
#include "ui/help_text.h"
#include "ui/hints.h"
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
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << false;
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

    void everyTextHasAFinishedEnglishTranslation() {
        installTranslations(kEnglish);
        const QStringList texts = allShownTexts();
        QVERIFY(texts.size() > 80);
        for (const QString& source : texts) {
            const QString english =
                QCoreApplication::translate("vuxa", source.toUtf8().constData());
            QVERIFY2(!english.isEmpty() && english != source, qPrintable(source));
            QVERIFY2(!hasJapanese(english), qPrintable(english));
        }
        QFile ts(QStringLiteral(VUXA_TS_FILE));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        const QByteArray xml = ts.readAll();
        QVERIFY(!xml.contains("unfinished"));
        QVERIFY(!xml.contains("vanished"));
        QVERIFY(!xml.contains("obsolete"));
    }

    // Texts built around numbers keep the numbers and translate what is around them; what
    // matches nothing, as a typed name, stays as it is.
    void builtTexts_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        const auto u = [](const std::string& s) { return QString::fromStdString(s); };
        QTest::newRow("pattern number")
            << u(std::string(" 3") + msg::kPatternNumberSuffix) << " Registered pattern no. 3.";
        QTest::newRow("unreadable pattern")
            << u(std::string(" 12") + msg::kBadPatternSuffix)
            << " Registered pattern no. 12 can't be read, so it isn't shown.";
        QTest::newRow("count") << u(std::string(msg::kCountPrefix) + "40" + msg::kCountSuffix)
                               << "Solutions still possible from here: 40";
        QTest::newRow("clock") << QStringLiteral(" 1分 2秒") << " 1m 2s";
        QTest::newRow("clock seconds") << QStringLiteral(" 59秒") << " 59s";
        QTest::newRow("heading")
            << QStringLiteral("発見した解：5 / 2339（鏡像と回転を区別すると 7 / 9356）")
            << "Solutions found: 5 / 2339 (7 / 9356 counting mirror images and turns)";
        QTest::newRow("unreadable lines") << u(std::string(msg::kUnreadableLinesPrefix) + "2 行")
                                          << "Unreadable lines (not shown): 2";
        QTest::newRow("found images")
            << u(std::string(msg::kFoundImagesPrefix) + kImageNames[0] + "・" + kImageNames[3])
            << "Registered as: As found, Turned 180°";
        QTest::newRow("typed name") << QStringLiteral("山田太郎") << QStringLiteral("山田太郎");
        QTest::newRow("suffix alone is no number")
            << u(std::string(" x") + msg::kPatternNumberSuffix)
            << u(std::string(" x") + msg::kPatternNumberSuffix);
    }
    void builtTexts() {
        QFETCH(QString, source);
        QFETCH(QString, english);
        installTranslations(kEnglish);
        QCOMPARE(shown(source.toStdString()), english);
        installTranslations(QLocale::c());
        QCOMPARE(shown(source.toStdString()), source);
    }

    void helpKeepsItsIndentsInEnglish() {
        installTranslations(kEnglish);
        const QStringList ja = QString::fromStdString(help::text()).split(QStringLiteral("\r\n"));
        const QStringList en = shown(help::text()).split(QStringLiteral("\r\n"));
        QCOMPARE(en.size(), ja.size());
        for (int i = 0; i < ja.size(); ++i) {
            const QString words = ja[i].trimmed();
            QCOMPARE(en[i].left(en[i].size() - en[i].trimmed().size()),
                     ja[i].left(ja[i].indexOf(words)));
            QVERIFY2(!hasJapanese(en[i].trimmed()), qPrintable(en[i]));
        }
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
            w.app->toolkit.messageBox(msg::kRestartQuestion, std::string(msg::kRestartTitle),
                                      Buttons::YesNo);
            return texts;
        }) << QString::fromUtf8(msg::kRestartQuestion)
                             << QStringLiteral("Start the game again?");
        QTest::newRow("name box") << Opener([](QtWorld& w) {
            QStringList texts;
            ModalScript script({[&](QWidget* dialog) {
                texts = textsOf(dialog);
                qobject_cast<QDialog*>(dialog)->reject();
            }});
            w.app->toolkit.inputBox(msg::kNamePrompt, msg::kNameTitle, "");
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
                                 << QStringLiteral("Free software.");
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
            << QString::fromUtf8(msg::kCollectionTitle) << QStringLiteral("Solutions");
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
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
