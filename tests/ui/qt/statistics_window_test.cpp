// "統計" through the real program: the menu opens it on the history in the data directory, the
// figures, both charts drawn at the screen's density, their tables, the calendar's marks, and
// what a screen reader is given.
#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QtTest>

#include <fstream>
#include <memory>

#include "records/history.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/looks.h"
#include "ui/qt/statistics_window.h"

using vuxa::qt::StatisticsWindow;

namespace {

// Three days of games, a board of the player's own among them; today's puzzle solved on
// 2026-12-31 and 2027-01-01 and, twice, on 2027-01-02.
constexpr const char* kFixture =
    "2026-12-31T08:00 6x10 daily 95 0 0 completed\r\n"
    "2026-12-31T09:00 6x10 normal 200 0 1 completed\r\n"
    "2026-12-31T09:10 6x10 normal 40 0 0 new-start\r\n"
    "a line that is not ours\r\n"
    "2027-01-01T08:00 6x10 daily 80 0 0 completed\r\n"
    "2027-01-01T09:00 6x10 normal 100 2 0 completed\r\n"
    "2027-01-01T10:00 6x10 normal 150 0 0 completed\r\n"
    "2027-01-02T08:00 6x10 daily 70 0 0 completed\r\n"
    "2027-01-02T08:30 6x10 daily 60 1 0 completed\r\n"
    "2027-01-02T09:00 Q7b2k9 normal 500 0 0 completed\r\n"
    "2027-01-02T10:00 6x10 normal 180 0 0 completed\r\n";

// Fixed rather than read from the clock: the current streak and the month the calendar opens on
// depend on it. It is the last day in kFixture, so the run of solved days is still going on it.
const QDate kToday(2027, 1, 2);

// The image is measured in device pixels and carries the widget's device pixel ratio, so its width
// is not the widget's own width when the ratio is not 1.
QImage grabbed(QWidget* widget) {
    return widget->grab().toImage();
}

// Whether the picture holds a pixel of the colour (the series drawn, not only their axes).
bool holds(const QImage& image, QColor colour) {
    // Walks device pixels and stops at the first match. A channel may differ by up to 7 either
    // way, which allows for small drawing differences: for (0, 114, 178) the pixel (7, 107, 185)
    // matches and (8, 114, 178) does not. An empty image holds nothing.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 8 && std::abs(c.green() - colour.green()) < 8 &&
                std::abs(c.blue() - colour.blue()) < 8) {
                return true;
            }
        }
    }
    return false;
}

// An object without an accessible interface gives an empty name, so a check that the name is not
// empty fails for it as well. The interface belongs to Qt and is not deleted here.
QString accessibleName(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a != nullptr ? a->text(QAccessible::Name) : QString();
}
// NoRole stands for a missing interface. It equals none of the roles compared below, so such an
// object fails the comparison instead of crashing the test.
QAccessible::Role roleOf(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a != nullptr ? a->role() : QAccessible::NoRole;
}

}  // namespace

// Two routes to the same window. The first two tests go through the whole program in a QtWorld,
// with the history in its data directory; the others build the window directly with a file, a
// board and kToday, so their figures do not hang on the real date. Each test has its own
// directory, but the looks and the accessibility set-up are shared by the process.
class StatisticsWindowTest : public QObject {
    Q_OBJECT

