#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/fixture.h"
#include "ui/hints.h"

namespace vuxa {
namespace {

// The menu "ヒント" through the front, as the window runs it: each handler, then afterEvent.
class HintsTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }

    template <typename Step>
    void run(Step step) {
        w.run(step);
    }
    void start() { w.start(); }
    void fix(int piece) { w.fixAsExample(piece); }
    int agreeing() { return Solutions::shared().count(fixedPieces(w.game)); }

    test::World w;
};

TEST_F(HintsTest, CountAfterStartFixAndPickUp) {
    run([&] { w.form.menuCount_Click(); });
    EXPECT_TRUE(w.f.menuCount.Checked);
    start();
    EXPECT_EQ(w.f.LabelMsg.text(), "この配置から完成できる解：9356 通り");
    fix(6);  // the I along the top of the example tiling
    const int afterI = agreeing();
    EXPECT_GT(afterI, 1);
    EXPECT_LT(afterI, 9356);
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(afterI).text());
    fix(0);
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(agreeing()).text());
    EXPECT_LT(agreeing(), afterI);
    // Commands that clear the line without a message of their own leave the count standing.
    run([&] { w.form.imageGaid_Click(1); });
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(agreeing()).text());
    run([&] { w.form.ComMove1_Click(3); });
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(agreeing()).text());
    run([&] { w.form.ComMove2_Click(0); });
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(agreeing()).text());
    for (int up = 0; up < 4; ++up) {
        run([&] { w.form.ComMove1_Click(0); });
    }
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kCannotMove) << "a refusal is not covered by the count";
    run([&] { w.form.imageBase_Click(0); });  // the F picked up again
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(afterI).text());

    // A refusal stays: a second I over the first changes nothing and says why.
    const auto places = test::placementsOf(w.tables, test::kExample);
    run([&] {
        w.game.putInCursor(6, places[6].code, places[6].dir);
        w.form.comFix_Click();
    });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap);

    // A piece where no tiling has it.
    run([&] { w.form.imageBase_Click(5); });  // the I back into the cursor
    // The X centred on cell 11 walls cell 0 in.
    std::int16_t corner = -22;
    while (test::cellsOf(w.tables, 4, 0, corner) != std::set<int>{1, 10, 11, 12, 21}) {
        ASSERT_LT(++corner, 38);
    }
    run([&] {
        w.game.putInCursor(4, corner, 0);
        w.form.comFix_Click();
    });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoCompletion);
}

