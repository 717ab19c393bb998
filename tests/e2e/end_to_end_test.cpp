// Plays whole games through the real window: buttons and mouse, the completion box, the name
// prompt, the files they leave, the pattern viewer; today's puzzle from its menu.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QtTest>

#include <set>

#include "records/daily.h"
#include "records/patterns.h"
#include "solutions/puzzles.h"
#include "tests/support/tiling.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/qt/pictures/pictures.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::designedTile;
using vuxa::qt::test::QtWorld;

class EndToEndTest : public QObject {
    Q_OBJECT

private:
    // Takes the piece from the guide, turns it to `dir` and moves it to `code` with the buttons.
    void steer(QtWorld& w, int piece, int code, int dir) {
        w.click(w.guideCentre(piece));
        QCOMPARE(int(w.state().CurPiece), piece);
        // At 13 every orientation fits: flip first, then rotate.
        if (dir >= 4) {
            w.clickWidget("ComMove2_1");
        }
        for (int i = 0; i < dir % 4; ++i) {
            w.clickWidget("ComMove2_0");
        }
        QCOMPARE(int(w.state().CurDir), dir);
        // Rows and columns each pass only through placements that fit.
        const Board& board = w.app->game.board();
        const int targetRow = board.codeRow(code);
        while (board.codeRow(w.state().CurPos) != targetRow) {
            const int row = board.codeRow(w.state().CurPos);
            w.clickWidget(row > targetRow ? "ComMove1_0" : "ComMove1_3");
        }
        while (w.state().CurPos != code) {
            w.clickWidget(w.state().CurPos > code ? "ComMove1_1" : "ComMove1_2");
        }
        QCOMPARE(QString::fromStdString(w.form().LabelMsg.text()), QString());
    }

