#include <gtest/gtest.h>

#include "core/board_library.h"
#include "solutions/puzzle_code.h"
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
    // A code typed into the input box, the restart question answered Yes when a game runs.
    void open(const std::string& code) {
        yesIfAsked();
        w.tk.inputs.push_back(code);
        run([&] { w.form.menuOpenCode_Click(); });
    }
    // The code of pieces at their cells, wherever their boxes lie.
    static std::string codeOf(const Board& board, const std::vector<PlacedPiece>& pieces) {
        std::vector<GivenPiece> given;
        for (const PlacedPiece& p : pieces) {
            for (int code = -3 * board.columns(); code < board.cellCount(); ++code) {
                for (std::int16_t dir = 0; dir < kOrientationCount; ++dir) {
                    if (board.pieceCells(sharedTables(), p.piece, dir, code) == p.cells &&
                        board.codeColumn(code) >= -2 &&
                        board.codeColumn(code) <= board.columns() - 3) {
                        given.push_back({static_cast<std::int16_t>(p.piece),
                                         static_cast<std::int16_t>(code), dir});
                        code = board.cellCount();
                        break;
                    }
                }
            }
        }
        EXPECT_EQ(given.size(), pieces.size());
        return puzzleCode(board, given);
    }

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

// A puzzle's code copied and opened again gives the same puzzle, of the same board, as a shared
// puzzle: the mode label names it so, and it is no date's puzzle.
TEST_F(PuzzleMenuTest, ACopiedCodeOpensTheSamePuzzle) {
    const Board noCorners = libraryBoard(libraryShapes()[4]);
    const std::pair<const Board*, PuzzleChoice> rows[] = {
        {&noCorners, PuzzleChoice::Easy},      {&kStandardBoard, PuzzleChoice::Today},
        {&kStandardBoard, PuzzleChoice::Hard}, {&kBoard5x12, PuzzleChoice::Easy},
        {&kBoard8x8, PuzzleChoice::Medium},    {&kBoard3x20, PuzzleChoice::Hard},
    };
    for (const auto& [board, choice] : rows) {
        SCOPED_TRACE(boardKey(*board));
        yesIfAsked();
        run([&] { w.form.menuBoard_Click(*board); });
        yesIfAsked();
        choose(choice);
        ASSERT_EQ(w.game.board(), *board);
        const std::vector<std::int16_t> puzzleTags = tags();
        const std::uint16_t given = w.game.puzzle().given;
        // Copied in the middle of the game: the given pieces, not the player's.
        const std::int16_t piece = w.g.CurPiece;
        const Placements places = Solutions::shared(*board).placements(
            *Solutions::shared(*board).anyAgreeing(fixedPieces(w.game)));
        run([&] {
            w.game.putInCursor(piece, places.code(piece), places.orientation(piece));
            w.form.comFix_Click();
        });
        run([&] { w.form.menuCopyCode_Click(); });
        ASSERT_EQ(w.tk.copied.size(), 1u);
        const std::string code = w.tk.copied.back();
        w.tk.copied.clear();
        EXPECT_EQ(w.f.LabelMsg.text(), "問題のコードをコピーしました：" + code);
        const PuzzleCodeRead read = readPuzzleCode(code);
        ASSERT_TRUE(read.puzzle);
        EXPECT_EQ(read.puzzle->board, *board);

        // Opened from a plain game on another board.
        run([&] { w.form.menuBoard_Click(*board == kBoard5x12 ? kBoard4x15 : kBoard5x12); });
        w.start();
        w.tk.boxes.clear();
        w.tk.randoms.push_back(0.0);
        open(code);
        ASSERT_EQ(w.tk.prompts.size(), 1u);
        EXPECT_EQ(w.tk.prompts[0].prompt, msg::kCodePrompt);
        EXPECT_EQ(w.tk.prompts[0].title, msg::kCodeTitle);
        EXPECT_EQ(w.tk.prompts[0].maxBytes, 0u);
        w.tk.prompts.clear();
        ASSERT_EQ(w.tk.boxes.size(), 1u) << "the restart question";
        EXPECT_EQ(w.game.board(), *board);
        EXPECT_EQ(w.g.InGame, 1);
        EXPECT_EQ(tags(), puzzleTags);
        EXPECT_EQ(w.game.puzzle().given, given);
        EXPECT_EQ(w.game.puzzle().date, 0);
        EXPECT_EQ(w.f.Label1.Caption.text(), "共有の問題");
        EXPECT_EQ(w.f.LabelMsg.text(),
                  Text(msg::kPuzzleStart).arg(w.game.puzzle().toPlace()).text())
            << "one completion, as the puzzle had";
        EXPECT_EQ(w.records.patterns.file(), w.dir.path() / Records::registerFileName(*board));
        EXPECT_TRUE(w.tk.copied.empty());
    }
    // Outside a puzzle there is nothing to copy.
    yesIfAsked();
    w.start();
    run([&] { w.form.menuCopyCode_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoPuzzleToCopy);
    EXPECT_TRUE(w.tk.copied.empty());
}

// A code that gives no puzzle is refused with why, and the game goes on as it was: nothing asked,
// nothing on the board changed. A cancelled box says nothing.
TEST_F(PuzzleMenuTest, ACodeThatGivesNoPuzzleChangesNothing) {
    const Solutions& solutions = Solutions::shared();
    const std::string good =
        puzzleCode(kStandardBoard, givenPlacements(solutions, dailyPuzzle(solutions, 20270101)));
    std::string wrongCheck = good;
    wrongCheck.back() = wrongCheck.back() == '0' ? '1' : '0';
    std::string unknownBoard = "9" + good.substr(1, good.size() - 2);
    unknownBoard += codeCheckDigit(unknownBoard);
    // The X with its top on cell 1 walls cell 0 in.
    const std::string walledIn =
        codeOf(kStandardBoard, {{4, CellSet{1} << 1 | CellSet{1} << 10 | CellSet{1} << 11 |
                                        CellSet{1} << 12 | CellSet{1} << 21}});
    const std::pair<std::string, const char*> rows[] = {
        {"hello", msg::kCodeUnreadable},
        {wrongCheck, msg::kCodeUnreadable},
        {unknownBoard, msg::kCodeUnknownBoard},
        {walledIn, msg::kCodeNoCompletion},
    };
    w.start();
    w.fixAsExample(6);
    for (const auto& [code, why] : rows) {
        SCOPED_TRACE(code);
        const GameState state = w.g;
        const std::vector<std::int16_t> before = tags();
        w.tk.boxes.clear();
        w.tk.inputs.push_back(code);
        run([&] { w.form.menuOpenCode_Click(); });
        EXPECT_EQ(w.f.LabelMsg.text(), why);
        EXPECT_TRUE(w.tk.boxes.empty()) << "no restart question";
        EXPECT_EQ(w.g, state);
        EXPECT_EQ(tags(), before);
        EXPECT_FALSE(w.game.puzzle().active());
    }
    const std::uint32_t writes = w.f.LabelMsg.writes();
    run([&] { w.form.menuOpenCode_Click(); });  // the box cancelled
    EXPECT_EQ(w.f.LabelMsg.writes(), writes);
    EXPECT_EQ(w.g.InGame, 1);
    // A No to the restart question keeps the game too.
    w.tk.inputs.push_back(good);
    w.tk.answers.push_back(Answer::No);
    const std::vector<std::int16_t> before = tags();
    run([&] { w.form.menuOpenCode_Click(); });
    EXPECT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(tags(), before);
    EXPECT_FALSE(w.game.puzzle().active());
}

// Given pieces that leave several completions are played all the same, the line saying how many;
// the finished puzzle is registered like any other and not scored, nor kept as a date's best.
TEST_F(PuzzleMenuTest, ASharedPuzzleWithSeveralCompletionsIsPlayedAndRegistered) {
    const Solutions& solutions = Solutions::shared();
    const Puzzle today = dailyPuzzle(solutions, 20270101);
    std::vector<PlacedPiece> two = givenPlacedPieces(solutions, today);
    two.resize(2);
    const int completions = solutions.count(two);
    ASSERT_GT(completions, 1);
    w.tk.randoms.push_back(0.0);
    open(codeOf(kStandardBoard, two));
    ASSERT_TRUE(w.game.puzzle().active());
    EXPECT_EQ(w.game.puzzle().toPlace(), 10);
    EXPECT_EQ(w.f.LabelMsg.text(),
              "この問題の完成形は " + std::to_string(completions) + " 通りです");
    for (int s = 0; s < 30; ++s) {
        run([&] { w.form.Counter_Timer(); });
    }
    finish();
    EXPECT_TRUE(w.tk.prompts.size() == 1u) << "the code's box only, no name box";
    EXPECT_EQ(test::readAll(w.dir.path() / kScoreFileName), "");
    EXPECT_EQ(daily(), "");
    EXPECT_EQ(test::readAll(w.records.patterns.file()).size(), 51u) << "one record registered";
    EXPECT_EQ(w.tk.registerChanges, 1);
    // Today's puzzle opened from its code is a shared puzzle: it solves nothing for today.
    run([&] { w.form.menuCopyResult_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kTodayNotSolved);
    open(codeOf(kStandardBoard, givenPlacedPieces(solutions, today)));
    finish();
    run([&] { w.form.menuCopyResult_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kTodayNotSolved);
    EXPECT_TRUE(w.tk.copied.empty());
}

// Today's result as a line for a chat: the date's best without a hint, from this run or the
// file another copy keeps; a hinted time only without one; nothing before it is solved or on the
// next day.
TEST_F(PuzzleMenuTest, TodaysResultIsALineForAChat) {
    run([&] { w.form.menuCopyResult_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), "今日の問題はまだ解いていません");
    EXPECT_TRUE(w.tk.copied.empty());

    choose(PuzzleChoice::Today);
    run([&] { w.form.menuHint_Click(); });
    for (int s = 0; s < 200; ++s) {
        run([&] { w.form.Counter_Timer(); });
    }
    finish();
    run([&] { w.form.menuCopyResult_Click(); });
    ASSERT_EQ(w.tk.copied.size(), 1u);
    EXPECT_EQ(w.tk.copied.back(), "VUXA_Quintet 今日の問題 2027-01-01 3分20秒 ヒントあり");
    EXPECT_EQ(w.f.LabelMsg.text(),
              "今日の結果をコピーしました：VUXA_Quintet 今日の問題 2027-01-01 3分20秒 ヒントあり");

    // Without a hint, slower: that is the result. A quicker one with a hint does not replace it.
    choose(PuzzleChoice::Today);
    for (int s = 0; s < 263; ++s) {
        run([&] { w.form.Counter_Timer(); });
    }
    finish();
    choose(PuzzleChoice::Today);
    run([&] { w.form.menuHint_Click(); });
    finish();
    run([&] { w.form.menuCopyResult_Click(); });
    EXPECT_EQ(w.tk.copied.back(), "VUXA_Quintet 今日の問題 2027-01-01 4分23秒 ヒントなし");

    // Another copy of the game did better today; a time under a minute has no minutes.
    test::writeAll(w.dir.path() / kDailyFileName, "20270101 9\r\n");
    run([&] { w.form.menuCopyResult_Click(); });
    EXPECT_EQ(w.tk.copied.back(), "VUXA_Quintet 今日の問題 2027-01-01 9秒 ヒントなし");

    w.tk.clock = {2027, 1, 2, 0, 1};
    w.tk.copied.clear();
    run([&] { w.form.menuCopyResult_Click(); });
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kTodayNotSolved);
    EXPECT_TRUE(w.tk.copied.empty());
    // Solved on an earlier run of the game: the file says so.
    test::writeAll(w.dir.path() / kDailyFileName, "20270101 9\r\n20270102 60\r\n");
    run([&] { w.form.menuCopyResult_Click(); });
    EXPECT_EQ(w.tk.copied.back(), "VUXA_Quintet 今日の問題 2027-01-02 1分0秒 ヒントなし");
}

}  // namespace
}  // namespace vuxa
