#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "tests/support/core_world.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

// Pieces given from the example tiling: F, N, I, P and X (the top rows).
constexpr std::array<int, 5> kGiven{0, 3, 6, 2, 4};

class PuzzleGameTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }

    PuzzleSetup setup(int date = 0) const {
        return test::puzzleOf(w.tables, test::kExample, {kGiven.begin(), kGiven.end()}, date);
    }

    bool start(const PuzzleSetup& s, double random = 0.0) {
        w.tk.randoms.push_back(random);
        return w.game.startPuzzle(s);
    }

    static bool given(int piece) {
        return std::find(kGiven.begin(), kGiven.end(), piece) != kGiven.end();
    }

    test::CoreWorld w;
};

TEST_F(PuzzleGameTest, StartFixesTheGivenPiecesInTheirOwnLook) {
    for (const std::int16_t style : {0, 1}) {
        SCOPED_TRACE(style);
        w.load(0, style);
        ASSERT_TRUE(start(setup(20270101)));
        EXPECT_EQ(w.g.InGame, 1);
        EXPECT_TRUE(w.f.Counter.Enabled);
        EXPECT_EQ(w.f.TextSucor.Text.text(), "");
        EXPECT_EQ(w.f.LabelMsg.text(), "問題：残り 7 個のピースで完成させてください");
        EXPECT_EQ(w.game.puzzle().date, 20270101);
        for (int k = 0; k < kBoardCells; ++k) {
            const int letter = static_cast<int>(
                std::find(kPieceLetters.begin(), kPieceLetters.end(),
                          test::kExample[k / 10][k % 10]) -
                kPieceLetters.begin());
            if (given(letter)) {
                EXPECT_EQ(w.f.ImageBase[k].Tag, letter) << k;
                EXPECT_EQ(w.f.ImageBase[k].picture.kind, PictureKind::Given) << k;
            } else {
                EXPECT_EQ(w.f.ImageBase[k].Tag, kFreeTag) << k;
                EXPECT_EQ(w.f.ImageBase[k].picture.kind,
                          style == 1 ? PictureKind::Normal : PictureKind::Gray);
            }
        }
        const auto places = test::placementsOf(w.tables, test::kExample);
        for (int p = 0; p < kPieceCount; ++p) {
            EXPECT_EQ(w.f.ImageGaid[p].Visible, !given(p)) << p;
            if (given(p)) {
                EXPECT_EQ(w.g.Placement.code(p), places[p].code);
                EXPECT_EQ(w.g.Placement.orientation(p), places[p].dir);
            }
        }
        // A style change keeps the look of the given pieces.
        if (style == 0) {
            w.game.menuadlt_Click();
        } else {
            w.game.menuchild_Click();
        }
        EXPECT_EQ(w.f.ImageBase[0].picture.kind, PictureKind::Given);
        w.tk.answers.push_back(Answer::Yes);  // the next round restarts a running game
    }
}

TEST_F(PuzzleGameTest, TheFirstPieceIsOneToPlace) {
    // Seven to place: U L V Y Z W T. The draw picks among them as a start picks among twelve.
    const std::array<std::pair<double, int>, 3> rows{{{0.0, 1}, {0.5, 8}, {0.99, 11}}};
    for (const auto& [random, piece] : rows) {
        w.tk.answers.push_back(Answer::Yes);
        ASSERT_TRUE(start(setup(), random));
        EXPECT_EQ(w.g.CurPiece, piece) << random;
        EXPECT_EQ(w.g.CurPos, 13);
        EXPECT_EQ(w.cursorCells().size(), 5u);
    }
}

TEST_F(PuzzleGameTest, APuzzleIsANormalGameWhateverTheMode) {
    w.load(1, 0);
    ASSERT_TRUE(start(setup()));
    EXPECT_EQ(w.g.GameMode, 0);
    EXPECT_EQ(w.g.activeMode(), 0);
    EXPECT_TRUE(w.f.menuNormal.Checked);
    EXPECT_EQ(w.f.Label1.Caption.text(), msg::kNormalCaption);
}

