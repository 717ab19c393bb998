#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "tests/support/core_world.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }

    void start(double random = 0.0) {
        w.tk.randoms.push_back(random);
        w.game.ComStart_Click();
    }
    // The Yes to the restart question, when a game runs to ask it.
    void yesIfAsked() {
        if (w.g.InGame != 0) {
            w.tk.answers.push_back(Answer::Yes);
        }
    }

    test::CoreWorld w;
};

TEST_F(GameFlowTest, StartPutsARandomPieceAtThirteen) {
    start(0.99);
    EXPECT_EQ(w.g.CurPiece, 11);
    EXPECT_EQ(w.g.CurPos, 13);
    EXPECT_EQ(w.g.CurDir, 0);
    EXPECT_EQ(w.g.InGame, 1);
    EXPECT_TRUE(w.f.Counter.Enabled);
    EXPECT_EQ(w.f.TextSucor.Text.text(), "");
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    EXPECT_EQ(w.tk.reseeds, 1);
    EXPECT_TRUE(w.tk.boxes.empty()) << "no question without a running game";
    EXPECT_FALSE(w.f.ComPatern.Visible);
    EXPECT_TRUE(w.f.Label1.Visible);
    for (const auto& cell : test::boardCells(w.game)) {
        EXPECT_EQ(cell.Tag, -1);
        EXPECT_TRUE(cell.Visible);
    }
    start(0.0);
    ASSERT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(w.tk.boxes[0].text, msg::kRestartQuestion);
    EXPECT_EQ(w.tk.boxes[0].title, std::optional<std::string>(msg::kRestartTitle));
    EXPECT_EQ(w.tk.boxes[0].buttons, Buttons::YesNo);
    EXPECT_EQ(w.g.CurPiece, 0);
}

// On every board, each piece as a start gives it and as the guide gives it lies where a fix
// takes it at once: on the board's own cells, none left out (the 8 x 8's centre).
TEST_F(GameFlowTest, EveryFirstPlaceFixesAtOnce) {
    for (const BoardChoice& choice : kBoardChoices) {
        SCOPED_TRACE(choice.name);
        const Board& board = *choice.board;
        yesIfAsked();
        ASSERT_TRUE(w.game.chooseBoard(board));
        for (int p = 0; p < kPieceCount; ++p) {
            SCOPED_TRACE(kPieceLetters[p]);
            yesIfAsked();
            start((p + 0.5) / kPieceCount);
            ASSERT_EQ(w.g.CurPiece, p);
            EXPECT_EQ(w.g.CurPos, *board.firstPlace(w.tables, p, 0));
            w.game.comFix_Click();
            EXPECT_EQ(w.g.CurPiece, -1) << w.f.LabelMsg.text();
            EXPECT_EQ(w.g.Placement.code(p), *board.firstPlace(w.tables, p, 0));
            // The guide's piece, once the one fixed is taken off again.
            w.game.imageBase_Click(static_cast<std::int16_t>(
                board.pieceCells(w.tables, p, 0, w.g.Placement.code(p))->first()));
            const int other = (p + 5) % kPieceCount;
            w.game.imageGaid_Click(static_cast<std::int16_t>(other));
            ASSERT_EQ(w.g.CurPiece, other);
            w.game.comFix_Click();
            EXPECT_EQ(w.g.CurPiece, -1) << kPieceLetters[other] << ": " << w.f.LabelMsg.text();
        }
    }
}