    std::filesystem::path historyIn(const QTemporaryDir& dir, const char* content) {
        const std::filesystem::path file =
            std::filesystem::path(dir.path().toStdString()) / vuxa::kHistoryFileName;
        // Binary mode keeps the "\r\n" endings as written on every platform. The stream is a
        // temporary, so it is flushed and closed at the end of this statement, before a window
        // reads the path. A second call on the same directory replaces the content.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

private slots:
    // Qt Test runs this once before the other slots, so the names and roles are in place before a
    // window is made.
    void initTestCase() { vuxa::qt::installAccessibility(); }

    // The menu item after "パターンの表示" opens the window on the data directory's history.
    void theMenuOpensTheWindowOnTheHistory() {
        vuxa::qt::test::QtWorld w;
        // Written before the start, so the program finds the history there from the beginning.
        historyIn(w.data, kFixture);
        w.start();
        const QList<QAction*> items = w.window().findChild<QMenu*>("menuOption")->actions();
        int patterns = -1;
        for (int i = 0; i < items.size(); ++i) {
            if (items[i]->objectName() == QLatin1String("menuPatern")) {
                patterns = i;
            }
        }
        // Ends the test here when the item was not found; otherwise -1 + 1 would go on to examine
        // the menu's first item.
        QVERIFY(patterns >= 0);
        QAction* item = items[patterns + 1];
        QCOMPARE(item->objectName(), QStringLiteral("menuStatistics"));
        QCOMPARE(item->text(), QStringLiteral("統計の表示"));
        item->trigger();
        vuxa::qt::test::settle();
        auto* window =
            qobject_cast<StatisticsWindow*>(w.app->toolkit.window(vuxa::Window::Statistics));
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("統計"));
        // One entry per board, not per line: the 6x10 games, daily and normal, share the first,
        // the player's own board is the second, and the line that cannot be parsed adds none.
        QCOMPARE(window->boardChoice()->count(), 2);
        QCOMPARE(window->boardChoice()->itemText(1), QStringLiteral("Q7b2k9"));
    }

    // Open while a game ends (here given up by a new start), the window reads the history again.
    void anOpenWindowFollowsTheGamesThatEnd() {
        vuxa::qt::test::QtWorld w;
        historyIn(w.data, kFixture);
        w.start();
        w.window().findChild<QAction*>("menuStatistics")->trigger();
        vuxa::qt::test::settle();
        // Looks the window and its label up again on each call, so no pointer is kept across the
        // games. A missing window gives an empty text, which the check on the first reading rules
        // out.
        const auto counts = [&] {
            QWidget* window = w.app->toolkit.window(vuxa::Window::Statistics);
            return window != nullptr ? window->findChild<QLabel*>("lblCounts")->text() : QString();
        };
        const QString before = counts();
        QVERIFY(!before.isEmpty());
        w.clickWidget("ComStart");
        QTest::keyClick(w.handle(), Qt::Key_Return);  // fixes the first piece where it lies
        vuxa::qt::test::settle();
        // Set up before the click: a modal question runs its own event loop inside the click, and
        // control would not come back here to answer it.
        vuxa::qt::test::ModalScript answers({vuxa::qt::test::press(QMessageBox::Yes)});
        w.clickWidget("ComStart");
        vuxa::qt::test::settle();
        QVERIFY(answers.finished());
        QVERIFY(counts() != before);
        // Needed beside the comparison above, since a window that had closed would give an empty
        // text, which also differs from the first.
        QVERIFY(w.app->toolkit.window(vuxa::Window::Statistics)->isVisible());
    }

