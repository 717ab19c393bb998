#include <gtest/gtest.h>

#include "tests/support/fixture.h"

namespace vuxa {
namespace {

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.load();
        w.tk.randoms.push_back(0.0);  // F at 13
        w.game.ComStart_Click();
    }

    // F's centre cell, shown in every orientation.
    static constexpr std::int16_t kCentre = 12;

    // A shown cursor cell of the current piece.
    std::int16_t shownCell() const {
        for (std::int16_t i = 0; i < kBoxCells; ++i) {
            if (w.game.cursorCell(i).Visible) {
                return i;
            }
        }
        return -1;
    }

    // Press at (x, y) inside cell i, move the pointer by (dx, dy) twips, release.
    void drag(std::int16_t i, double dx, double dy, double x = 100, double y = 100) {
        w.form.cursorPressed(i, kLeftButton, x, y);
        w.form.cursorMoved(i, x + dx, y + dy);
        w.form.cursorReleased(i);
    }

    void click(std::int16_t i, int button) {
        w.form.cursorPressed(i, button, 10, 10);
        w.form.cursorReleased(i);
    }

    void doubleClick(std::int16_t i, int button) {
        click(i, button);
        w.form.cursorDoubleClicked(i);
        w.form.cursorReleased(i);
    }

    // Ends the running game the way the viewer does, so that no game runs.
    void stopGame() {
        if (w.g.InGame != 0) {
            w.tk.answers.push_back(Answer::Yes);
            w.form.menuPatern_Click();
        }
    }

    test::World w;
};

TEST_F(MouseTest, DropSnapsHalvesRightAndDown) {
    const std::pair<double, int> cases[] = {
        {719, 1},
        {720, 2},
        {-240, 0},
        {-241, -1},
    };
    for (const auto& [left, column] : cases) {
        w.form.menuOmake_Click();  // GameMode only: the drop does not fix (no game running)
        stopGame();
        w.game.putInCursor(2, 12, 0);
        // Drag so that cursor cell 0 lands at (left, 0): it starts at column 2, row 1, so the
        // code is the snapped column.
        const std::int16_t i = shownCell();
        drag(i, left - 960, -480);
        EXPECT_EQ(w.g.CurPos, column) << left;
        EXPECT_EQ(w.g.OldPos, 12);
    }
}

TEST_F(MouseTest, DragFollowsThePointerAndKeepsTheShape) {
    const std::int16_t i = shownCell();
    w.form.cursorPressed(i, kLeftButton, 100.4, 200.6);
    EXPECT_EQ(w.form.DragX, 100);
    EXPECT_EQ(w.form.DragY, 201);
    const float left0 = w.game.cursorCell(0).Left;
    w.form.cursorMoved(i, 350, 201);
    w.form.cursorMoved(i, 100, 201);  // the same screen point, seen from the moved cell
    EXPECT_EQ(w.game.cursorCell(0).Left, left0 + 250);
    for (int k = 1; k < kBoxCells; ++k) {
        EXPECT_EQ(w.game.cursorCell(k).Left - w.game.cursorCell(0).Left, (k % 5) * 480);
    }
    EXPECT_EQ(w.g.CurPos, 13) << "no test runs during the drag";
}

TEST_F(MouseTest, PlainLeftClickFixesInANormalGame) {
    click(shownCell(), kLeftButton);
    EXPECT_EQ(w.f.ImageBase[25].Tag, 0);
    EXPECT_EQ(w.g.CurPiece, -1);
}

TEST_F(MouseTest, OverlapRefusalAfterADropStaysReadable) {
    click(shownCell(), kLeftButton);  // F fixed at 13
    w.game.imageGaid_Click(4);        // X at 13 overlaps it
    click(shownCell(), kLeftButton);
    EXPECT_EQ(w.g.CurPiece, 4);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap) << "the Click after the release keeps it";
}

TEST_F(MouseTest, DropOffTheBoardGoesBackAndFixesThere) {
    drag(kCentre, 0, -5000);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kCannotMove);
    EXPECT_EQ(w.f.ImageBase[25].Tag, 0) << "fixed at the old place";
}

TEST_F(MouseTest, RightClickRotatesAndRightDoubleClickFlips) {
    click(kCentre, kRightButton);
    EXPECT_EQ(w.g.CurDir, 1);
    EXPECT_EQ(w.g.CurPiece, 0) << "a right release drops nothing";
    doubleClick(kCentre, kRightButton);
    EXPECT_EQ(w.g.CurDir, 5) << "net one flip of orientation 1";
    EXPECT_EQ(w.g.OldDir, 1);
    EXPECT_EQ(w.g.OldPos, 13);
}

TEST_F(MouseTest, RightPressDuringADragIgnoresBothReleases) {
    const std::int16_t i = kCentre;
    w.form.cursorPressed(i, kLeftButton, 100, 100);
    w.form.cursorPressed(i, kRightButton, 100, 100);
    w.form.cursorReleased(i);  // each release's Click rotates, as RightButton is 1
    w.form.cursorReleased(i);
    EXPECT_EQ(w.form.Dragging, 1);
    EXPECT_EQ(w.g.CurDir, 2);
    const float before = w.game.cursorCell(0).Left;
    w.form.cursorMoved(i, 580, 100);
    EXPECT_EQ(w.game.cursorCell(0).Left, before + 480) << "the box keeps following";
}

TEST_F(MouseTest, LeftDoubleClickInPracticeDropsThenFixes) {
    w.form.menuOmake_Click();
    w.tk.randoms.push_back(6.5 / 12);  // I outline: rows 2 and 3
    w.game.ComStart_Click();
    // Drag the corner P down two rows to cells 20, 21, 22, 30, 31 (inside the outline).
    const std::int16_t i = shownCell();
    drag(i, 0, 960);
    EXPECT_EQ(w.g.CurPos, -1);
    EXPECT_EQ(w.g.PracticeCount, 0) << "a practice drop does not fix";
    doubleClick(shownCell(), kLeftButton);
    EXPECT_EQ(w.g.PracticeCount, 1);
    EXPECT_EQ(w.f.ImageBase[20].Tag, 1);
    // The P waits in the corner again; a double click there is refused, and stays readable.
    doubleClick(shownCell(), kLeftButton);
    EXPECT_EQ(w.g.PracticeCount, 1);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kOverlap);
}

TEST_F(MouseTest, EventsForHiddenCellsAreDropped) {
    std::int16_t hidden = 0;
    while (w.game.cursorCell(hidden).Visible) {
        ++hidden;
    }
    w.form.cursorPressed(hidden, kLeftButton, 0, 0);
    EXPECT_EQ(w.form.Dragging, 0);
    w.form.cursorReleased(hidden);
    EXPECT_EQ(w.g.CurPiece, 0);
}

TEST_F(MouseTest, PressOnThePictureUnderTheBoard) {
    w.form.ImagePic_MouseDown(5000, 100);  // outside the grid
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    click(shownCell(), kLeftButton);
    w.form.ImagePic_MouseDown(1450, 500);  // cell 13
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    w.form.ImagePic_MouseDown(2650, 1000);  // cell 25 holds the F
    EXPECT_EQ(w.g.CurPiece, 0);
    stopGame();
    w.form.ImagePic_MouseDown(0, 0);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNotInGame);
}

}  // namespace
}  // namespace vuxa