// The first place only keeps clear of the cells the board leaves out: it may lie over a fixed
// piece, as the 6 x 10's 13 always could, and the fix then says so.
TEST_F(GameFlowTest, TheFirstPlaceMayLieOverFixedPieces) {
    for (const Board* board : {&kStandardBoard, &kBoard8x8}) {
        SCOPED_TRACE(boardName(*board));
        yesIfAsked();
        ASSERT_TRUE(w.game.chooseBoard(*board));
        yesIfAsked();
        start(4.5 / kPieceCount);  // the X
        ASSERT_EQ(w.g.CurPiece, 4);
        const int xAt = w.g.CurPos;
        w.game.comFix_Click();
        ASSERT_EQ(w.g.CurPiece, -1);
        w.game.imageGaid_Click(0);  // the F, whose first place meets the X
        EXPECT_EQ(w.g.CurPos, *board->firstPlace(w.tables, 0, 0));
        EXPECT_EQ(w.g.CurPos, xAt);
        w.game.comFix_Click();
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap);
        EXPECT_EQ(w.g.CurPiece, 0);
    }
}

TEST_F(GameFlowTest, RestartAnsweredNoChangesNothing) {
    start(0.5);
    w.fix(6, -16, 0);
    w.game.Counter_Timer();
    w.tk.answers.push_back(Answer::No);
    start(0.0);
    EXPECT_EQ(w.f.ImageBase[4].Tag, 6);
    EXPECT_EQ(w.g.ElapsedSec, 1);
    EXPECT_TRUE(w.f.Counter.Enabled);
    EXPECT_EQ(w.g.CurPiece, -1);
}

TEST_F(GameFlowTest, FixRefusalsChangeNothing) {
    w.game.comFix_Click();
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNotInGame);
    start(0.5);  // I
    w.fix(6, -16, 0);
    EXPECT_EQ(w.f.ImageBase[4].Tag, 6);
    EXPECT_FALSE(w.f.ImageGaid[6].Visible);
    EXPECT_EQ(w.g.CurPiece, -1);
    EXPECT_EQ(w.g.Placement.code(6), -16);
    w.game.comFix_Click();
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoPiece);

    // F overlapping one cell of the I: nothing is fixed, not even in part.
    const auto before = w.f.ImageBase;
    w.fix(0, -13, 0);  // covers 5, 14, 15, 16, 26: 5 is the I's
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap);
    for (int k = 0; k < kBoardCells; ++k) {
        EXPECT_EQ(w.f.ImageBase[k].Tag, before[k].Tag);
    }
    EXPECT_EQ(w.g.CurPiece, 0);
    EXPECT_TRUE(w.f.ImageGaid[0].Visible);
}

TEST_F(GameFlowTest, GuideChoiceAndPickUp) {
    start(0.0);
    w.game.imageGaid_Click(7);
    EXPECT_EQ(w.g.CurPiece, 7);
    EXPECT_EQ(w.g.CurPos, 13);
    w.fix(7, 30, 0);
    w.game.imageGaid_Click(7);  // hidden now
    EXPECT_EQ(w.g.CurPiece, -1);
    w.game.imageBase_Click(0);  // free cell
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    EXPECT_EQ(w.g.CurPiece, -1);

    w.game.ComMove1_Click(1);  // leaves an old placement for the pick-up to overwrite
    w.game.imageBase_Click(52);
    EXPECT_EQ(w.g.CurPiece, 7);
    EXPECT_EQ(w.g.CurPos, 30);
    EXPECT_EQ(w.g.OldPos, 30);
    EXPECT_EQ(w.cursorCells(), (std::vector<int>{41, 51, 52, 53, 54}));
    EXPECT_TRUE(w.f.ImageGaid[7].Visible);
    for (const auto& cell : test::boardCells(w.game)) {
        EXPECT_EQ(cell.Tag, -1) << "exactly the piece's cells are freed";
    }
    w.game.comFix_Click();
    EXPECT_EQ(w.f.ImageBase[41].Tag, 7) << "fixed again unchanged";
}