// Ticked in the middle of a game, the count shows at once for the board as it stands; taken
// off, its line goes with it (another message stays).
TEST_F(HintsTest, CountTickedDuringAGameShowsAtOnce) {
    start();
    fix(6);
    fix(0);
    run([&] { w.form.imageGaid_Click(1); });
    ASSERT_EQ(w.f.LabelMsg.text(), "");
    run([&] { w.form.menuCount_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(agreeing()).text());
    run([&] { w.form.menuCount_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), "");

    for (int up = 0; up < 4; ++up) {
        run([&] { w.form.ComMove1_Click(0); });
    }
    ASSERT_EQ(w.f.LabelMsg.text(), msg::kCannotMove);
    run([&] { w.form.menuCount_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(agreeing()).text());
    w.game.setMessage(msg::kCannotMove);
    run([&] { w.form.menuCount_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kCannotMove);

    // Outside a game, or in practice, there is nothing to count.
    test::World v;
    v.load();
    v.run([&] { v.form.menuCount_Click(); });
    EXPECT_EQ(v.f.LabelMsg.text(), msg::kStartHint);
    v.run([&] { v.form.menuCount_Click(); });
    v.run([&] { v.form.menuOmake_Click(); });
    v.start();
    v.run([&] { v.form.menuCount_Click(); });
    EXPECT_EQ(v.f.LabelMsg.text(), "");
}

// The board complete, the line under the completion box tells no count of completions (the
// last piece's own "1 通り" was for the board before it).
TEST_F(HintsTest, NoCountUnderTheCompletionBox) {
    run([&] { w.form.menuCount_Click(); });
    start();
    test::fixTilingBut(w.game, test::kExample, 11);
    w.form.afterEvent();
    const auto places = test::placementsOf(w.tables, test::kExample);
    run([&] { w.game.putInCursor(11, places[11].code, places[11].dir); });
    ASSERT_EQ(w.f.LabelMsg.text(), countMessage(1).text());
    std::vector<std::string> underBoxes;
    w.tk.onBox = [&](const auto&) { underBoxes.push_back(w.f.LabelMsg.text()); };
    w.tk.inputs.push_back("たろう");
    run([&] { w.form.comFix_Click(); });
    ASSERT_EQ(w.g.InGame, 0);
    ASSERT_FALSE(underBoxes.empty());
    EXPECT_EQ(w.tk.boxes.front().text, msg::kCompleted);
    EXPECT_EQ(underBoxes.front(), "");
    EXPECT_EQ(w.f.LabelMsg.text(), "") << "nor after it";
}

TEST_F(HintsTest, CountOffLeavesTheMessagesAsTheyWere) {
    start();
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    fix(6);
    EXPECT_EQ(w.f.LabelMsg.text(), "");
}

TEST_F(HintsTest, HintPutsAPieceOfAnAgreeingTilingInTheCursor) {
    run([&] { w.form.menuHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNotInGame);
    start();
    fix(6);
    fix(0);
    run([&] { w.form.menuHint_Click(); });
    ASSERT_GE(w.g.CurPiece, 0);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kFirstHintGiven) << "the first hint says what it costs";
    const std::vector<int> cells = w.cursorCells();
    ASSERT_EQ(cells.size(), 5u);
    int firstFree = 0;
    while (w.f.ImageBase[firstFree].Tag != -1) {
        ++firstFree;
    }
    EXPECT_NE(std::find(cells.begin(), cells.end(), firstFree), cells.end())
        << "the hinted piece covers the first free cell";
    const int before = agreeing();
    run([&] { w.form.comFix_Click(); });
    EXPECT_GT(agreeing(), 0) << "the hinted piece belongs to an agreeing tiling";
    EXPECT_LE(agreeing(), before);
    run([&] { w.form.menuHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kHintGiven) << "later hints say only what they are";

    // Nothing agrees: nothing moves.
    run([&] { w.form.imageBase_Click(cells[0]); });
    run([&] {
        w.game.putInCursor(4, 20, 0);  // an X against the left edge
        w.form.comFix_Click();
    });
    ASSERT_EQ(agreeing(), 0);
    const GameState was = w.g;
    run([&] { w.form.menuHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoCompletion);
    EXPECT_EQ(w.g, was);
}

TEST_F(HintsTest, NoHintInPractice) {
    run([&] { w.form.menuOmake_Click(); });
    w.tk.randoms.push_back(0.0);
    run([&] { w.form.ComStart_Click(); });
    run([&] { w.form.menuHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoHintInPractice);
}

TEST_F(HintsTest, AHintedGameIsNotRankedButRegistered) {
    start();
    run([&] { w.form.menuHint_Click(); });
    run([&] { w.form.comFix_Click(); });  // the hinted piece, wherever it lies
    // Finish by hints alone: each names a piece of a tiling that agrees.
    for (int n = 0; n < kPieceCount && w.g.InGame == 1; ++n) {
        run([&] { w.form.menuHint_Click(); });
        run([&] { w.form.comFix_Click(); });
    }
    ASSERT_EQ(w.g.InGame, 0);
    EXPECT_TRUE(w.tk.prompts.empty()) << "no name prompt";
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kHintedNotRanked);
    EXPECT_EQ(test::readAll(w.records.scores.file()), "");
    EXPECT_EQ(test::readAll(w.records.patterns.file()).size(), 51u) << "one record registered";
    EXPECT_EQ(w.tk.registerChanges, 1) << "an open collection reads the register again";

    // The next game is ranked again.
    w.tk.answers.clear();
    start();
    test::fixTilingBut(w.game, test::kExample, -1);
    w.form.afterEvent();
    EXPECT_EQ(w.tk.prompts.size(), 1u);
}

TEST_F(HintsTest, CountSettingIsReadAndStoredOnlyOnceUsed) {
    w.form.ComEnd_Click();
    w.tk.answers.push_back(Answer::Yes);
    w.form.ComEnd_Click();
    EXPECT_EQ(w.tk.settings.count("VUXA/Startup/Count"), 0u) << "unused: no new setting";

    w.form.menuCount_Click();
    w.tk.answers.push_back(Answer::Yes);
    w.form.ComEnd_Click();
    EXPECT_EQ(w.tk.settings["VUXA/Startup/Count"], "1");

    test::World again;
    again.tk.settings = w.tk.settings;
    again.load();
    EXPECT_TRUE(again.game.countShown());
    EXPECT_TRUE(again.f.menuCount.Checked);
    again.form.menuCount_Click();
    again.tk.answers.push_back(Answer::Yes);
    again.form.ComEnd_Click();
    EXPECT_EQ(again.tk.settings["VUXA/Startup/Count"], "0") << "turned off, and kept so";
}

// The first free cell, in reading order (row by row from the top, each from the left).
int firstFreeCell(const test::World& w) {
    int k = 0;
    while (k < w.game.board().cellCount() && w.f.ImageBase[k].Tag != kFreeTag) {
        ++k;
    }
    return k;
}

std::string letter(int piece) {
    return std::string(1, kPieceLetters[static_cast<std::size_t>(piece)]);
}

// "ピースの名前を教える" names the piece "ピースを１つ教える" then places, on every board and
// whatever lies fixed: the piece that covers the first free cell in a tiling that agrees. It marks
// that piece's guide picture alone and moves nothing; the mark goes with the next fix.
TEST_F(HintsTest, TheNamedPieceIsThePieceTheHintPlaces) {
    const struct {
        const Board* board;
        int tiling;
        std::vector<int> fixed;  // pieces fixed where that tiling has them
    } rows[] = {
        {&kStandardBoard, 0, {}},
        {&kStandardBoard, 4321, {6, 0, 3}},
        {&kStandardBoard, 9355, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}},
        {&kBoard5x12, 17, {1, 2}},
        {&kBoard4x15, 1000, {4}},
        {&kBoard3x20, 5, {0, 1, 2, 3, 4}},
        {&kBoard8x8, 300, {4, 6, 11}},
        {&kBoard8x8, 519, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(boardName(*row.board)) + " " + std::to_string(row.tiling));
        w.tk.answers.push_back(Answer::Yes);
        run([&] { w.form.menuBoard_Click(*row.board); });
        w.tk.answers.push_back(Answer::Yes);
        start();
        const Solutions& solutions = Solutions::shared(*row.board);
        ASSERT_LT(row.tiling, solutions.tilingCount());
        const Placements places = solutions.placements(row.tiling);
        for (const int p : row.fixed) {
            run([&] {
                w.game.putInCursor(static_cast<std::int16_t>(p), places.code(p),
                                   places.orientation(p));
                w.form.comFix_Click();
            });
        }
        // Something in the cursor that is not the hint's, to see that nothing moves.
        const GameState before = w.g;
        const MainForm form = w.f;
        run([&] { w.form.menuNameHint_Click(); });
        const int named = w.game.namedPiece();
        ASSERT_GE(named, 0);
        EXPECT_EQ(w.f.LabelMsg.text(),
                  Text(msg::kFirstPieceNamed).arg(Text::verbatim(letter(named))).text());
        EXPECT_EQ(w.g, before) << "nothing moved";
        EXPECT_EQ(w.f.ImageBase, form.ImageBase);
        EXPECT_EQ(w.f.PicturePeace, form.PicturePeace);
        for (int p = 0; p < kPieceCount; ++p) {
            EXPECT_EQ(w.f.ImageGaid[p].Marked, p == named) << p;
            EXPECT_EQ(w.f.ImageGaid[p].Visible, form.ImageGaid[p].Visible) << p;
        }
        EXPECT_TRUE(w.game.hintUsed());

        const int first = firstFreeCell(w);
        run([&] { w.form.menuHint_Click(); });
        EXPECT_EQ(w.g.CurPiece, named) << "the piece placed is the piece named";
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kHintGiven) << "a hint was used already";
        const std::vector<int> cells = w.cursorCells();
        EXPECT_NE(std::find(cells.begin(), cells.end(), first), cells.end())
            << "it covers the first free cell";
        run([&] { w.form.comFix_Click(); });
        EXPECT_GT(solutions.count(fixedPieces(w.game)), 0) << "in a tiling that agrees";
        EXPECT_EQ(w.game.namedPiece(), -1) << "the mark goes with the fix";
        // The next name is a later hint's: it says only what it is.
        if (w.g.InGame == 1) {
            run([&] { w.form.menuNameHint_Click(); });
            EXPECT_EQ(
                w.f.LabelMsg.text(),
                Text(msg::kPieceNamed).arg(Text::verbatim(letter(w.game.namedPiece()))).text());
        }
    }
}

// The mark goes when the board's pieces change by any road: a pick-up, an undo, a start, the
// viewer. In a puzzle the first name says what a hint costs there; outside a game, in practice
// or where nothing agrees, it refuses as the other hint does and marks nothing.
TEST_F(HintsTest, TheNamedPiecesMarkGoesWithThePositionItWasFor) {
    run([&] { w.form.menuNameHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNotInGame);
    start();
    fix(6);
    run([&] { w.form.menuNameHint_Click(); });
    ASSERT_GE(w.game.namedPiece(), 0);
    run([&] { w.form.menuUndo_Click(); });
    EXPECT_EQ(w.game.namedPiece(), -1) << "undone";
    run([&] { w.form.menuRedo_Click(); });
    run([&] { w.form.menuNameHint_Click(); });
    ASSERT_GE(w.game.namedPiece(), 0);
    ASSERT_EQ(w.f.ImageBase[4].Tag, 6);
    run([&] { w.form.imageBase_Click(4); });  // the I picked up again
    EXPECT_EQ(w.game.namedPiece(), -1) << "picked up";
    run([&] { w.form.menuNameHint_Click(); });
    start();
    EXPECT_EQ(w.game.namedPiece(), -1) << "started again";
    run([&] { w.form.menuNameHint_Click(); });
    run([&] { w.form.menuPatern_Click(); });
    ASSERT_EQ(w.g.InGame, 0);
    EXPECT_EQ(w.game.namedPiece(), -1) << "the viewer";

    // Nothing agrees: nothing named. The X centred on cell 11 walls cell 0 in.
    start();
    std::int16_t corner = -22;
    while (test::cellsOf(w.tables, 4, 0, corner) != std::set<int>{1, 10, 11, 12, 21}) {
        ASSERT_LT(++corner, 38);
    }
    run([&] {
        w.game.putInCursor(4, corner, 0);
        w.form.comFix_Click();
    });
    run([&] { w.form.menuNameHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoCompletion);
    EXPECT_EQ(w.game.namedPiece(), -1);
    EXPECT_FALSE(w.game.hintUsed());

    w.tk.randoms.push_back(0.25);
    w.tk.randoms.push_back(0.5);
    w.tk.randoms.push_back(0.0);
    run([&] { w.form.menuPuzzle_Click(PuzzleChoice::Easy); });
    run([&] { w.form.menuNameHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), Text(msg::kFirstPieceNamedInPuzzle)
                                       .arg(Text::verbatim(letter(w.game.namedPiece())))
                                       .text());
    EXPECT_EQ(w.f.LabelMsg.text(), "ヒント：左上の空きには " + letter(w.game.namedPiece()) +
                                       " が入ります（ヒントを使った問題は記録に残りません）");

    run([&] { w.form.menuOmake_Click(); });
    w.tk.randoms.push_back(0.0);
    run([&] { w.form.ComStart_Click(); });
    run([&] { w.form.menuNameHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoHintInPractice);
    EXPECT_EQ(w.game.namedPiece(), -1);
}

// A name alone makes the game unranked, as a placed hint does; the tiling is still registered.
TEST_F(HintsTest, AGameWithANamedPieceIsNotRanked) {
    start();
    run([&] { w.form.menuNameHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(),
              "ヒント：左上の空きには " + letter(w.game.namedPiece()) +
                  " が入ります（ヒントを使ったゲームはスコアに記録されません）");
    test::fixTilingBut(w.game, test::kExample, -1);
    w.form.afterEvent();
    ASSERT_EQ(w.g.InGame, 0);
    EXPECT_TRUE(w.tk.prompts.empty()) << "no name prompt";
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kHintedNotRanked);
    EXPECT_EQ(test::readAll(w.records.scores.file()), "");
    EXPECT_EQ(test::readAll(w.records.patterns.file()).size(), 51u);
}

}  // namespace
}  // namespace vuxa
