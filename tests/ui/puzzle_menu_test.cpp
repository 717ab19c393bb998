#include <gtest/gtest.h>

#include "solutions/puzzles.h"
#include "tests/support/files.h"
#include "tests/support/fixture.h"
#include "ui/hints.h"

namespace vuxa {
namespace {

// The menu "問題" through the front, as the window runs it: each handler, then afterEvent.
class PuzzleMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.tk.clock = {2027, 1, 1, 9, 30};
        w.load();
    }

    template <typename Step>
    void run(Step step) {
        w.run(step);
    }
    void choose(PuzzleChoice choice, double high = 0.25, double low = 0.5) {
        w.tk.randoms.push_back(high);
        w.tk.randoms.push_back(low);
        w.tk.randoms.push_back(0.0);  // the first piece in the cursor
        run([&] { w.form.menuPuzzle_Click(choice); });
    }
    // Fixes the puzzle's missing pieces where its one tiling has them.
    void finish() {
        const Solutions& solutions = Solutions::shared();
        const std::vector<PlacedPiece> given = fixedPieces(w.game);
        const int tiling = *solutions.anyAgreeing(given);
        const Placements places = solutions.placements(tiling);
        for (int p = 0; p < kPieceCount; ++p) {
            if (!w.game.puzzle().isGiven(p)) {
                run([&] {
                    w.game.putInCursor(static_cast<std::int16_t>(p), places.code(p),
                                       places.orientation(p));
                    w.form.comFix_Click();
                });
            }
        }
        ASSERT_EQ(w.g.InGame, 0);
    }
    std::vector<std::int16_t> tags() const {
        std::vector<std::int16_t> out;
        for (const BoardCell& cell : test::boardCells(w.game)) {
            out.push_back(cell.Tag);
        }
        return out;
    }
    // The Yes to the restart question, when a game runs to ask it.
    void yesIfAsked() {
        if (w.g.InGame != 0) {
            w.tk.answers.push_back(Answer::Yes);
        }
    }
    std::string daily() const { return test::readAll(w.dir.path() / kDailyFileName); }

    test::World w;
};

TEST_F(PuzzleMenuTest, TodaysPuzzleIsTheDatesPuzzle) {
    choose(PuzzleChoice::Today);
    const Solutions& solutions = Solutions::shared();
    const Puzzle want = dailyPuzzle(solutions, 20270101);
    EXPECT_EQ(w.game.puzzle().date, 20270101);
    EXPECT_EQ(w.f.LabelMsg.text(), "問題：残り 7 個のピースで完成させてください");
    std::vector<std::int16_t> wantTags(kBoardCells, kFreeTag);
    for (const PlacedPiece& piece : givenPlacedPieces(solutions, want)) {
        for (int k = 0; k < kBoardCells; ++k) {
            if ((piece.cells >> k & 1U) != 0) {
                wantTags[k] = static_cast<std::int16_t>(piece.piece);
            }
        }
    }
    EXPECT_EQ(tags(), wantTags);
    EXPECT_EQ(solutions.count(fixedPieces(w.game)), 1);

    // Another program on the same date sets the same; the next day another.
    test::World other;
    other.tk.clock = {2027, 1, 1, 23, 59};
    other.load();
    other.form.menuPuzzle_Click(PuzzleChoice::Today);
    EXPECT_EQ(other.game.form().ImageBase, w.f.ImageBase);
    w.tk.clock = {2027, 1, 2, 0, 0};
    choose(PuzzleChoice::Today);
    EXPECT_EQ(w.game.puzzle().date, 20270102);
    EXPECT_NE(tags(), wantTags);
}

TEST_F(PuzzleMenuTest, LevelsLeaveTheirNumberOfPiecesAndOneSolution) {
    const std::pair<PuzzleChoice, int> rows[] = {
        {PuzzleChoice::Easy, 5}, {PuzzleChoice::Medium, 7}, {PuzzleChoice::Hard, 9}};
    for (const auto& [choice, toPlace] : rows) {
        SCOPED_TRACE(toPlace);
        for (const double r : {0.0, 0.3, 0.999}) {
            choose(choice, r, 1 - r);
            if (choice == PuzzleChoice::Hard) {
                EXPECT_GE(w.game.puzzle().toPlace(), toPlace);
            } else {
                EXPECT_EQ(w.game.puzzle().toPlace(), toPlace);
            }
            EXPECT_EQ(w.game.puzzle().date, 0);
            EXPECT_EQ(Solutions::shared().count(fixedPieces(w.game)), 1);
            EXPECT_FALSE(w.game.puzzle().isGiven(w.g.CurPiece)) << "the cursor holds one to place";
        }
    }
}

