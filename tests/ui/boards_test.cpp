#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "core/board_library.h"
#include "core/region.h"
#include "solutions/puzzles.h"
#include "tests/support/files.h"
#include "tests/support/fixture.h"
#include "tests/support/tiling.h"
#include "ui/hints.h"

namespace vuxa {
namespace {

// "盤の形" through the front, as the window runs it.
class BoardsTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }

    void start() {
        w.tk.randoms.push_back(0.0);
        w.run([&] { w.form.ComStart_Click(); });
    }
    void choose(const Board& board) {
        w.run([&] { w.form.menuBoard_Click(board); });
    }
    // Fixes every piece of a tiling of the board, as the buttons would.
    void fixTiling(const Solutions& s, int tiling) {
        const Placements places = s.placements(tiling);
        for (int p = 0; p < kPieceCount; ++p) {
            w.run([&] { w.fix(p, places.code(p), places.orientation(p)); });
        }
    }

    test::World w;
};

TEST_F(BoardsTest, EachBoardIsItsShapeWithItsLeftOutCellsInTheFrame) {
    for (const BoardChoice& choice : kBoardChoices) {
        SCOPED_TRACE(choice.name);
        const Board& board = *choice.board;
        choose(board);
        EXPECT_EQ(w.game.board(), board);
        EXPECT_EQ(w.g.InGame, 0);
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kStartHint);
        int free = 0;
        for (int k = 0; k < kMaxBoardCells; ++k) {
            const BoardCell& cell = w.f.ImageBase[k];
            const bool onBoard = k < board.cellCount() && !board.isBlocked(k);
            EXPECT_EQ(cell.Visible, onBoard) << k;
            EXPECT_EQ(cell.Tag, onBoard ? kFreeTag : kBlockedTag) << k;
            free += onBoard ? 1 : 0;
        }
        EXPECT_EQ(free, 60);
    }
}

TEST_F(BoardsTest, ChoosingDuringAGameAsksFirst) {
    start();
    w.fixAsExample(6);
    const Position before = w.game.position();
    w.tk.answers.push_back(Answer::No);
    choose(kBoard5x12);
    ASSERT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(w.tk.boxes[0].text, msg::kRestartQuestion);
    EXPECT_EQ(w.game.board(), kStandardBoard);
    EXPECT_EQ(w.g.InGame, 1);
    EXPECT_EQ(w.game.position(), before);
    EXPECT_EQ(w.form.undoSteps(), 1u);

    // The question asks whether to start again: its Yes starts a new game on the board chosen.
    for (int s = 0; s < 5; ++s) {
        w.run([&] { w.form.Counter_Timer(); });
    }
    w.tk.randoms.push_back(0.0);
    w.tk.answers.push_back(Answer::Yes);
    choose(kBoard5x12);
    EXPECT_EQ(w.game.board(), kBoard5x12);
    EXPECT_EQ(w.g.InGame, 1);
    EXPECT_TRUE(w.f.Counter.Enabled);
    EXPECT_EQ(w.g.ElapsedSec, 0);
    EXPECT_EQ(w.f.TextSucor.Text.text(), "");
    EXPECT_EQ(w.g.CurPiece, 0);
    EXPECT_EQ(w.g.CurPos, kBoard5x12.code(1, 3));
    EXPECT_TRUE(w.f.PicturePeace.Shown);
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    EXPECT_EQ(fixedPieces(w.game).size(), 0u) << "on an empty board";
    EXPECT_EQ(w.form.undoSteps(), 0u) << "the game and its history are gone";
}

// The board played on, chosen again during a game, starts that game again without its
// history, as another board does; outside a game a board's choice starts none.
TEST_F(BoardsTest, ChoosingTheBoardPlayedOnStartsAgainWithoutItsSteps) {
    start();
    w.fixAsExample(6);
    ASSERT_EQ(w.form.undoSteps(), 1u);
    w.tk.randoms.push_back(0.5);
    w.tk.answers.push_back(Answer::Yes);
    choose(kStandardBoard);
    EXPECT_EQ(w.g.InGame, 1);
    EXPECT_EQ(w.g.CurPiece, 6);
    EXPECT_EQ(fixedPieces(w.game).size(), 0u);
    EXPECT_EQ(w.form.undoSteps(), 0u);
    EXPECT_EQ(w.form.redoSteps(), 0u);

    w.tk.answers.push_back(Answer::Yes);
    w.run([&] { w.form.menuPatern_Click(); });
    ASSERT_EQ(w.g.InGame, 0);
    const std::size_t boxes = w.tk.boxes.size();
    choose(kBoard3x20);
    EXPECT_EQ(w.tk.boxes.size(), boxes) << "nothing to ask";
    EXPECT_EQ(w.g.InGame, 0);
    EXPECT_FALSE(w.f.PicturePeace.Shown);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kStartHint);
}

