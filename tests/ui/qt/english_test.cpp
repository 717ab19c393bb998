#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/qt/qt_support.h"
#include "ui/qt/translation.h"

using namespace vuxa;
using namespace vuxa::qt;
using namespace vuxa::qt::test;

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

QAction* action(QtWorld& w, const char* name) {
    return w.window().findChild<QAction*>(QString::fromLatin1(name));
}

QString message(QtWorld& w) {
    return w.window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text();
}

// The menu bar's titles and items, as the player reads them.
QStringList menuTexts(QtWorld& w) {
    QStringList out;
    for (QMenu* menu : w.window().menuBar()->findChildren<QMenu*>()) {
        out << menu->title();
        for (QAction* a : menu->actions()) {
            out << a->text();
        }
    }
    out.removeAll(QString());
    return out;
}

QStringList helpLines(QtWorld& w) {
    w.app->toolkit.showWindow(Window::Gaid);
    settle();
    auto* text = w.app->toolkit.window(Window::Gaid)->findChild<QPlainTextEdit*>();
    return text->toPlainText().split(u'\n');
}

}  // namespace

// The English interface as an English speaker reads it: its names, the how-to-play text, and
// the practice game's refusals; the Japanese stays as it is.
class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installTranslations(QLocale::c()); }

    void language_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Japanese") << false;
    }

    // The practice mode's label is called by the menu's name in English, and shows whole.
    void thePracticeLabel_data() { language_data(); }
    void thePracticeLabel() {
        QFETCH(bool, english);
        installTranslations(english ? kEnglish : QLocale::c());
        QtWorld w;
        w.start();
        action(w, "menuOmake")->trigger();
        settle();
        auto* label = w.window().findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(),
                 english ? QStringLiteral("VUXA_Practice") : QStringLiteral("VUXA_Omake"));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
        QCOMPARE(QString::fromStdString(w.form().Label1.Caption.text()),
                 QStringLiteral("VUXA_Omake"));
    }

    // The names of the menus and keys, where the Japanese is untouched.
    void theNames() {
        installTranslations(kEnglish);
        QtWorld w;
        w.start();
        const QStringList menus = menuTexts(w);
        for (const char* name : {"Zoom", "Background", "No Picture", "With Picture",
                                 "Colour-Blind Palette", "My Solutions"}) {
            QVERIFY2(menus.contains(QLatin1String(name)), name);
        }
        for (const char* old : {"Size", "Game Style", "Plain Board", "Board with Picture",
                                "Colour-Blind Friendly Colours"}) {
            QVERIFY2(!menus.contains(QLatin1String(old)), old);
        }
        QCOMPARE(action(w, "menuPatern")->text(), QStringLiteral("My Solutions"));
        // The viewer's own button steps to the next registered solution, and its hint says so.
        auto* next = w.window().findChild<QPushButton*>(QStringLiteral("ComPatern"));
        QCOMPARE(next->text(), QStringLiteral("Next Solution"));
        action(w, "menuPatern")->trigger();
        settle();
        QVERIFY(next->isVisible());
        QVERIFY(next->fontMetrics().horizontalAdvance(next->text()) <= next->width() - 8);
        QCOMPARE(message(w),
                 QStringLiteral("Press Next Solution to see the registered solutions one by one."));

        w.app->toolkit.showWindow(Window::Keys);
        settle();
        QStringList keys;
        for (QWidget* c : w.app->toolkit.window(Window::Keys)->findChildren<QWidget*>()) {
            keys << c->accessibleName();
            if (auto* l = qobject_cast<QLabel*>(c)) {
                keys << l->text();
            }
        }
        QVERIFY2(keys.contains(QStringLiteral("Zoom In / Zoom Out")), qPrintable(keys.join(u'|')));
    }

    void theJapaneseNamesStay() {
        installTranslations(QLocale::c());
        QtWorld w;
        w.start();
        const QStringList menus = menuTexts(w);
        for (const char* name : {"表示の大きさ", "ゲームスタイル", "背景無し", "背景有り",
                                 "色覚に配慮した配色", "パターンの表示"}) {
            QVERIFY2(menus.contains(QString::fromUtf8(name)), name);
        }
        QCOMPARE(w.window().findChild<QPushButton*>(QStringLiteral("ComPatern"))->text(),
                 QStringLiteral("パターンの表示"));
    }

    // How to Play in English: no advice on the display's fonts (the window has its sizes), the
    // practice game by its menu's name, every heading and its first line at the columns of the
    // others, a click that fixes, and the fix button as it shows (a dot in a ring, no caption).
    void howToPlay() {
        installTranslations(kEnglish);
        QtWorld w;
        w.start();
        const QStringList lines = helpLines(w);
        const QString text = lines.join(u'\n');
        QVERIFY(!text.contains(QLatin1String("font"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QLatin1String("display settings")));
        const QString practice = action(w, "menuOmake")->text();
        QCOMPARE(practice, QStringLiteral("Practice Game"));
        QVERIFY(lines.contains(QStringLiteral("       * ") + practice));
        QVERIFY(!text.contains(QLatin1String("practice mode"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QLatin1String("Bonus")));
        QVERIFY(text.contains(QLatin1String("3. Click to fix")));
        QVERIFY(!text.contains(QLatin1String("double-click to fix"), Qt::CaseInsensitive));
        // The fix button shows no caption: the help names it by its picture, not as "Fix".
        QVERIFY(w.window().findChild<QPushButton*>(QStringLiteral("ComFix"))->text().isEmpty());
        QVERIFY(text.contains(QStringLiteral("The ◉ button fixes the piece")));
        QVERIFY(!text.contains(QLatin1String(" Fix ")) &&
                !text.contains(QLatin1String("with Fix")));

        // Measured in the window's own font: an ideographic blank is two columns wide.
        auto* edit = w.app->toolkit.window(Window::Gaid)->findChild<QPlainTextEdit*>();
        const QFontMetricsF metrics(edit->font());
        const auto indent = [&](const QString& line) {
            return metrics.horizontalAdvance(line.left(line.size() - line.trimmed().size()));
        };
        QList<qreal> headings, firstLines;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].trimmed().startsWith(QLatin1String("* ")) && i > 0) {
                headings << indent(lines[i]);
                firstLines << indent(lines[i + 1]);
            }
        }
        QCOMPARE(headings.size(), 10);
        // Each line on a line of its own: none wraps in the window as it opens.
        const qreal room = edit->viewport()->width() - 2 * edit->document()->documentMargin();
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
        }
        for (qsizetype i = 1; i < headings.size(); ++i) {
            QCOMPARE(headings[i], headings[0]);
            QCOMPARE(firstLines[i], firstLines[0]);
        }
    }

    // The Japanese how-to-play text is the game's own, line for line.
    void howToPlayInJapaneseStays() {
        installTranslations(QLocale::c());
        QtWorld w;
        w.start();
        const QStringList lines = helpLines(w);
        QVERIFY(lines.contains(
            QStringLiteral("         ③画面の設定では小さなフォントを設定して下さい。")));
        QVERIFY(lines.contains(QStringLiteral("      ◇おまけ（練習）モード")));
        QVERIFY(lines.contains(QStringLiteral("　　　　 ③決定は左ダブルクリックです。")));
    }

    // A fix over the blocked cells says so, one over a piece says that; a click on a blocked
    // cell says nothing, one on a practice piece that it stays. In Japanese both fixes read as
    // the overlap and both clicks as the fixed piece that stays.
    void thePracticeRefusals_data() { language_data(); }
    void thePracticeRefusals() {
        QFETCH(bool, english);
        installTranslations(english ? kEnglish : QLocale::c());
        const QString overlap =
            english ? QStringLiteral(
                          "The piece can't go here: it would overlap another "
                          "piece.")
                    : QStringLiteral("この場所でにはピースを置く事が出来ません（重複）");
        const QString blocked =
            english ? QStringLiteral("It can't go there: the area is blocked.") : overlap;
        const QString stays =
            english ? QStringLiteral(
                          "In the Practice Game, a fixed piece can't be "
                          "picked up.")
                    : QStringLiteral("おまけモードでは決定済ピースの解除は出来ません");
        QtWorld w;
        w.start();
        QStringList said;
        w.app->toolkit.setSpeaker([&said](const QString& phrase) { said << phrase; });
        action(w, "menuSpeech")->trigger();
        action(w, "menuOmake")->trigger();
        w.clickWidget("ComStart");
        // The P waits in the top-left corner, over blocked cells on every outline.
        w.clickWidget("ComFix");
        QCOMPARE(message(w), blocked);
        QCOMPARE(said.back(),
                 english ? QStringLiteral("Blocked area") : QStringLiteral("重なっています"));
        // On the P's own outline, one step down and two right lies inside.
        w.click(w.guideCentre(2));
        for (const char* step : {"ComMove1_3", "ComMove1_2", "ComMove1_2"}) {
            w.clickWidget(step);
        }
        w.clickWidget("ComFix");
        QCOMPARE(w.state().PracticeCount, std::int16_t{1});
        const qsizetype before = said.size();
        w.click(w.cellCentre(59));  // blocked on every outline
        QCOMPARE(message(w), english ? QString() : stays);
        QCOMPARE(said.size(), before + (english ? 0 : 1));
        w.click(w.cellCentre(12));  // the piece just fixed
        QCOMPARE(message(w), stays);
        // The next P onto the first.
        for (const char* step : {"ComMove1_3", "ComMove1_2", "ComMove1_2"}) {
            w.clickWidget(step);
        }
        w.clickWidget("ComFix");
        QCOMPARE(message(w), overlap);
        QCOMPARE(said.back(),
                 english ? QStringLiteral("Overlapping") : QStringLiteral("重なっています"));
        QCOMPARE(w.state().PracticeCount, std::int16_t{1});
    }

    // Today's result goes to the clipboard as the player reads the game: the same line in
    // English, and the shared puzzle's name fits its label.
    void todaysResultAndASharedPuzzle_data() { language_data(); }
    void todaysResultAndASharedPuzzle() {
        QFETCH(bool, english);
        installTranslations(english ? kEnglish : QLocale::c());
        QtWorld w;
        w.start();
        const QDate today = QDate::currentDate();
        QFile daily(QString::fromStdString(w.app->records.daily.file().string()));
        QVERIFY(daily.open(QIODevice::WriteOnly));
        daily.write(today.toString(QStringLiteral("yyyyMMdd")).toLatin1() + " 83\r\n");
        daily.close();
        action(w, "menuCopyResult")->trigger();
        settle();
        if (QDate::currentDate() != today) {
            QSKIP("the date changed under the test");
        }
        const QString date = today.toString(QStringLiteral("yyyy-MM-dd"));
        const QString line =
            english ? QStringLiteral("VUXA_Quintet daily puzzle %1: 1 min 23 s, no hints")
                    : QStringLiteral("VUXA_Quintet 今日の問題 %1 1分23秒 ヒントなし");
        QCOMPARE(QApplication::clipboard()->text(), line.arg(date));
        QCOMPARE(message(w), (english ? QStringLiteral("Today's result copied: %1")
                                      : QStringLiteral("今日の結果をコピーしました：%1"))
                                 .arg(line.arg(date)));

        action(w, "menuEasy")->trigger();
        settle();
        action(w, "menuCopyCode")->trigger();
        settle();
        const QString code = QApplication::clipboard()->text();
        {
            ModalScript typed({type(code), press(QMessageBox::Yes)});
            action(w, "menuOpenCode")->trigger();
            QVERIFY(typed.finished());
        }
        settle();
        auto* label = w.window().findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label->text(),
                 english ? QStringLiteral("Shared Puzzle") : QStringLiteral("共有の問題"));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
    }
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
