/*
 * Drives the game through its own commands and checks that starting, ending or leaving a game
 * empties both the undo and the redo steps. A table names the ways to do so; for each one the loop
 * loads a new game, prepares a history in normal play or practice, runs the command and looks at
 * what remains. Answers and random numbers are queued in the fake toolkit before the command that
 * uses them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/core_world.h"
#include "tests/support/practice_tiling.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }

    void yesAndRandom() {
        w.tk.answers.push_back(Answer::Yes);
        w.tk.randoms.push_back(0.0);
    }
    // A normal game with a step to take back and one to do again.
    void normalWithHistory() {
        // Two pieces are fixed and one is taken back, which leaves one step in each direction.
        w.tk.randoms.push_back(0.0);
        w.game.ComStart_Click();
        const auto places = test::placementsOf(w.tables, test::kExample);
        w.fix(6, places[6].code, places[6].dir);
        w.fix(0, places[0].code, places[0].dir);
        w.game.menuUndo_Click();
    }
    // The same in practice, on target 6.
    void practiceWithHistory() {
        w.game.menuOmake_Click();
        w.tk.randoms.push_back(0.0);
        w.game.ComStart_Click();
        // The target must be chosen before any piece is fixed, since choosing one starts practice
        // afresh and empties the history.
        w.game.imageGaid_Click(6);
        const auto ps = test::tileWithP(w.tables, 6);
        // Two of the outline's four pieces, so practice is still unfinished when the case runs.
        w.fix(2, ps[0].code, ps[0].dir);
        w.fix(2, ps[1].code, ps[1].dir);
        w.game.menuUndo_Click();
    }

    test::CoreWorld w;
};

// Every way a game begins, ends or is given up leaves nothing to take back or do again, so a
// new command that starts a game cannot carry the last game's steps into it.
TEST_F(HistoryTest, EveryStartAndEndBeginsANewHistory) {
    // One way to begin or end a game; practice selects which of the two histories is prepared
    // before run.
    struct Case {
        const char* name;
        bool practice;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"start again", false,
         [&] {
             yesAndRandom();
             w.game.ComStart_Click();
         }},
        {"a puzzle", false,
         [&] {
             yesAndRandom();
             // An ASSERT inside a lambda leaves only the lambda: the failure is recorded, and the
             // loop goes on to its own checks.
             ASSERT_TRUE(w.game.startPuzzle(test::puzzleOf(w.tables, test::kExample, {3})));
         }},
        {"the board played chosen", false,
         [&] {
             yesAndRandom();
             ASSERT_TRUE(w.game.chooseBoard(kStandardBoard));
         }},
        {"another board chosen", false,
         [&] {
             yesAndRandom();
             ASSERT_TRUE(w.game.chooseBoard(kBoard5x12));
         }},
        {"practice from another board", false,
         [&] {
             yesAndRandom();
             ASSERT_TRUE(w.game.chooseBoard(kBoard5x12));
             // Choosing the board has just emptied the prepared history, so a piece is fixed on
             // the new board. Otherwise the switch to practice would have nothing to clear and the
             // case would prove nothing.
             w.fix(6, 0, 0);
             ASSERT_EQ(w.game.history().undoSteps(), 1u);
             yesAndRandom();
             w.game.menuOmake_Click();
         }},
        {"the viewer", false, [&] { w.game.openViewer(); }},
        {"the completion", false, [&] { test::fixTilingBut(w.game, test::kExample, -1); }},
        {"the load", false, [&] { w.load(); }},
        {"practice started again", true,
         [&] {
             yesAndRandom();
             w.game.ComStart_Click();
         }},
        {"another practice target", true, [&] { w.game.imageGaid_Click(8); }},
        {"practice completed", true,
         [&] {
             // The first of the four still lies there from the preparation, so its placement is
             // refused as an overlap; the other three complete the outline.
             for (const auto& p : test::tileWithP(w.tables, 6)) {
                 w.fix(2, p.code, p.dir);
             }
         }},
    };
    for (const Case& c : cases) {
        w.load();
        c.practice ? practiceWithHistory() : normalWithHistory();
        // Shows that both directions held something before the command, so the zeros below are its
        // doing.
        ASSERT_TRUE(w.game.canUndo() && w.game.canRedo()) << c.name;
        c.run();
        EXPECT_EQ(w.game.history().undoSteps(), 0u) << c.name;
        EXPECT_EQ(w.game.history().redoSteps(), 0u) << c.name;
        EXPECT_FALSE(w.game.canUndo()) << c.name;
        EXPECT_FALSE(w.game.canRedo()) << c.name;
        // The undo command is tried only while InGame is 1, since not every case leaves a game in
        // play.
        if (w.g.InGame == 1) {
            w.game.menuUndo_Click();
            EXPECT_EQ(w.f.LabelMsg.text(), msg::kNothingToUndo) << c.name;
        }
    }
}

}  // namespace
}  // namespace vuxa