TEST_F(GameFlowTest, CellLooksFollowThePlayStyle) {
    start(0.5);
    w.fix(6, -16, 0);
    EXPECT_EQ(w.f.ImageBase[4].picture.kind, PictureKind::Normal);
    EXPECT_EQ(w.f.ImageBase[0].picture.kind, PictureKind::Gray);
    EXPECT_EQ(w.f.ImagePic.kind, PictureKind::Normal);
    w.game.menuadlt_Click();
    EXPECT_EQ(w.f.ImageBase[4].picture.kind, PictureKind::Mask);
    EXPECT_EQ(w.f.ImageBase[0].picture.kind, PictureKind::Normal);
    EXPECT_EQ(w.f.ImagePic, w.f.ImagePhot);
    EXPECT_TRUE(w.f.menuadlt.Checked);
    EXPECT_FALSE(w.f.menuchild.Checked);
    EXPECT_EQ(w.f.ImageBase[4].Tag, 6) << "a style never changes a tag";
    w.game.menuchild_Click();
    EXPECT_EQ(w.f.ImageBase[4].picture.kind, PictureKind::Normal);
    EXPECT_TRUE(w.f.menuchild.Checked);
}

// The clock counts on past the hour (a wrap to 1 would rank an hour and a second first) and
// stops at the longest time a score line holds.
TEST_F(GameFlowTest, ClockTexts) {
    const std::pair<int, const char*> cases[] = {
        {1, " 1秒"},
        {5, " 5秒"},
        {59, " 59秒"},
        {60, " 1分 0秒"},
        {75, " 1分 15秒"},
        {3599, " 59分 59秒"},
        {3600, " 60分 0秒"},
        {3601, " 60分 1秒"},
        {kMaxElapsedSec, " 166分 39秒"},
        {kMaxElapsedSec + 1, " 166分 39秒"},
    };
    start(0.0);
    int ticks = 0;
    for (const auto& [n, text] : cases) {
        while (ticks < n) {
            w.game.Counter_Timer();
            ++ticks;
        }
        EXPECT_EQ(w.f.TextSucor.Text.text(), text) << n;
        EXPECT_EQ(w.g.ElapsedSec, std::min(n, int{kMaxElapsedSec})) << n;
    }
    EXPECT_TRUE(w.f.Counter.Enabled) << "the game goes on at the longest time";
}

// Every start of the clock begins a whole second, also of a clock that is running.
TEST_F(GameFlowTest, ClockStartsCountEvenWhileRunning) {
    start(0.0);
    const std::uint32_t first = w.f.Counter.generation;
    w.game.Counter_Timer();
    w.tk.answers.push_back(Answer::No);
    start(0.0);
    EXPECT_EQ(w.f.Counter.generation, first) << "a restart answered No keeps the clock";
    w.tk.answers.push_back(Answer::Yes);
    start(0.0);
    EXPECT_TRUE(w.f.Counter.Enabled);
    EXPECT_EQ(w.f.Counter.generation, first + 1);
    EXPECT_EQ(w.g.ElapsedSec, 0);

    w.game.menuOmake_Click();
    w.tk.answers.push_back(Answer::Yes);
    start(0.0);
    EXPECT_EQ(w.f.Counter.generation, first + 2);
    w.game.imageGaid_Click(1);  // a new practice game on another target
    EXPECT_EQ(w.g.TargetNo, 1);
    EXPECT_EQ(w.f.Counter.generation, first + 3);
}

// The menu may switch the mode under a running game; the game goes on as it was started.
TEST_F(GameFlowTest, ModeSwitchedDuringANormalGame) {
    start(0.0);
    w.fix(6, -16, 0);
    w.game.menuOmake_Click();
    EXPECT_EQ(w.f.Label1.Caption.text(), "VUXA_Omake");
    w.game.imageBase_Click(4);
    EXPECT_EQ(w.g.CurPiece, 6) << "the normal pick-up still works";
    w.game.comFix_Click();
    EXPECT_EQ(w.f.ImageBase[4].Tag, 6) << "a normal fix, not a practice count";
    w.game.imageGaid_Click(2);
    EXPECT_EQ(w.g.CurPiece, 2);
    EXPECT_EQ(w.f.ImageBase[0].Tag, -1) << "no practice board";
}

}  // namespace
}  // namespace vuxa