    // Drags the current piece by whole cells with the mouse; the release fixes it.
    void dragBy(QtWorld& w, int cells, int rows) {
        const QPoint from = w.cursorCentre(w.shownCursorCell());
        const QPoint to = from + QPoint(cells * 32 + 9, rows * 32 - 7);  // snapping absorbs these
        QTest::mousePress(w.handle(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(w.handle(), (from + to) / 2);
        QTest::mouseMove(w.handle(), to);
        QTest::mouseRelease(w.handle(), Qt::LeftButton, Qt::NoModifier, to);
        vuxa::qt::test::settle();
    }

private slots:
    void initTestCase() { setUpApplication(); }

    void playsTheWorkedExampleAndViewsIt() {
        QtWorld w;
        w.app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        w.clickWidget("ComStart");
        QVERIFY(w.window().clockTimer().isActive());

        const auto places = vuxa::test::placementsOf(w.app->game.tables(), vuxa::test::kExample);
        for (int p = 0; p < kPieceCount - 1; ++p) {
            const int code = places[p].code;
            const int dir = places[p].dir;
            if (p % 3 == 1) {
                // By mouse: steer to one cell left and one row up of the place, then drag.
                steer(w, p, 13, dir);
                const int column = ((code % 10) + 12) % 10 - 2;
                const int row = (code - column) / 10;
                dragBy(w, column - 3, row - 1);
            } else {
                steer(w, p, code, dir);
                if (p % 3 == 0) {
                    w.clickWidget("ComFix");
                } else {
                    // A plain left click on the piece fixes it.
                    w.click(w.cursorCentre(w.shownCursorCell()));
                }
            }
            QCOMPARE(int(w.state().CurPiece), -1);
            QCOMPARE(int(w.state().Placement.code(p)), code);
        }

        QString completed, prompt, fresh;
        vuxa::qt::test::ModalScript answers({
            vuxa::qt::test::press(QMessageBox::Ok, &completed),
            vuxa::qt::test::type(QStringLiteral("山田"), &prompt),
            vuxa::qt::test::press(QMessageBox::Ok, &fresh),
        });
        steer(w, 11, places[11].code, places[11].dir);
        w.clickWidget("ComFix");
        QTRY_VERIFY(answers.finished());
        QCOMPARE(completed, QStringLiteral("完成おめでとうございます"));
        QCOMPARE(prompt, QStringLiteral("名前を入力して下さい"));
        QCOMPARE(fresh, QStringLiteral("おめでとう新しいパターンです。"));
        QVERIFY(!w.window().clockTimer().isActive());

        QFile scores(w.data.path() + "/VUXA.log");
        QVERIFY(scores.open(QIODevice::ReadOnly));
        const QByteArray line = scores.readAll();
        QCOMPARE(line.size(), 39);
        QVERIFY(
            line.startsWith("\x8E\x52\x93\x63"
                            "                "));
        QFile patterns(w.data.path() + "/PATERN.log");
        QVERIFY(patterns.open(QIODevice::ReadOnly));
        QCOMPARE(patterns.readAll(),
                 QByteArray("P-112 101 -37-194  30 250-160 300  83  50 222 261\r\n"));

        // The viewer draws that tiling: the tags and the lines between its pieces. A new game
        // clears the board first, so the drawing below is the viewer's own.
        w.clickWidget("ComStart");
        vuxa::qt::test::ModalScript leave({vuxa::qt::test::press(QMessageBox::Yes)});
        w.window().findChild<QAction*>("menuPatern")->trigger();
        QVERIFY(leave.finished());
        QVERIFY(w.window().findChild<QWidget*>("ComPatern")->isVisible());
        for (const BoardCell& cell : vuxa::test::boardCells(w.app->game)) {
            QCOMPARE(cell.Tag, kFreeTag);
        }
        w.clickWidget("ComPatern");
        for (int k = 0; k < kBoardCells; ++k) {
            QCOMPARE(kPieceLetters[w.form().ImageBase[k].Tag],
                     vuxa::test::kExample[k / 10][k % 10]);
        }
        QCOMPARE(QString::fromStdString(w.form().LabelMsg.text()),
                 QStringLiteral("登録パターンは以上です。"));
        // F over N at cell 1: a separating line on the top row of cell 11 once the timer ran.
        QTRY_VERIFY(w.window().board()->grab().toImage().pixelColor(
                        BoardView::kBorder + 1 * 32 + 16, BoardView::kBorder + 32) ==
                    QColor(192, 192, 192));
    }

    void todaysPuzzleThroughTheMenu() {
        QtWorld w;
        w.app->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        w.window().findChild<QAction*>("menuToday")->trigger();
        const PuzzleState puzzle = w.app->game.puzzle();
        QVERIFY(puzzle.active());
        // The local date (or the day before, when the test runs over midnight).
        const auto number = [](QDate d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
        const QDate today = QDate::currentDate();
        QVERIFY(puzzle.date == number(today) || puzzle.date == number(today.addDays(-1)));
        auto* message = w.window().findChild<QLabel*>("LabelMsg");
        QCOMPARE(message->text(), QStringLiteral("問題：残り 7 個のピースで完成させてください"));
        QVERIFY(w.window().clockTimer().isActive());

        // The given pieces in their own tile, the free cells grey; their guides are gone.
        const Solutions& solutions = Solutions::shared();
        const int tiling = dailyPuzzle(solutions, puzzle.date).tiling;
        const QImage board = w.window().board()->grab().toImage();
        const QColor givenColour =
            designedTile(pictures::Tile::Given, 1).toImage().pixelColor(4, 4);
        std::set<int> underCursor;
        for (int i = 0; i < kBoxCells; ++i) {
            if (w.app->game.cursorCell(i).Visible) {
                underCursor.insert(w.app->game.board().boxCellAt(w.state().CurPos, i));
            }
        }
        for (int k = 0; k < kBoardCells; ++k) {
            const bool isGiven = puzzle.isGiven(solutions.pieceAt(tiling, k));
            QCOMPARE(int(w.form().ImageBase[k].Tag), isGiven ? solutions.pieceAt(tiling, k) : -1);
            if (underCursor.count(k) != 0) {
                continue;  // the cursor's own tile shows there
            }
            const QColor at = board.pixelColor(BoardView::kBorder + (k % 10) * 32 + 4,
                                               BoardView::kBorder + (k / 10) * 32 + 4);
            QCOMPARE(at, isGiven ? givenColour : QColor(128, 128, 128));
        }
        for (int p = 0; p < kPieceCount; ++p) {
            QCOMPARE(w.form().ImageGaid[p].Visible, !puzzle.isGiven(p));
        }

        // The missing pieces where the one solution has them, by the buttons.
        const Placements places = solutions.placements(tiling);
        QString completed, fresh;
        vuxa::qt::test::ModalScript answers({
            vuxa::qt::test::press(QMessageBox::Ok, &completed),
            vuxa::qt::test::press(QMessageBox::Ok, &fresh),
        });
        for (int p = 0; p < kPieceCount; ++p) {
            if (!puzzle.isGiven(p)) {
                steer(w, p, places.code(p), places.orientation(p));
                w.clickWidget("ComFix");
            }
        }
        QTRY_VERIFY(answers.finished());
        QCOMPARE(completed, QStringLiteral("完成おめでとうございます"));
        QCOMPARE(fresh, QStringLiteral("おめでとう新しいパターンです。"));
        const int seconds = w.state().ElapsedSec;
        QCOMPARE(message->text(), QStringLiteral("今日の問題：%1 秒、最高記録です！").arg(seconds));
        QFile daily(w.data.path() + "/" + kDailyFileName);
        QVERIFY(daily.open(QIODevice::ReadOnly));
        QCOMPARE(daily.readAll(),
                 QByteArray::number(puzzle.date) + " " + QByteArray::number(seconds) + "\r\n");
        QFile scores(w.data.path() + "/VUXA.log");
        QVERIFY(!scores.exists() || scores.size() == 0);
    }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
