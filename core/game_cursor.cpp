#include "core/game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// The piece in the cursor: where its box lies and which of its cells show, the arrows' moves and
// the turns, the drag and the drop, and a piece put into it.

namespace vuxa {
namespace {

// A twips place held to 16 bits, as the toolkit keeps control places.
float held16(double v) {
    return static_cast<float>(std::clamp(v, -32768.0, 32767.0));
}

// Stores v when it fits 16 bits; otherwise the old value stays (no overflow, no wrap).
void storeIfFits(std::int16_t& target, int v) {
    if (v >= std::numeric_limits<std::int16_t>::min() &&
        v <= std::numeric_limits<std::int16_t>::max()) {
        target = static_cast<std::int16_t>(v);
    }
}

}  // namespace

CursorCell Game::cursorCell(int i) const {
    const CursorBox& box = f_.PicturePeace;
    CursorCell cell;
    cell.Left = held16(static_cast<double>(box.Left) + (i % 5) * kTwipsPerCell);
    cell.Top = held16(static_cast<double>(box.Top) + (i / 5) * kTwipsPerCell);
    cell.Visible = box.Shown && i >= 0 && i < kBoxCells && validPiece(g_.CurPiece) &&
                   validOrientation(g_.CurDir) && tables().covers(g_.CurPiece, g_.CurDir, i);
    return cell;
}

void Game::ShowPiece() {
    if (g_.CurPiece < 0) {
        f_.LabelMsg = msg::kNoPiece;
        return;
    }
    f_.LabelMsg = "";
    HidePiece();
    g_.MoveBlocked = 0;
    if (!placementFits(board_, tables(), g_.CurPiece, g_.CurDir, g_.CurPos)) {
        g_.MoveBlocked = 1;
    }
    if (g_.MoveBlocked == 1) {
        f_.LabelMsg = msg::kCannotMove;
        g_.CurDir = g_.OldDir;
        g_.CurPos = g_.OldPos;
    }
    PlacePiece();
}

void Game::PlacePiece() {
    const int code = g_.CurPos;
    const int row = board_.boxRow(code);
    placeBox(static_cast<float>((code - board_.columns() * row) * kTwipsPerCell),
             static_cast<float>(row * kTwipsPerCell));
    f_.PicturePeace.Shown = true;  // the cells that show follow from CurPiece and CurDir
}

void Game::placeBox(float left, float top) {
    f_.PicturePeace.Left = left;
    f_.PicturePeace.Top = top;
}

void Game::HidePiece() {
    f_.PicturePeace.Shown = false;
}

void Game::ComMove1_Click(std::int16_t index) {
    if (index < code(MoveDirection::Up) || index > code(MoveDirection::Down) ||
        !beginPlacementStep()) {
        return;
    }
    const int columns = board_.columns();
    switch (static_cast<MoveDirection>(index)) {
        case MoveDirection::Up:
            storeIfFits(g_.CurPos, g_.CurPos - columns);
            break;
        case MoveDirection::Left:
            // The one step that would wrap the box from the top row's left end to the right.
            if (g_.CurPos != board_.code(1, -2)) {
                storeIfFits(g_.CurPos, g_.CurPos - 1);
            }
            break;
        case MoveDirection::Right:
            if (g_.CurPos != board_.code(0, columns - 3)) {
                storeIfFits(g_.CurPos, g_.CurPos + 1);
            }
            break;
        case MoveDirection::Down:
            storeIfFits(g_.CurPos, g_.CurPos + columns);
            break;
    }
    ShowPiece();
}

void Game::ComMove2_Click(std::int16_t index) {
    if (index < 0 || index > 1 || !beginPlacementStep()) {
        return;
    }
    turnOnce(index);
    ShowPiece();
}

void Game::turnBack() {
    if (!beginPlacementStep()) {
        return;
    }
    // The rotations the board has room for form a cycle; three turns on are one back.
    for (int turn = 0; turn < 3; ++turn) {
        turnOnce(0);
    }
    ShowPiece();
}

bool Game::beginPlacementStep() {
    if (paused()) {
        return false;
    }
    g_.OldPos = g_.CurPos;
    g_.OldDir = g_.CurDir;
    return true;
}

void Game::turnOnce(int index) {
    if (validOrientation(g_.CurDir) && validPiece(g_.CurPiece)) {
        g_.CurDir =
            static_cast<std::int16_t>(board_.turned(tables(), g_.CurPiece, g_.CurDir, index));
    } else if (validOrientation(g_.CurDir)) {
        g_.CurDir = index == 0 ? rotateStep(g_.CurDir) : flipStep(g_.CurDir);
    }
}

void Game::restoreOldPlacement() {
    g_.CurPos = g_.OldPos;
    g_.CurDir = g_.OldDir;
}

void Game::putInCursor(std::int16_t piece, std::int16_t pos, std::int16_t dir) {
    if (paused()) {
        return;
    }
    g_.CurPiece = piece;
    g_.CurPos = pos;
    g_.CurDir = dir;
    g_.OldPos = pos;
    g_.OldDir = dir;
    ShowPiece();
}

void Game::giveHint(std::int16_t piece, std::int16_t pos, std::int16_t dir) {
    if (paused()) {
        return;
    }
    putInCursor(piece, pos, dir);
    hintUsed_ = true;
    happened(GameEvent::HintUsed);
}

void Game::dragCursorTo(double left, double top) {
    if (paused()) {
        return;
    }
    // Far beyond any screen, so the box keeps its shape and the numbers stay finite.
    placeBox(static_cast<float>(std::clamp(std::nearbyint(left), -1e6, 1e6)),
             static_cast<float>(std::clamp(std::nearbyint(top), -1e6, 1e6)));
}

void Game::dropCursor() {
    if (!beginPlacementStep()) {
        return;
    }
    const CursorCell corner = cursorCell(0);
    const double column = std::floor(corner.Left / double{kTwipsPerCell} + 0.5);
    const double row = std::floor(corner.Top / double{kTwipsPerCell} + 0.5);
    const double code = std::clamp(column + board_.columns() * row, -32768.0, 32767.0);
    g_.CurPos = static_cast<std::int16_t>(code);
    ShowPiece();
}

}  // namespace vuxa