TEST_F(BoardsTest, PracticeIsPlayedOnTheSixByTen) {
    choose(kBoard8x8);
    w.run([&] { w.form.menuOmake_Click(); });
    EXPECT_EQ(w.game.board(), kStandardBoard);
    EXPECT_TRUE(w.f.menuOmake.Checked);
    choose(kBoard3x20);
    EXPECT_EQ(w.game.board(), kBoard3x20);
    EXPECT_TRUE(w.f.menuNormal.Checked);
    EXPECT_FALSE(w.f.menuOmake.Checked);
    start();
    EXPECT_EQ(w.g.activeMode(), 0);

    // A No to the question keeps the board and the game kind.
    w.tk.answers.push_back(Answer::No);
    w.run([&] { w.form.menuOmake_Click(); });
    EXPECT_EQ(w.game.board(), kBoard3x20);
    EXPECT_TRUE(w.f.menuNormal.Checked);
    // A Yes starts again, as it says: practice, on the 6 x 10.
    w.tk.answers.push_back(Answer::Yes);
    w.run([&] { w.form.menuOmake_Click(); });
    EXPECT_EQ(w.game.board(), kStandardBoard);
    EXPECT_TRUE(w.f.menuOmake.Checked);
    EXPECT_EQ(w.g.InGame, 1);
    EXPECT_EQ(w.g.activeMode(), 1);
    EXPECT_EQ(w.g.CurPiece, 2);
    EXPECT_EQ(w.g.CurPos, -21);
}

// A game finished on each board goes to that board's files; the 6 x 10's stay as they were.
TEST_F(BoardsTest, EachBoardKeepsItsOwnScoresAndRegister) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (*choice.board == kStandardBoard) {
            continue;
        }
        SCOPED_TRACE(choice.name);
        choose(*choice.board);
        const Solutions& s = Solutions::shared(*choice.board);
        start();
        w.run([&] { w.game.Counter_Timer(); });
        w.tk.inputs.push_back("たろう");
        fixTiling(s, s.tilingCount() - 1);
        EXPECT_EQ(w.g.InGame, 0);
        const std::string name = choice.name;
        const std::string scores = test::readAll(w.dir.path() / ("VUXA_" + name + ".log"));
        EXPECT_EQ(scores.size(), 39u) << "one score line";
        EXPECT_EQ(scores.substr(20, 5), "    1");
        const std::string records = test::readAll(w.dir.path() / ("PATERN_" + name + ".log"));
        // The record in the board's position codes, as its tilings write it.
        EXPECT_EQ(records, s.record(s.tilingCount() - 1) + "\r\n");
        EXPECT_EQ(s.find(records.substr(0, kRecordTextLength)), s.tilingCount() - 1);
        EXPECT_FALSE(std::filesystem::exists(w.dir.path() / "VUXA.log"));
        EXPECT_FALSE(std::filesystem::exists(w.dir.path() / "PATERN.log") &&
                     !test::readAll(w.dir.path() / "PATERN.log").empty());
    }
    // The viewer shows the chosen board's register.
    w.run([&] { w.form.menuPatern_Click(); });
    w.run([&] { w.form.ComPatern_Click(); });
    const Solutions& s8 = Solutions::shared(kBoard8x8);
    const Placements shown = s8.placements(s8.tilingCount() - 1);
    for (int p = 0; p < kPieceCount; ++p) {
        EXPECT_EQ(w.g.Placement.code(p), shown.code(p));
    }
}

TEST_F(BoardsTest, TheLeftOutCentreTakesNoPiece) {
    choose(kBoard8x8);
    start();
    // The X with its centre on cell 27, one of the four left out.
    w.run([&] {
        w.game.putInCursor(4, static_cast<std::int16_t>(kBoard8x8.code(2, 2)), 0);
        w.form.comFix_Click();
    });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap);
    EXPECT_EQ(w.f.LabelMsg.message(), Text(msg::kBlockedArea)) << "not a piece: the hole";
    EXPECT_EQ(w.g.CurPiece, 4);
    // A click on a left-out cell picks nothing up.
    w.run([&] { w.form.imageBase_Click(27); });
    EXPECT_EQ(w.g.CurPiece, 4);
}

