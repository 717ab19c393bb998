// The history through the front, as the window runs each handler: every way a game ends writes
// its line, of every kind of game, with its time, hints and undos.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/history.h"
#include "solutions/puzzle_code.h"
#include "solutions/puzzles.h"
#include "tests/support/files.h"
#include "tests/support/fixture.h"
#include "tests/support/practice_tiling.h"
#include "ui/hints.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;

class HistoryTest : public ::testing::Test {
public:
    void SetUp() override {
        w.tk.clock = {2027, 1, 3, 9, 5};
        w.load();
    }

    std::string history() const { return test::readAll(w.dir.path() / kHistoryFileName); }
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            w.run([&] { w.form.Counter_Timer(); });
        }
    }
    void fix() {
        w.run([&] { w.form.comFix_Click(); });
    }
    // The piece a hint names, fixed where it shows it.
    void hintAndFix() {
        w.run([&] { w.form.menuHint_Click(); });
        fix();
    }
    void yesIfAsked() {
        if (w.g.InGame != 0) {
            w.tk.answers.push_back(Answer::Yes);
        }
    }
    void puzzle(PuzzleChoice choice) {
        yesIfAsked();
        w.tk.randoms.push_back(0.25);
        w.tk.randoms.push_back(0.5);
        w.tk.randoms.push_back(0.0);
        w.run([&] { w.form.menuPuzzle_Click(choice); });
    }
    void start() {
        yesIfAsked();
        w.start();
    }

    test::World w;
};

struct GameCase {
    const char* name;
    std::function<void(HistoryTest&)>
        play;  // from the start of the game to the step before its end
    std::function<void(HistoryTest&)> end;
    std::string line;  // what HISTORY.log holds then; empty: nothing
};

