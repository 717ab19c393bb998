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

}  // namespace
}  // namespace vuxa