// The mode label reads the puzzle's kind while it is played and after it is finished, until the
// next start gives the kind's name again; the practice kind's name while practice is chosen.
TEST_F(PuzzleMenuTest, TheModeLabelReadsThePuzzlesKind) {
    const std::pair<PuzzleChoice, const char*> rows[] = {
        {PuzzleChoice::Today, "今日の問題"},
        {PuzzleChoice::Easy, "初級の問題"},
        {PuzzleChoice::Medium, "中級の問題"},
        {PuzzleChoice::Hard, "上級の問題"},
    };
    for (const auto& [choice, caption] : rows) {
        SCOPED_TRACE(caption);
        yesIfAsked();
        choose(choice);
        ASSERT_TRUE(w.game.puzzle().active());
        EXPECT_EQ(w.f.Label1.Caption.text(), caption);
        EXPECT_EQ(w.f.Label1.ForeColor, kRed);
        EXPECT_TRUE(w.f.Label1.Visible);
    }
    finish();
    EXPECT_EQ(w.f.Label1.Caption.text(), "上級の問題") << "the finished puzzle still shows";
    // Practice chosen under a puzzle names practice, and the normal kind the puzzle again.
    choose(PuzzleChoice::Easy);
    run([&] { w.form.menuOmake_Click(); });
    EXPECT_EQ(w.f.Label1.Caption.text(), "VUXA_Omake");
    run([&] { w.form.menuNormal_Click(); });
    EXPECT_EQ(w.f.Label1.Caption.text(), "初級の問題");
    yesIfAsked();
    w.start();
    EXPECT_FALSE(w.game.puzzle().active());
    EXPECT_EQ(w.f.Label1.Caption.text(), "VUXA_Quintet");

    choose(PuzzleChoice::Today);
    run([&] { w.form.menuOmake_Click(); });
    yesIfAsked();
    w.start();
    EXPECT_EQ(w.g.activeMode(), 1);
    EXPECT_EQ(w.f.Label1.Caption.text(), "VUXA_Omake");

    // The viewer ends the puzzle: its kind goes with it.
    run([&] { w.form.menuNormal_Click(); });
    choose(PuzzleChoice::Medium);
    yesIfAsked();
    run([&] { w.form.menuPatern_Click(); });
    ASSERT_EQ(w.g.InGame, 0);
    EXPECT_EQ(w.f.Label1.Caption.text(), "VUXA_Quintet");
}

// A puzzle is never scored: its first hint says what it costs there, the date's best time.
TEST_F(PuzzleMenuTest, AHintInAPuzzleSaysWhatItCosts) {
    for (const PuzzleChoice choice : {PuzzleChoice::Today, PuzzleChoice::Easy}) {
        yesIfAsked();
        choose(choice);
        run([&] { w.form.menuHint_Click(); });
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kFirstHintInPuzzle);
        EXPECT_EQ(w.f.LabelMsg.text(),
                  "ヒント：このピースをこの場所に置けば完成できます（ヒントを使った問題は記録に残り"
                  "ません）");
        run([&] { w.form.comFix_Click(); });
        run([&] { w.form.menuHint_Click(); });
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kHintGiven);
    }
    // A plain game's first hint still speaks of the score.
    yesIfAsked();
    w.start();
    run([&] { w.form.menuHint_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kFirstHintGiven);
}

// Today's puzzle from another board, while a game runs there: one question, whose Yes starts the
// puzzle on the 6 x 10; its No leaves the game.
TEST_F(PuzzleMenuTest, TodayFromAnotherBoardAsksOnceAndStartsThePuzzle) {
    run([&] { w.form.menuBoard_Click(kBoard5x12); });
    w.start();
    w.tk.answers.push_back(Answer::No);
    choose(PuzzleChoice::Today);
    EXPECT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(w.game.board(), kBoard5x12);
    EXPECT_FALSE(w.game.puzzle().active());
    EXPECT_EQ(w.f.Label1.Caption.text(), "VUXA_Quintet");

    w.tk.boxes.clear();
    w.tk.answers.push_back(Answer::Yes);
    choose(PuzzleChoice::Today);
    ASSERT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(w.tk.boxes[0].text, msg::kRestartQuestion);
    EXPECT_EQ(w.game.board(), kStandardBoard);
    EXPECT_EQ(w.g.InGame, 1);
    EXPECT_EQ(w.game.puzzle().date, 20270101);
    EXPECT_EQ(w.f.Label1.Caption.text(), "今日の問題");
    EXPECT_EQ(Solutions::shared().count(fixedPieces(w.game)), 1);
    // The 6 x 10's files take the puzzle.
    EXPECT_EQ(w.records.patterns.file().filename(), kRegisterFileName);
}

TEST_F(PuzzleMenuTest, CountKeepsTheStartMessageThenCounts) {
    run([&] { w.form.menuCount_Click(); });
    choose(PuzzleChoice::Today);
    EXPECT_EQ(w.f.LabelMsg.text(), "問題：残り 7 個のピースで完成させてください");
    // A given piece stays, and the refusal is not written over by the count.
    int givenCell = 0;
    while (!w.game.puzzle().isGiven(w.f.ImageBase[givenCell].Tag)) {
        ++givenCell;
    }
    run([&] { w.form.imageBase_Click(static_cast<std::int16_t>(givenCell)); });
    EXPECT_EQ(w.f.LabelMsg.text(), "問題のピースは外せません");
    // A hint is a piece of the one solution; the count says one remains.
    run([&] { w.form.menuHint_Click(); });
    run([&] { w.form.comFix_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), countMessage(1).text());
}

TEST_F(PuzzleMenuTest, FinishingTodaysPuzzleKeepsItsBest) {
    choose(PuzzleChoice::Today);
    for (int s = 0; s < 40; ++s) {
        run([&] { w.form.Counter_Timer(); });
    }
    finish();
    EXPECT_EQ(w.f.LabelMsg.text(), "今日の問題：40 秒、最高記録です！");
    EXPECT_EQ(daily(), "20270101 40\r\n");
    EXPECT_TRUE(w.tk.prompts.empty());
    EXPECT_EQ(test::readAll(w.dir.path() / kScoreFileName), "");
    EXPECT_EQ(w.tk.registerChanges, 1);

    // A hint makes the next one unranked; the one after that counts again.
    choose(PuzzleChoice::Today);
    run([&] { w.form.menuHint_Click(); });
    finish();
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kHintedPuzzleNotKept);
    EXPECT_EQ(daily(), "20270101 40\r\n");

    choose(PuzzleChoice::Today);
    finish();
    EXPECT_EQ(w.f.LabelMsg.text(), "今日の問題：0 秒、最高記録です！");
    EXPECT_EQ(daily(), "20270101 0\r\n");
}

}  // namespace
}  // namespace vuxa
