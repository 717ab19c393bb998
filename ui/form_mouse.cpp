// The front's mouse: presses, drags and clicks on the board, the guide and the cursor.
#include "ui/form_main.h"

#include "ui/settings.h"

namespace vuxa {

void FormMain::picturePeace_MouseDown(std::int16_t, int button, double x, double y) {
    // The grab point inside the cell is kept for the whole drag. A button that is neither left nor
    // right leaves the state as it was.
    if (button == kLeftButton) {
        RightButton = 0;
        Dragging = 1;
        DragX = roundHalfEven16(x);
        DragY = roundHalfEven16(y);
    } else if (button == kRightButton) {
        RightButton = 1;
    }
}

void FormMain::picturePeace_MouseMove(std::int16_t, double x, double y) {
    if (Dragging != 1) {
        return;
    }
    // Every cell moves by the same amount, so the box keeps its shape and the pointer its place
    // inside the pressed cell.
    const CursorCell corner = game_.cursorCell(0);
    // x and y are relative to the pressed cell, so only their difference from the grab point moves
    // the box: with DragX 100 and x 130, Left 1000 becomes 1030.
    game_.dragCursorTo(corner.Left - (DragX - x), corner.Top - (DragY - y));
}

void FormMain::picturePeace_MouseUp(std::int16_t) {
    // A right release neither drops nor fixes. RightButton keeps its value, so the Click that
    // follows can still turn the piece.
    if (RightButton != 0) {
        return;
    }
    Dragging = 0;
    game_.dropCursor();
    // Outside practice each left release also tries to fix the piece, after the drop has placed
    // it.
    if (!game_.state().isPractice()) {
        game_.comFix_Click();
    }
}

void FormMain::picturePeace_Click(std::int16_t index) {
    game_.setMessage("");
    if (cursorShown(index) && RightButton == 1) {
        game_.ComMove2_Click(0);
    }
}

void FormMain::picturePeace_DblClick(std::int16_t index) {
    game_.setMessage("");
    if (!cursorShown(index)) {
        return;
    }
    if (RightButton == 0) {
        game_.comFix_Click();
    }
    if (RightButton == 1) {
        game_.restoreOldPlacement();
        game_.ComMove2_Click(1);
    }
}

void FormMain::ImagePic_MouseDown(double x, double y) {
    const std::int16_t tx = roundHalfEven16(x);
    const std::int16_t ty = roundHalfEven16(y);
    const Board& board = game_.board();
    // Negatives must go before the division, which truncates toward zero and would turn -1 into
    // row or column 0. The right and bottom edges are already outside.
    if (tx < 0 || ty < 0 || tx >= board.columns() * kTwipsPerCell ||
        ty >= board.rows() * kTwipsPerCell) {
        return;
    }
    game_.imageBase_Click(
        static_cast<std::int16_t>(board.cellAt(ty / kTwipsPerCell, tx / kTwipsPerCell)));
}

bool FormMain::cursorShown(std::int16_t index) const {
    // The range test comes first, so cursorCell is not asked for an index outside the box.
    return index >= 0 && index < kBoxCells && game_.cursorCell(index).Visible;
}

template <typename Step>
void FormMain::track(GestureMessage& gesture, Step step) {
    const MessageLine& line = game_.form().LabelMsg;
    const std::uint32_t before = line.writes();
    step();
    // Clearing the line also counts as a write, so an empty line must not replace the refusal
    // remembered.
    if (line.writes() != before && !line.empty()) {
        gesture.refusal = line.message();
    }
}

void FormMain::finish(const GestureMessage& gesture) {
    // A message still on the line wins over the remembered one.
    if (game_.form().LabelMsg.empty() && gesture.refusal) {
        game_.setMessage(*gesture.refusal);
    }
}

// While the game is paused the board is covered: a gesture under way ends without a step and
// the message line keeps its text.
bool FormMain::pausedGesture() {
    if (!game_.paused()) {
        return false;
    }
    Dragging = 0;
    afterDoubleClick_ = false;
    return true;
}

void FormMain::cursorPressed(std::int16_t index, int button, double x, double y) {
    afterDoubleClick_ = false;
    if (pausedGesture()) {
        return;
    }
    if (cursorShown(index)) {
        picturePeace_MouseDown(index, button, x, y);
    }
}

void FormMain::cursorMoved(std::int16_t index, double x, double y) {
    if (pausedGesture()) {
        return;
    }
    if (cursorShown(index)) {
        picturePeace_MouseMove(index, x, y);
    }
}

void FormMain::cursorReleased(std::int16_t index) {
    if (pausedGesture()) {
        return;
    }
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        // Starts from what the double click reported, so its refusal survives if this release
        // clears the line.
        GestureMessage gesture = doubleClickGesture_;
        if (cursorShown(index)) {
            track(gesture, [&] { picturePeace_MouseUp(index); });
        }
        finish(gesture);
        return;
    }
    GestureMessage gesture;
    if (cursorShown(index)) {
        track(gesture, [&] { picturePeace_MouseUp(index); });
    }
    // Asked again because the release may have hidden the cell; Click is then skipped.
    if (cursorShown(index)) {
        track(gesture, [&] { picturePeace_Click(index); });
    }
    finish(gesture);
}

void FormMain::cursorDoubleClicked(std::int16_t index) {
    if (pausedGesture()) {
        return;
    }
    // Set even for a hidden cell, so that the coming release runs no Click.
    afterDoubleClick_ = true;
    doubleClickGesture_ = {};
    if (cursorShown(index)) {
        track(doubleClickGesture_, [&] { picturePeace_DblClick(index); });
    }
}

}  // namespace vuxa
