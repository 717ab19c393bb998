#include <gtest/gtest.h>

#include <functional>

#include "tests/support/core_world.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

class PositionTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }
    void start() {
        w.tk.randoms.push_back(0.0);
        w.game.ComStart_Click();
    }
    void fix(int piece) {
        const auto places = test::placementsOf(w.tables, test::kExample);
        test::fixPiece(w.game, piece, places[piece].code, places[piece].dir);
    }
    // The first cell the piece covers on the board.
    int cellOf(int piece) const {
        int k = 0;
        while (w.f.ImageBase[k].Tag != piece) {
            ++k;
        }
        return k;
    }

    test::CoreWorld w;
};

// Each command reports what happened in the game, and only that.
TEST_F(PositionTest, EventsSayWhatHappened) {
    using E = GameEvent;
    struct Step {
        const char* name;
        std::function<void()> run;
        GameEvents events;
    };
    const Step steps[] = {
        {"start", [&] { start(); }, E::Started},
        {"a move", [&] { w.game.ComMove1_Click(3); }, {}},
        {"a turn", [&] { w.game.ComMove2_Click(0); }, {}},
        {"a guide choice", [&] { w.game.imageGaid_Click(6); }, {}},
        {"a fix", [&] { fix(6); }, E::Fixed},
        {"a refused fix", [&] { fix(6); }, {}},
        {"a pick-up", [&] { w.game.imageBase_Click(static_cast<std::int16_t>(cellOf(6))); },
         E::PickedUp},
        {"a hint", [&] { w.game.giveHint(6, 10, 0); }, E::HintUsed},
        {"the last fix",
         [&] {
             test::fixTilingBut(w.game, test::kExample, 0);
             w.game.takeEvents();
             fix(0);
         },
         GameEvents{E::Fixed} | E::Completed},
    };
    w.game.takeEvents();
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(w.game.takeEvents(), step.events) << step.name;
    }
    EXPECT_TRUE(w.game.hintUsed());
    start();
    EXPECT_FALSE(w.game.hintUsed()) << "a new game has had no hint";
}

// A position taken and put back restores the board, the guide and the cursor as they were.
TEST_F(PositionTest, APositionComesBackWhole) {
    start();
    fix(6);
    fix(0);
    w.game.imageGaid_Click(1);
    w.game.ComMove1_Click(3);
    const Position taken = w.game.position();
    const MainForm form = w.f;
    const GameState state = w.g;

    fix(1);
    w.game.imageBase_Click(static_cast<std::int16_t>(cellOf(6)));
    w.game.ComMove2_Click(1);
    ASSERT_NE(w.game.position(), taken);

    w.game.takeEvents();
    w.game.setPosition(taken);
    EXPECT_EQ(w.game.position(), taken);
    EXPECT_EQ(w.f.ImageBase, form.ImageBase);
    EXPECT_EQ(w.f.ImageGaid, form.ImageGaid);
    EXPECT_EQ(w.f.PicturePeace, form.PicturePeace);
    EXPECT_EQ(w.g.Placement, state.Placement);
    EXPECT_EQ(w.g.CurPiece, state.CurPiece);
    EXPECT_EQ(w.g.CurPos, state.CurPos);
    EXPECT_EQ(w.g.CurDir, state.CurDir);
    EXPECT_FALSE(w.game.takeEvents().any()) << "putting back is no fix and no pick-up";
}

}  // namespace
}  // namespace vuxa