TEST_F(HistoryTest, EveryEndOfEveryKindWritesItsLine) {
    const std::function<void(HistoryTest&)> normal = [](HistoryTest& t) {
        t.start();
        t.seconds(3);
        t.fix();
        t.seconds(4);
    };
    const std::vector<GameCase> cases = {
        {"completed, with an undo",
         [](HistoryTest& t) {
             t.start();
             t.seconds(2);
             t.w.fixAsExample(t.w.g.CurPiece);
             t.w.run([&] { t.w.form.menuUndo_Click(); });
             t.w.run([&] { t.w.form.menuRedo_Click(); });
         },
         [](HistoryTest& t) {
             t.w.tk.inputs.push_back("");  // no name for the score
             for (int p = 0; p < kPieceCount; ++p) {
                 if (t.w.f.ImageGaid[p].Visible) {
                     t.w.fixAsExample(p);
                 }
             }
             ASSERT_EQ(t.w.g.InGame, 0);
         },
         "6x10 normal 2 0 1 completed"},
        {"a new start", normal, [](HistoryTest& t) { t.start(); }, "6x10 normal 7 0 0 new-start"},
        {"the viewer", normal,
         [](HistoryTest& t) {
             t.w.tk.answers.push_back(Answer::Yes);
             t.w.run([&] { t.w.form.menuPatern_Click(); });
         },
         "6x10 normal 7 0 0 viewer"},
        {"a board chosen", normal,
         [](HistoryTest& t) {
             t.w.tk.answers.push_back(Answer::Yes);
             t.w.run([&] { t.w.form.menuBoard_Click(kBoard5x12); });
         },
         "6x10 normal 7 0 0 board"},
        {"practice chosen from another board",
         [](HistoryTest& t) {
             t.w.run([&] { t.w.form.menuBoard_Click(kBoard4x15); });
             t.start();
             t.fix();
         },
         [](HistoryTest& t) {
             t.w.tk.answers.push_back(Answer::Yes);
             t.w.run([&] { t.w.form.menuOmake_Click(); });
         },
         "4x15 normal 0 0 0 board"},
        {"the end command", normal,
         [](HistoryTest& t) {
             t.w.tk.answers.push_back(Answer::Yes);
             t.w.run([&] { t.w.form.ComEnd_Click(); });
         },
         "6x10 normal 7 0 0 end"},
        {"a practice game",
         [](HistoryTest& t) {
             t.w.run([&] { t.w.form.menuOmake_Click(); });
             t.start();
             t.w.run([&] { t.w.form.imageGaid_Click(6); });  // a target of its own
             t.seconds(5);
             const auto p = test::tileWithP(t.w.tables, 6).front();
             t.w.run([&] { t.w.fix(kPracticePiece, p.code, p.dir); });
             ASSERT_EQ(t.w.g.PracticeCount, 1);
         },
         [](HistoryTest& t) { t.start(); }, "6x10 practice 5 0 0 new-start"},
        {"today's puzzle, hinted",
         [](HistoryTest& t) {
             t.puzzle(PuzzleChoice::Today);
             t.hintAndFix();
             t.seconds(1);
         },
         [](HistoryTest& t) { t.start(); }, "6x10 daily 1 1 0 new-start"},
        {"a level's puzzle on another board",
         [](HistoryTest& t) {
             t.w.run([&] { t.w.form.menuBoard_Click(kBoard3x20); });
             t.puzzle(PuzzleChoice::Easy);
             t.hintAndFix();
             t.hintAndFix();
         },
         [](HistoryTest& t) { t.puzzle(PuzzleChoice::Hard); }, "3x20 level 0 2 0 new-start"},
        {"a shared puzzle, a piece named and then placed: two hints",
         [](HistoryTest& t) {
             const Solutions& solutions = Solutions::shared();
             t.yesIfAsked();
             t.w.tk.inputs.push_back(puzzleCode(
                 kStandardBoard, givenPlacements(solutions, dailyPuzzle(solutions, 20270103))));
             t.w.tk.randoms.push_back(0.0);
             t.w.run([&] { t.w.form.menuOpenCode_Click(); });
             ASSERT_TRUE(t.w.game.puzzle().active());
             t.w.run([&] { t.w.form.menuNameHint_Click(); });
             t.hintAndFix();
             t.seconds(2);
         },
         [](HistoryTest& t) { t.start(); }, "6x10 shared 2 2 0 new-start"},
        {"no piece fixed: no line",
         [](HistoryTest& t) {
             t.start();
             t.seconds(9);
         },
         [](HistoryTest& t) { t.start(); }, ""},
        {"a puzzle's given pieces are not fixed by the player",
         [](HistoryTest& t) { t.puzzle(PuzzleChoice::Medium); },
         [](HistoryTest& t) {
             t.w.tk.answers.push_back(Answer::Yes);
             t.w.run([&] { t.w.form.menuPatern_Click(); });
         },
         ""},
        {"a No keeps the game: no line", normal,
         [](HistoryTest& t) {
             t.w.tk.answers.push_back(Answer::No);
             t.w.run([&] { t.w.form.menuPatern_Click(); });
             t.w.tk.answers.push_back(Answer::No);
             t.w.run([&] { t.w.form.ComEnd_Click(); });
             t.w.tk.answers.push_back(Answer::No);
             t.w.run([&] { t.w.form.menuBoard_Click(kBoard8x8); });
         },
         ""},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(w.dir.path() / kHistoryFileName);
        c.play(*this);
        // Nothing is written while the game runs.
        EXPECT_EQ(history(), "");
        c.end(*this);
        EXPECT_EQ(history(), c.line.empty() ? "" : "2027-01-03T09:05 " + c.line + "\r\n");
        // Whatever came of it, start afresh on the 6 x 10's normal game, nothing running.
        if (w.g.InGame != 0) {
            w.tk.answers.push_back(Answer::Yes);
        }
        w.run([&] { w.form.menuBoard_Click(kStandardBoard); });
        w.run([&] { w.form.menuNormal_Click(); });
        fs::remove(w.dir.path() / kHistoryFileName);
        w.tk.answers.clear();
    }
}

// The start-up neither reads nor makes the history: it is read when the statistics open.
TEST_F(HistoryTest, TheLoadLeavesTheHistoryAloneTheMenuOpensTheStatistics) {
    EXPECT_FALSE(fs::exists(w.dir.path() / kHistoryFileName));
    w.run([&] { w.form.menuStatistics_Click(); });
    ASSERT_FALSE(w.tk.shown.empty());
    EXPECT_EQ(w.tk.shown.back(), Window::Statistics);
    EXPECT_FALSE(fs::exists(w.dir.path() / kHistoryFileName));
}

}  // namespace
}  // namespace vuxa
