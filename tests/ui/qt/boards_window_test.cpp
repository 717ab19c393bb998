// The other boards through the real window: the menu, the frame, whole games by hints and by
// the buttons, the files they leave, the left-out centre, drags to the far edges, the setting.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "records/records.h"
#include "solutions/solutions.h"
#include "tests/support/tiling.h"
#include "tests/ui/qt/qt_support.h"
#include "ui/hints.h"
#include "ui/qt/collection_window.h"

using namespace vuxa;
using namespace vuxa::qt;
using vuxa::qt::test::ModalScript;
using vuxa::qt::test::QtWorld;
using vuxa::qt::test::settle;

namespace {

const Board* const kOtherBoards[] = {&kBoard5x12, &kBoard4x15, &kBoard3x20, &kBoard8x8};

// A player's way from a place of the cursor to another with the buttons: moves and turns, each
// through placements that fit the board (a breadth-first search over them).
enum class Step { Up, Left, Right, Down, Rotate, Flip };

std::vector<Step> route(const Board& board, const Tables& tables, int piece, int fromCode,
                        int fromDir, int toCode, int toDir) {
    using State = std::pair<int, int>;
    const auto fits = [&](State s) {
        return placementFits(board, tables, piece, s.second, s.first);
    };
    const auto next = [&](State s, Step step) -> State {
        const int columns = board.columns();
        switch (step) {
            case Step::Up:
                return {s.first - columns, s.second};
            case Step::Left:  // the one step that would wrap from the top row's left end
                return s.first == board.code(1, -2) ? s : State{s.first - 1, s.second};
            case Step::Right:
                return s.first == board.code(0, columns - 3) ? s : State{s.first + 1, s.second};
            case Step::Down:
                return {s.first + columns, s.second};
            case Step::Rotate:
                return {s.first, board.turned(tables, piece, s.second, 0)};
            case Step::Flip:
                return {s.first, board.turned(tables, piece, s.second, 1)};
        }
        return s;
    };
    std::map<State, std::pair<State, Step>> cameFrom;
    std::deque<State> open{{fromCode, fromDir}};
    cameFrom[{fromCode, fromDir}] = {{fromCode, fromDir}, Step::Up};
    while (!open.empty()) {
        const State s = open.front();
        open.pop_front();
        if (s == State{toCode, toDir}) {
            std::vector<Step> steps;
            for (State at = s; at != State{fromCode, fromDir}; at = cameFrom[at].first) {
                steps.insert(steps.begin(), cameFrom[at].second);
            }
            return steps;
        }
        for (const Step step :
             {Step::Up, Step::Left, Step::Right, Step::Down, Step::Rotate, Step::Flip}) {
            const State n = next(s, step);
            if (n != s && fits(n) && cameFrom.count(n) == 0) {
                cameFrom[n] = {s, step};
                open.push_back(n);
            }
        }
    }
    return {};
}

const char* buttonOf(Step step) {
    switch (step) {
        case Step::Up:
            return "ComMove1_0";
        case Step::Left:
            return "ComMove1_1";
        case Step::Right:
            return "ComMove1_2";
        case Step::Down:
            return "ComMove1_3";
        case Step::Rotate:
            return "ComMove2_0";
        case Step::Flip:
            return "ComMove2_1";
    }
    return "";
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tallest empty run in any pixel column of the window's inner area between two of its
// controls (from the bottom of one to the top of the next below it), in pixels.
int tallestEmptyBand(const QWidget* inner) {
    std::vector<QRect> controls;
    for (const QWidget* child :
         inner->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            controls.push_back(child->geometry());
        }
    }
    int tallest = 0;
    for (int x = 0; x < inner->width(); ++x) {
        std::vector<std::pair<int, int>> spans;  // top, one past the bottom
        for (const QRect& r : controls) {
            if (x >= r.left() && x <= r.right()) {
                spans.emplace_back(r.top(), r.bottom() + 1);
            }
        }
        std::sort(spans.begin(), spans.end());
        int reached = -1;  // no control above yet
        for (const auto& [top, end] : spans) {
            if (reached >= 0 && top > reached) {
                tallest = std::max(tallest, top - reached);
            }
            reached = std::max(reached, end);
        }
    }
    return tallest;
}

}  // namespace

class BoardsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QtWorld> w;

    QAction* action(const QString& name) { return w->window().findChild<QAction*>(name); }
    QAction* boardItem(const Board& board) {
        return action(QStringLiteral("menuBoard%1").arg(QString::fromLatin1(boardName(board))));
    }
    // The board from the menu, a running game given up for it (and a new one begun on it).
    void choose(const Board& board) {
        std::optional<ModalScript> yes;
        if (w->state().InGame != 0) {
            yes.emplace(std::vector<ModalScript::Step>{vuxa::qt::test::press(QMessageBox::Yes)});
        }
        boardItem(board)->trigger();
        settle();
        QCOMPARE(w->app->game.board(), board);
    }
    QString message() { return w->window().findChild<QLabel*>(QStringLiteral("LabelMsg"))->text(); }
    QString dataFile(const std::string& name) {
        return w->data.path() + QLatin1Char('/') + QString::fromStdString(name);
    }
    // The window's point at the middle of board cell k.
    QPoint cellPoint(int k) {
        const Board& board = w->app->game.board();
        return w->boardPoint(QPointF(board.columnOf(k) * 32 + 16, board.rowOf(k) * 32 + 16));
    }
    // Takes the piece from the guide and steers it to its place with the buttons.
    void steer(int piece, int code, int dir) {
        w->click(w->guideCentre(piece));
        QCOMPARE(int(w->state().CurPiece), piece);
        const std::vector<Step> steps = route(w->app->game.board(), w->app->game.tables(), piece,
                                              w->state().CurPos, w->state().CurDir, code, dir);
        QVERIFY2(!steps.empty() || (w->state().CurPos == code && w->state().CurDir == dir),
                 qPrintable(QStringLiteral("no way for %1 from %2/%3 to %4/%5 on %6")
                                .arg(piece)
                                .arg(w->state().CurPos)
                                .arg(w->state().CurDir)
                                .arg(code)
                                .arg(dir)
                                .arg(QString::fromLatin1(boardName(w->app->game.board())))));
        for (const Step step : steps) {
            w->clickWidget(buttonOf(step));
        }
        QCOMPARE(int(w->state().CurPos), code);
        QCOMPARE(int(w->state().CurDir), dir);
    }