TEST_F(BoardsTest, CountAndHintFollowTheBoard) {
    w.run([&] { w.form.menuCount_Click(); });
    choose(kBoard3x20);
    start();
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(8).text());
    w.run([&] { w.form.menuHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kFirstHintGiven);
    w.run([&] { w.form.comFix_Click(); });
    EXPECT_EQ(w.g.CurPiece, -1) << "the hint's piece fits where it is shown";
    EXPECT_GE(Solutions::shared(kBoard3x20).count(fixedPieces(w.game)), 1);
}

// Every level on every board: the given pieces leave exactly one tiling of that board.
TEST_F(BoardsTest, PuzzlesOnEveryBoardHaveOneCompletion) {
    for (const BoardChoice& choice : kBoardChoices) {
        SCOPED_TRACE(choice.name);
        choose(*choice.board);
        const Solutions& s = Solutions::shared(*choice.board);
        for (const PuzzleChoice level :
             {PuzzleChoice::Easy, PuzzleChoice::Medium, PuzzleChoice::Hard}) {
            for (int draw = 0; draw < 4; ++draw) {
                w.tk.randoms.push_back(0.1 + 0.2 * draw);
                w.tk.randoms.push_back(0.3 * draw);
                if (w.g.InGame != 0) {
                    w.tk.answers.push_back(Answer::Yes);
                }
                w.run([&] { w.form.menuPuzzle_Click(level); });
                ASSERT_EQ(w.g.InGame, 1);
                EXPECT_EQ(w.game.board(), *choice.board);
                EXPECT_EQ(s.count(fixedPieces(w.game)), 1);
            }
        }
    }
    // Today's puzzle is the 6 x 10's, whichever board was chosen.
    w.tk.answers.push_back(Answer::Yes);
    w.run([&] { w.form.menuPuzzle_Click(PuzzleChoice::Today); });
    EXPECT_EQ(w.game.board(), kStandardBoard);
    EXPECT_EQ(w.g.InGame, 1);
    EXPECT_EQ(Solutions::shared().count(fixedPieces(w.game)), 1);
}