    // The chosen board's figures, its charts drawn at the screen's density, and the same
    // figures in the tables.
    void theFiguresChartsAndTablesOfEachBoard() {
        QTemporaryDir dir;
        StatisticsWindow window(historyIn(dir, kFixture), vuxa::kStandardBoard, kToday);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.boardChoice()->currentText(), QStringLiteral("6×10"));
        QTableWidget* f = window.figures();
        // From the normal 6x10 games completed without a hint, 200, 150 and 180 seconds: three
        // games, the best 150, the middle one 180, and the mean 530 / 3 = 176.7. The game given up
        // after 40 seconds and the daily puzzles are left out. The one game with hints took 100
        // seconds, so its three times are alike.
        const QStringList withoutHints{"3", "2分30秒", "3分00秒", "2分56.7秒"};
        const QStringList withHints{"1", "1分40秒", "1分40秒", "1分40秒"};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(f->item(r, 1)->text(), withoutHints[r]);
            QCOMPARE(f->item(r, 2)->text(), withHints[r]);
        }

        QChart* chart = window.timesChart()->chart();
        QCOMPARE(chart->series().size(), 2);
        auto* times = qobject_cast<QLineSeries*>(chart->series()[0]);
        auto* best = qobject_cast<QLineSeries*>(chart->series()[1]);
        // One point per game without hints, in the order played and numbered from 1: (1, 200), (2,
        // 150), (3, 180). The second series is the best so far, 200, 150, 150: it stays at 150
        // when the slower third game comes.
        QCOMPARE(times->count(), 3);
        QCOMPARE(times->at(2), QPointF(3, 180));
        QCOMPARE(best->points().back(), QPointF(3, 150));
        auto* bars = qobject_cast<QBarSeries*>(window.histogramChart()->chart()->series()[0]);
        // The bars hold games per bin, so their sum is the number of games wherever the bins'
        // edges lie.
        QCOMPARE(bars->barSets()[0]->sum(), 3.0);

        QCOMPARE(window.timesTable()->model()->rowCount(), 3);
        // Rows count from 0: row 1 is the second game with its time of 150 seconds, and row 2
        // shows in the next column the best after the third game, still 150.
        QCOMPARE(window.timesTable()->model()->index(1, 1).data().toString(),
                 QStringLiteral("2分30秒"));
        QCOMPARE(window.timesTable()->model()->index(2, 2).data().toString(),
                 QStringLiteral("2分30秒"));
        int inBins = 0;
        for (int r = 0; r < window.histogramTable()->model()->rowCount(); ++r) {
            inBins += window.histogramTable()->model()->index(r, 1).data().toInt();
        }
        QCOMPARE(inBins, 3);

        const QImage line = grabbed(window.timesChart());
        const qreal dpr = window.devicePixelRatioF();
        QCOMPARE(line.devicePixelRatio(), dpr);
        // In device pixels: a chart 400 wide at a ratio of 2 must give an image 800 wide. A
        // picture drawn at ratio 1 and enlarged afterwards would fail the ratio check above.
        QCOMPARE(line.width(), qRound(window.timesChart()->width() * dpr));
        // The colours are taken from the series themselves, so the check holds whichever palette
        // is set.
        QVERIFY(holds(line, times->pen().color()));
        QVERIFY(holds(line, best->pen().color()));
        QVERIFY(holds(grabbed(window.histogramChart()), bars->barSets()[0]->color()));

        // The player's own board: one game, no hint.
        window.boardChoice()->setCurrentIndex(1);
        // The table is refilled in place, so f still serves, but its items are fetched afresh. The
        // game took 500 seconds, 8 × 60 + 20; with no hinted game on this board the other column
        // has no time to show.
        QCOMPARE(f->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(f->item(1, 1)->text(), QStringLiteral("8分20秒"));
        QCOMPARE(f->item(1, 2)->text(), QStringLiteral("なし"));
        QCOMPARE(window.timesTable()->model()->rowCount(), 1);
    }

    // The streaks, and the month with its solved dates marked and named for a screen reader.
    void theDailyStreaksAndTheCalendar() {
        QTemporaryDir dir;
        StatisticsWindow window(historyIn(dir, kFixture), vuxa::kStandardBoard, kToday);
        // Three days in a row across the turn of the year; the two puzzles solved on 2 January
        // count as one day.
        QCOMPARE(window.streaks()->text(),
                 QStringLiteral("連続して解いた日数：いま 3 日、最長 3 日"));
        QCalendarWidget* c = window.calendar();
        QCOMPARE(c->monthShown(), 1);
        // 31 December is marked although the calendar shows January: the formats are set by date,
        // not just for the page in view.
        for (const QDate solved : {QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2027, 1, 2)}) {
            QCOMPARE(c->dateTextFormat(solved).fontWeight(), int{QFont::Bold});
        }
        QVERIFY(c->dateTextFormat(QDate(2027, 1, 3)).isEmpty());
        QCOMPARE(c->accessibleDescription(), QStringLiteral("2027年1月に解いた日：1日、2日"));
        c->setCurrentPage(2026, 12);
        // The description covers only the month shown, so turning the page must rewrite it.
        QCOMPARE(c->accessibleDescription(), QStringLiteral("2026年12月に解いた日：31日"));
    }

    // With no history the window says so, without empty axes; so with no completed normal game.
    void noHistoryIsSaidSo() {
        QTemporaryDir dir;
        // The directory is still empty, so this path names a file that does not exist.
        StatisticsWindow none(std::filesystem::path(dir.path().toStdString()) / "HISTORY.log",
                              vuxa::kStandardBoard, kToday);
        none.show();
        QVERIFY(QTest::qWaitForWindowExposed(&none));
        // isVisible() holds only when the parents are shown too, hence the show and the wait
        // before it.
        QVERIFY(none.emptyNote()->isVisible());
        QCOMPARE(none.emptyNote()->text(), QStringLiteral("まだ記録がありません"));
        QVERIFY(!none.timesChart()->isVisible());

        StatisticsWindow puzzlesOnly(
            historyIn(dir, "2027-01-02T08:00 6x10 daily 70 0 0 completed\r\n"),
            vuxa::kStandardBoard, kToday);
        puzzlesOnly.show();
        QVERIFY(QTest::qWaitForWindowExposed(&puzzlesOnly));
        // The history is not empty here, but a daily puzzle gives no time to chart, so a different
        // label takes the chart's place.
        QVERIFY(!puzzlesOnly.timesChart()->isVisible());
        QVERIFY(puzzlesOnly.findChild<QLabel*>("lblNoTimes")->isVisible());
    }

    // Every control has a name and a role; the charts read as charts with their tables beside.
    void everyControlIsNamedForAScreenReader() {
        QTemporaryDir dir;
        StatisticsWindow window(historyIn(dir, kFixture), vuxa::kStandardBoard, kToday);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(roleOf(&window), QAccessible::Window);
        QCOMPARE(accessibleName(&window), QStringLiteral("統計"));
        QCOMPARE(roleOf(window.timesChart()), QAccessible::Chart);
        QCOMPARE(roleOf(window.histogramChart()), QAccessible::Chart);
        QCOMPARE(roleOf(window.timesTable()), QAccessible::Table);
        QCOMPARE(roleOf(window.figures()), QAccessible::Table);
        QCOMPARE(roleOf(window.boardChoice()), QAccessible::ComboBox);
        const QList<QWidget*> controls{window.boardChoice(),
                                       window.figures(),
                                       window.timesChart(),
                                       window.histogramChart(),
                                       window.timesTable(),
                                       window.histogramTable(),
                                       window.calendar(),
                                       window.tabs(),
                                       window.findChild<QPushButton*>("ComClose")};
        // The calendar's own parts, which Qt leaves unnamed.
        QList<QWidget*> all = controls;
        // Object names internal to Qt. Should one not be found, a null enters the list and the
        // loop below reports it.
        for (const char* part : {"qt_calendar_prevmonth", "qt_calendar_nextmonth",
                                 "qt_calendar_calendarview", "qt_calendar_navigationbar"}) {
            all << window.calendar()->findChild<QWidget*>(QString::fromLatin1(part));
        }
        for (QWidget* control : all) {
            // Comes first because the next check's message reads the control's object name.
            QVERIFY(control != nullptr);
            QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
        }
        // The table's header names its columns, as the chart's axes do.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.timesTable());
        QVERIFY(table->tableInterface() != nullptr);
        // The header is not counted as a row: three games, three rows.
        QCOMPARE(table->tableInterface()->rowCount(), 3);
        QCOMPARE(table->tableInterface()->columnDescription(1), QStringLiteral("完成時間"));
    }

    // The distinct palette's colours in the charts and the calendar.
    void thePaletteColoursTheCharts() {
        QTemporaryDir dir;
        const auto file = historyIn(dir, kFixture);
        QColor designed;
        // Designed must come first: its pass stores the colour that the Distinct pass compares
        // with. An unset QColor would differ from any real colour and prove nothing.
        for (const auto palette :
             {vuxa::pictures::Palette::Designed, vuxa::pictures::Palette::Distinct}) {
            // Set before the window is built, and a new window is built in each pass, so its
            // charts take up the palette in force.
            vuxa::qt::setLooks({false, palette});
            StatisticsWindow window(file, vuxa::kStandardBoard, kToday);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QColor times =
                qobject_cast<QLineSeries*>(window.timesChart()->chart()->series()[0])
                    ->pen()
                    .color();
            if (palette == vuxa::pictures::Palette::Designed) {
                designed = times;
            } else {
                QCOMPARE(times, QColor(0x00, 0x72, 0xB2));
                QVERIFY(times != designed);
            }
            QVERIFY(holds(grabbed(window.timesChart()), times));
        }
        // The looks outlive the window, so the defaults are put back for whatever runs next in
        // this process.
        vuxa::qt::setLooks({});
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