private slots:
    void initTestCase() { setUpApplication(); }
    void init() {
        w = std::make_unique<QtWorld>();
        w->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
    }
    void cleanup() { w.reset(); }

    // On every board the controls leave no empty band between them more than a cell taller
    // than the 6 x 10's tallest (the strip between the mode label and the guide): the low,
    // wide boards take the start and end buttons under the board, beside the guide.
    void noBoardLeavesAnEmptyBand() {
        const int standard = tallestEmptyBand(w->window().inner());
        QVERIFY(standard > 0);
        QStringList measured{QStringLiteral("6x10 %1").arg(standard)};
        for (const Board* board : kOtherBoards) {
            boardItem(*board)->trigger();
            settle();
            const int band = tallestEmptyBand(w->window().inner());
            measured
                << QStringLiteral("%1 %2").arg(QString::fromLatin1(boardName(*board))).arg(band);
            QVERIFY2(band <= standard + 32, qPrintable(measured.join(QStringLiteral(", "))));
        }
        qInfo("%s", qPrintable(measured.join(QStringLiteral(", "))));
    }

    // Each board from the menu: its frame, its title, the window round it; a switch during a
    // game asks first.
    void theMenuChoosesTheBoard() {
        const QSize standardInner = w->window().inner()->size();
        for (const Board* board : kOtherBoards) {
            const QString name = QString::fromLatin1(boardName(*board));
            boardItem(*board)->trigger();
            settle();
            QVERIFY(boardItem(*board)->isChecked());
            QVERIFY(!boardItem(kStandardBoard)->isChecked());
            QCOMPARE(w->window().windowTitle(),
                     QStringLiteral("VUXA_Quintet %1×%2").arg(board->rows()).arg(board->columns()));
            QCOMPARE(w->window().board()->size(),
                     QSize(board->columns() * 32 + 4, board->rows() * 32 + 4));
            QCOMPARE(w->window().minimumSize(), w->window().maximumSize());
            // The controls stay clear of the board: beside it on the right, below it (the start
            // and end buttons beside the guide under a low board wide enough for them).
            const QRect frame = w->window().board()->geometry();
            QVERIFY(w->window().inner()->findChild<QWidget*>("Frame1")->geometry().left() >
                    frame.right());
            for (QWidget* child : w->window().inner()->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                if (child != w->window().board()) {
                    QVERIFY2(child->geometry().left() > frame.right() ||
                                 child->geometry().top() > frame.bottom(),
                             qPrintable(child->objectName() + QLatin1Char(' ') + name));
                }
            }
            QVERIFY(w->window().guide()->geometry().top() > frame.bottom());
            QVERIFY(w->window().inner()->width() >= standardInner.width());
            // Every control inside the window.
            for (QWidget* child : w->window().inner()->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                QVERIFY2(w->window().inner()->rect().contains(child->geometry()),
                         qPrintable(child->objectName() + QLatin1Char(' ') + name));
            }
        }
        boardItem(kStandardBoard)->trigger();
        settle();
        QCOMPARE(w->window().windowTitle(), QStringLiteral("VUXA_Quintet"));
        QCOMPARE(w->window().inner()->size(), standardInner);

        w->clickWidget("ComStart");
        {
            ModalScript no({vuxa::qt::test::press(QMessageBox::No)});
            boardItem(kBoard4x15)->trigger();
            QVERIFY(no.finished());
        }
        settle();
        QCOMPARE(w->app->game.board(), kStandardBoard);
        QVERIFY(boardItem(kStandardBoard)->isChecked());
        QCOMPARE(int(w->state().InGame), 1);
        for (int s = 0; s < 3; ++s) {
            w->app->form.Counter_Timer();
        }
        {
            QString asked;
            ModalScript yes({vuxa::qt::test::press(QMessageBox::Yes, &asked)});
            boardItem(kBoard4x15)->trigger();
            QVERIFY(yes.finished());
            QCOMPARE(asked, QStringLiteral("ゲームを再スタートしますか"));
        }
        settle();
        // As the question says: a new game, on the board chosen.
        QCOMPARE(w->app->game.board(), kBoard4x15);
        QVERIFY(boardItem(kBoard4x15)->isChecked());
        QCOMPARE(int(w->state().InGame), 1);
        QCOMPARE(int(w->state().ElapsedSec), 0);
        QVERIFY(w->state().CurPiece >= 0);
        QVERIFY(w->app->game.cursorCell(w->shownCursorCell()).Visible);
        QCOMPARE(message(), QString());
        for (int k = 0; k < kBoard4x15.cellCount(); ++k) {
            QCOMPARE(w->form().ImageBase[k].Tag, kFreeTag);
        }
    }

    // On each board: a game of twelve hints, not ranked; then one steered by the buttons along a
    // known tiling, ranked in that board's file and registered in its register; the 6 x 10's
    // files untouched.
    void wholeGamesOnEveryBoard() {
        for (const Board* board : kOtherBoards) {
            const std::string name = boardName(*board);
            boardItem(*board)->trigger();
            settle();
            w->clickWidget("ComStart");
            {
                ModalScript boxes({vuxa::qt::test::press(QMessageBox::Ok),
                                   vuxa::qt::test::press(QMessageBox::Ok)});
                for (int hint = 0; hint < kPieceCount; ++hint) {
                    action(QStringLiteral("menuHint"))->trigger();
                    settle();
                    w->clickWidget("ComFix");
                }
                QTRY_VERIFY(boxes.finished());
            }
            QCOMPARE(int(w->state().InGame), 0);
            QCOMPARE(fileText(dataFile(Records::scoreFileName(*board))), QByteArray());
            const QByteArray hinted = fileText(dataFile(Records::registerFileName(*board)));
            QCOMPARE(hinted.count('\n'), 1);

            // A tiling other than the one the hints laid, by hand.
            const Solutions& s = Solutions::shared(*board);
            const int hintedTiling = *s.find(hinted.left(kRecordTextLength).toStdString());
            const int tiling = hintedTiling == 0 ? 1 : 0;
            const Placements places = s.placements(tiling);
            w->clickWidget("ComStart");
            for (int p = 0; p < kPieceCount - 1; ++p) {
                steer(p, places.code(p), places.orientation(p));
                w->clickWidget("ComFix");
                QCOMPARE(int(w->state().CurPiece), -1);
            }
            QString fresh;
            ModalScript boxes({vuxa::qt::test::press(QMessageBox::Ok),
                               vuxa::qt::test::type(QStringLiteral("ボード")),
                               vuxa::qt::test::press(QMessageBox::Ok, &fresh)});
            steer(kPieceCount - 1, places.code(kPieceCount - 1),
                  places.orientation(kPieceCount - 1));
            w->clickWidget("ComFix");
            QTRY_VERIFY(boxes.finished());
            QCOMPARE(fresh, QStringLiteral("おめでとう新しいパターンです。"));
            QCOMPARE(fileText(dataFile(Records::scoreFileName(*board))).size(), 39);
            QCOMPARE(fileText(dataFile(Records::registerFileName(*board))),
                     hinted + QByteArray::fromStdString(s.record(tiling)) + "\r\n");
            QVERIFY(!QFile::exists(dataFile("VUXA.log")));
            QCOMPARE(fileText(dataFile("PATERN.log")), QByteArray());

            // The collection counts both on this board's numbers.
            action(QStringLiteral("menuCollection"))->trigger();
            settle();
            auto* collection =
                qobject_cast<CollectionWindow*>(w->app->toolkit.window(Window::Collection));
            QVERIFY(collection);
            QTRY_VERIFY(!collection->loading());
            const int classes =
                s.tilingName(hintedTiling).classNumber == s.tilingName(tiling).classNumber ? 1 : 2;
            QCOMPARE(collection->heading()->text(),
                     QStringLiteral("発見した解：%1 / %2（鏡像と回転を区別すると 2 / %3）")
                         .arg(classes)
                         .arg(s.classCount())
                         .arg(s.tilingCount()));
            QCOMPARE(collection->windowTitle(),
                     QStringLiteral("解の一覧（%1×%2）").arg(board->rows()).arg(board->columns()));
            collection->close();

            // The score list is this board's.
            action(QStringLiteral("menuScor"))->trigger();
            settle();
            QWidget* scores = w->app->toolkit.window(Window::Sucor);
            QVERIFY(scores && scores->isVisible());
            QCOMPARE(
                scores->windowTitle(),
                QStringLiteral("スコア表示（%1×%2）").arg(board->rows()).arg(board->columns()));
            scores->close();
        }
    }

    void theLeftOutCentreIsPartOfTheFrame() {
        boardItem(kBoard8x8)->trigger();
        settle();
        // Drawn in the frame's colour, and a click there is no click on a cell.
        const QImage shown = w->window().board()->grab().toImage();
        const QPoint centre =
            w->window().board()->mapFrom(&w->window(), cellPoint(27)) + QPoint(16, 16);
        QCOMPARE(shown.pixelColor(centre), QColor(192, 192, 192));
        w->clickWidget("ComStart");
        const std::vector<Step> steps =
            route(kBoard8x8, w->app->game.tables(), w->state().CurPiece, w->state().CurPos,
                  w->state().CurDir, kBoard8x8.code(2, 2), 0);
        for (const Step step : steps) {
            w->clickWidget(buttonOf(step));
        }
        w->clickWidget("ComFix");
        QCOMPARE(message(), QStringLiteral("この場所でにはピースを置く事が出来ません（重複）"));
        QVERIFY(w->state().CurPiece >= 0);
        for (const int k : {27, 28, 35, 36}) {
            QCOMPARE(w->form().ImageBase[k].Tag, kBlockedTag);
        }
    }

    // Started on the 8 x 8, each piece, as the start and each letter key give it, lies clear of
    // the left-out centre: Enter fixes it at once.
    void enterFixesTheFirstPlaceOnTheEightByEight() {
        choose(kBoard8x8);
        QTest::keyClick(w->handle(), Qt::Key_F2);
        settle();
        QCOMPARE(int(w->state().InGame), 1);
        const auto fixesAtOnce = [&](int piece) {
            QCOMPARE(int(w->state().CurPiece), piece);
            const int code = w->state().CurPos;
            QTest::keyClick(w->handle(), Qt::Key_Return);
            settle();
            QCOMPARE(int(w->state().CurPiece), -1);
            QVERIFY2(message().isEmpty(), qPrintable(message()));
            QCOMPARE(int(w->state().Placement.code(piece)), code);
            const CellSet cells = *kBoard8x8.pieceCells(w->app->game.tables(), piece, 0, code);
            for (int k = 0; k < kBoard8x8.cellCount(); ++k) {
                QCOMPARE(w->form().ImageBase[k].Tag, (cells >> k & 1) != 0    ? std::int16_t(piece)
                                                     : kBoard8x8.isBlocked(k) ? kBlockedTag
                                                                              : kFreeTag);
            }
            // Taken back, for the next piece to have the board to itself.
            QTest::keyClick(w->handle(), Qt::Key_Z, Qt::ControlModifier);
            settle();
            QCOMPARE(int(w->state().CurPiece), piece);
        };
        fixesAtOnce(w->state().CurPiece);
        for (int p = 0; p < kPieceCount; ++p) {
            QTest::keyClick(w->handle(),
                            static_cast<Qt::Key>(Qt::Key_A + (kPieceLetters[p] - 'A')));
            settle();
            fixesAtOnce(p);
        }
    }

    // Today's puzzle chosen from another board during a game: one question, and its Yes starts
    // the puzzle on the 6 x 10, the mode label naming it, until the next plain start.
    void todaysPuzzleFromAnotherBoard() {
        choose(kBoard5x12);
        w->clickWidget("ComStart");
        QString asked;
        {
            ModalScript yes({vuxa::qt::test::press(QMessageBox::Yes, &asked)});
            action(QStringLiteral("menuToday"))->trigger();
            QVERIFY(yes.finished());
        }
        settle();
        QCOMPARE(asked, QStringLiteral("ゲームを再スタートしますか"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(w->app->game.board(), kStandardBoard);
        QVERIFY(boardItem(kStandardBoard)->isChecked());
        QCOMPARE(int(w->state().InGame), 1);
        QVERIFY(w->app->game.puzzle().date != 0);
        auto* label1 = w->window().findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label1->text(), QStringLiteral("今日の問題"));
        QVERIFY(label1->isVisible());
        QVERIFY(label1->sizeHint().width() <= label1->width());
        action(QStringLiteral("menuHint"))->trigger();
        settle();
        QCOMPARE(message(), QStringLiteral("ヒント：このピースをこの場所に置けば完成できます（ヒン"
                                           "トを使った問題は記録に残りません）"));
        {
            ModalScript yes({vuxa::qt::test::press(QMessageBox::Yes)});
            w->clickWidget("ComStart");
            QVERIFY(yes.finished());
        }
        settle();
        QCOMPARE(label1->text(), QStringLiteral("VUXA_Quintet"));
    }

    // "残りの解の数を表示" ticked during a game counts at once; under the completion box the
    // line tells no count of a board that is complete.
    void theCountAtOnceAndNotForACompleteBoard() {
        w->clickWidget("ComStart");
        action(QStringLiteral("menuHint"))->trigger();
        settle();
        w->clickWidget("ComFix");
        action(QStringLiteral("menuCount"))->trigger();
        settle();
        QVERIFY(action(QStringLiteral("menuCount"))->isChecked());
        const int left = Solutions::shared().count(fixedPieces(w->app->game));
        QCOMPARE(message(), QStringLiteral("この配置から完成できる解：%1 通り").arg(left));

        while (fixedPieces(w->app->game).size() < kPieceCount - 1) {
            action(QStringLiteral("menuHint"))->trigger();
            settle();
            w->clickWidget("ComFix");
        }
        // The last piece by hand, the count standing on the line.
        const std::optional<Hint> last = hintFor(w->app->game, Solutions::shared());
        QVERIFY(last);
        steer(last->piece, last->position, last->orientation);
        QCOMPARE(message(), QStringLiteral("この配置から完成できる解：1 通り"));
        QString under = QStringLiteral("(no box)");
        ModalScript boxes({[&](QWidget* box) {
                               under = message();
                               vuxa::qt::test::press(QMessageBox::Ok)(box);
                           },
                           vuxa::qt::test::press(QMessageBox::Ok)});
        w->clickWidget("ComFix");
        QTRY_VERIFY(boxes.finished());
        QCOMPARE(int(w->state().InGame), 0);
        QCOMPARE(under, QString());
    }

    // A drag towards the far corner of each board snaps there, and the drop fixes the piece.
    void dragsSnapAtTheFarEdges() {
        for (const Board* board : kOtherBoards) {
            choose(*board);
            if (w->state().InGame == 0) {
                w->clickWidget("ComStart");
            }
            // The I lying flat, its box's top-left such that the piece ends at the last cell.
            w->click(w->guideCentre(6));
            std::int16_t dir = w->state().CurDir;
            int last = -1;
            for (int d = 0; d < kOrientationCount && last < 0; ++d) {
                for (int code = board->code(-2, -2);
                     code <= board->code(board->rows() - 1, board->columns() - 3); ++code) {
                    const auto cells = board->pieceCells(w->app->game.tables(), 6, d, code);
                    if (cells && (*cells >> (board->cellCount() - 1) & 1) != 0) {
                        last = code;
                        dir = static_cast<std::int16_t>(d);
                    }
                }
            }
            QVERIFY(last >= 0);
            for (const Step step : route(*board, w->app->game.tables(), 6, w->state().CurPos,
                                         w->state().CurDir, w->state().CurPos, dir)) {
                w->clickWidget(buttonOf(step));
            }
            const QPoint from = w->cursorCentre(w->shownCursorCell());
            const int dc = board->codeColumn(last) - board->codeColumn(w->state().CurPos);
            const int dr = board->codeRow(last) - board->codeRow(w->state().CurPos);
            // Past the middle of the cell and short of the next: the drop snaps to it.
            const QPoint to = from + vuxa::qt::test::scaled(QPoint(dc * 32 + 11, dr * 32 - 9));
            QTest::mousePress(w->handle(), Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(w->handle(), (from + to) / 2);
            QTest::mouseMove(w->handle(), to);
            QTest::mouseRelease(w->handle(), Qt::LeftButton, Qt::NoModifier, to);
            settle();
            QCOMPARE(int(w->state().CurPiece), -1);
            QCOMPARE(int(w->state().Placement.code(6)), last);
            QCOMPARE(int(w->form().ImageBase[board->cellCount() - 1].Tag), 6);
            // A click on the fixed piece's far cell picks it up.
            w->click(cellPoint(board->cellCount() - 1));
            QCOMPARE(int(w->state().CurPiece), 6);
        }
    }

    // The board is stored by the end command and is the board of the next start.
    void theBoardIsKeptForTheNextStart() {
        boardItem(kBoard3x20)->trigger();
        settle();
        {
            ModalScript yes({vuxa::qt::test::press(QMessageBox::Yes)});
            w->clickWidget("ComEnd");
            QVERIFY(yes.finished());
        }
        QCOMPARE(QSettings(QStringLiteral("VUXA"), QStringLiteral("VUXA"))
                     .value(QStringLiteral("Startup/Board"))
                     .toString(),
                 QStringLiteral("3x20"));
        w->app.reset();
        w->app = std::make_unique<App>(std::filesystem::path(w->data.path().toStdString()),
                                       w->data.path());
        w->app->toolkit.setEndHook([] {});
        w->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window()));
        QCOMPARE(w->app->game.board(), kBoard3x20);
        QVERIFY(boardItem(kBoard3x20)->isChecked());
        QCOMPARE(w->window().windowTitle(), QStringLiteral("VUXA_Quintet 3×20"));
        QCOMPARE(w->window().board()->size(), QSize(20 * 32 + 4, 3 * 32 + 4));
    }
};

QTEST_MAIN(BoardsWindowTest)
#include "boards_window_test.moc"