TEST_F(BoardsTest, TheBoardIsStoredOnceChosen) {
    const std::string key = std::string(kSettingsApp) + "/" + kSettingsSection + "/Board";
    struct Row {
        std::optional<std::string> stored;
        const Board* choose;  // none: the menu is not used
        const Board* read;
        std::optional<std::string> written;
    };
    const Row rows[] = {
        {std::nullopt, nullptr, &kStandardBoard, std::nullopt},
        {std::nullopt, &kStandardBoard, &kStandardBoard, "6x10"},
        {std::nullopt, &kBoard4x15, &kStandardBoard, "4x15"},
        {"8x8", nullptr, &kBoard8x8, "8x8"},
        {"3x20", &kBoard5x12, &kBoard3x20, "5x12"},
        {"9x9", nullptr, &kStandardBoard, "6x10"},
        {"5X12", nullptr, &kStandardBoard, "6x10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored.value_or("(none)"));
        test::World v;
        if (row.stored) {
            v.tk.settings[key] = *row.stored;
        }
        v.load();
        EXPECT_EQ(v.game.board(), *row.read);
        if (row.choose != nullptr) {
            v.form.menuBoard_Click(*row.choose);
        }
        v.tk.answers.push_back(Answer::Yes);
        v.form.ComEnd_Click();
        const bool written =
            std::find(v.tk.written.begin(), v.tk.written.end(), "Board") != v.tk.written.end();
        EXPECT_EQ(written ? std::optional(v.tk.settings[key]) : std::nullopt, row.written);
    }
    // A stored practice game is played on the 6 x 10 whatever board was stored.
    test::World v;
    v.tk.settings[key] = "5x12";
    v.tk.settings["VUXA/Startup/Game"] = "1";
    v.load();
    EXPECT_EQ(v.game.board(), kStandardBoard);
}

// A board of any form (a library shape, a region drawn turned, one in several parts) is played
// as the five are: its frame, its records in the folder of such boards, count, hint and
// puzzles from its own tilings, and its code stored as the board played.
TEST_F(BoardsTest, AnyRegionOfSixtyCellsIsPlayedWithItsOwnRecords) {
    const Board cross = libraryBoard(libraryShapes()[15]);
    const Board twoParts = libraryBoard(libraryShapes()[8]);
    // A board of this test's own, kept only by the half turn.
    const Board drawn = regionIdentity(*regionFromRows(
        {".#########.", "###########", "####.######", "######.####", "###########", ".#########."},
        nullptr));
    for (const Board& shape : {drawn, cross, twoParts}) {
        const std::string code = regionCode(shape);
        SCOPED_TRACE(code);
        // Drawn turned a quarter: the same board.
        w.run([&] { w.form.playBoard(regionImage(shape, 5), "わたしの盤"); });
        ASSERT_EQ(w.game.board(), shape);
        // A library shape is named by the library; another by the name it was played under.
        EXPECT_EQ(w.form.boardTitle(), libraryShapeOf(shape) != nullptr ? "" : "わたしの盤");
        int free = 0;
        for (int k = 0; k < kMaxBoardCells; ++k) {
            const bool onBoard = k < shape.cellCount() && !shape.isBlocked(k);
            EXPECT_EQ(w.f.ImageBase[k].Tag, onBoard ? kFreeTag : kBlockedTag) << k;
            free += onBoard ? 1 : 0;
        }
        EXPECT_EQ(free, 60);

        const Solutions& s = Solutions::shared(shape);
        ASSERT_GT(s.tilingCount(), 0);
        start();
        // The first place lies on free cells: a fix there is taken.
        w.run([&] { w.form.comFix_Click(); });
        EXPECT_EQ(fixedPieces(w.game).size(), 1u) << w.f.LabelMsg.text();
        w.tk.answers.push_back(Answer::Yes);
        start();
        w.run([&] { w.game.Counter_Timer(); });
        w.tk.inputs.push_back("はなこ");
        fixTiling(s, s.tilingCount() - 1);
        EXPECT_EQ(w.g.InGame, 0);
        const std::filesystem::path folder = w.dir.path() / "BOARDS";
        const std::string scores = test::readAll(folder / ("VUXA_" + code + ".log"));
        EXPECT_EQ(scores.size(), 39u) << "one score line";
        EXPECT_EQ(test::readAll(folder / ("PATERN_" + code + ".log")),
                  s.record(s.tilingCount() - 1) + "\r\n");
        EXPECT_FALSE(std::filesystem::exists(w.dir.path() / "VUXA.log"));

        // Puzzles of each level have one completion on it, and a hint agrees with its tilings.
        for (const PuzzleChoice level :
             {PuzzleChoice::Easy, PuzzleChoice::Medium, PuzzleChoice::Hard}) {
            w.tk.randoms.push_back(0.3);
            w.tk.randoms.push_back(0.6);
            w.run([&] { w.form.menuPuzzle_Click(level); });
            ASSERT_EQ(w.g.InGame, 1);
            EXPECT_EQ(w.game.board(), shape);
            EXPECT_EQ(s.count(fixedPieces(w.game)), 1);
            w.tk.answers.push_back(Answer::Yes);
            w.run([&] { w.form.menuHint_Click(); });
            EXPECT_EQ(s.count(fixedPieces(w.game)), 1);
            w.tk.answers.push_back(Answer::Yes);
        }
        w.tk.answers.clear();
        w.tk.answers.push_back(Answer::Yes);
        w.run([&] { w.form.menuPatern_Click(); });
    }

    // Stored by its code; a code that no longer reads is the 6 x 10.
    const std::string key = std::string(kSettingsApp) + "/" + kSettingsSection + "/Board";
    w.tk.answers.push_back(Answer::Yes);
    w.form.ComEnd_Click();
    EXPECT_EQ(w.tk.settings[key], regionCode(twoParts));
    test::World v;
    v.tk.settings[key] = regionCode(cross);
    v.load();
    EXPECT_EQ(v.game.board(), cross);
    test::World broken;
    std::string bad = regionCode(cross);
    bad[3] = bad[3] == 'Z' ? 'Y' : 'Z';
    broken.tk.settings[key] = bad;
    broken.load();
    EXPECT_EQ(broken.game.board(), kStandardBoard);
    // A region of another size is not played.
    w.run([&] { w.form.playBoard(Board(7, 9), "x"); });
    EXPECT_EQ(w.game.board(), twoParts);
}

}  // namespace
}  // namespace vuxa