TEST_F(PuzzleGameTest, GivenPiecesStayOwnPiecesComeOff) {
    ASSERT_TRUE(start(setup()));
    const auto places = test::placementsOf(w.tables, test::kExample);
    w.fix(7, places[7].code, places[7].dir);  // L
    const GameState before = w.g;
    const auto cells = w.f.ImageBase;
    const auto guides = w.f.ImageGaid;
    w.game.imageBase_Click(0);  // F, given
    EXPECT_EQ(w.f.LabelMsg.text(), "問題のピースは外せません");
    EXPECT_EQ(w.g, before);
    EXPECT_EQ(w.f.ImageBase, cells);
    EXPECT_EQ(w.f.ImageGaid, guides);

    w.game.imageBase_Click(51);  // L, the player's
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    EXPECT_EQ(w.g.CurPiece, 7);
    EXPECT_EQ(w.f.ImageBase[51].Tag, kFreeTag);
    EXPECT_TRUE(w.f.ImageGaid[7].Visible);
}

TEST_F(PuzzleGameTest, CompletionEndsItAsANormalGame) {
    ASSERT_TRUE(start(setup(20270101)));
    test::fixTheRest(w.game, test::kExample, setup());
    EXPECT_EQ(w.g.InGame, 0);
    EXPECT_FALSE(w.f.Counter.Enabled);
    ASSERT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(w.tk.boxes[0].text, msg::kCompleted);
    EXPECT_EQ(w.ends.completed, 1);
    EXPECT_TRUE(w.game.puzzle().active()) << "the end handler still learns it was a puzzle";
    EXPECT_EQ(w.game.puzzle().date, 20270101);
}

TEST_F(PuzzleGameTest, StartAfterwardsIsAPlainGame) {
    ASSERT_TRUE(start(setup()));
    w.tk.answers.push_back(Answer::Yes);
    w.tk.randoms.push_back(0.0);
    w.game.ComStart_Click();
    EXPECT_FALSE(w.game.puzzle().active());
    EXPECT_EQ(w.g.CurPiece, 0) << "a given piece of the last puzzle may be drawn again";
    for (const auto& cell : test::boardCells(w.game)) {
        EXPECT_EQ(cell.Tag, kFreeTag);
        EXPECT_EQ(cell.picture.kind, PictureKind::Gray);
    }
    for (const auto& guide : w.f.ImageGaid) {
        EXPECT_TRUE(guide.Visible);
    }
    const auto places = test::placementsOf(w.tables, test::kExample);
    w.fix(0, places[0].code, places[0].dir);
    w.game.imageBase_Click(0);
    EXPECT_EQ(w.g.CurPiece, 0) << "F comes off again";
}

TEST_F(PuzzleGameTest, RestartQuestionAnsweredNoKeepsTheGame) {
    w.tk.randoms.push_back(0.0);
    w.game.ComStart_Click();
    w.fix(6, -16, 0);
    w.tk.answers.push_back(Answer::No);
    EXPECT_FALSE(start(setup()));
    ASSERT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(w.tk.boxes[0].text, msg::kRestartQuestion);
    EXPECT_FALSE(w.game.puzzle().active());
    EXPECT_EQ(w.f.ImageBase[4].Tag, 6);
    EXPECT_EQ(w.f.ImageBase[0].Tag, kFreeTag);
}

TEST_F(PuzzleGameTest, SetupsThatDoNotFitAreRefused) {
    struct Row {
        const char* what;
        std::vector<GivenPiece> given;
    };
    const PuzzleSetup good = setup();
    std::vector<GivenPiece> all;
    const auto places = test::placementsOf(w.tables, test::kExample);
    for (int p = 0; p < kPieceCount; ++p) {
        all.push_back({static_cast<std::int16_t>(p), static_cast<std::int16_t>(places[p].code),
                       static_cast<std::int16_t>(places[p].dir)});
    }
    const std::vector<Row> rows{
        {"none given", {}},
        {"all given", all},
        {"a piece twice", {good.given[0], good.given[0]}},
        {"overlapping", {good.given[3], {6, -15, 0}}},  // P at 9, I over 5 to 9
        {"off the board", {{6, 36, 0}}},
        {"no such piece", {{12, 13, 0}}},
        {"no such orientation", {{6, -16, 8}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(start(PuzzleSetup{row.given, 0}));
        EXPECT_EQ(w.g.InGame, 0);
        EXPECT_FALSE(w.game.puzzle().active());
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kStartHint);
    }
}

}  // namespace
}  // namespace vuxa
