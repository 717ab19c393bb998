#include "core/game.h"

#include <algorithm>
#include <optional>

// What happened in a game and the way back: the events reported, the steps the history keeps,
// the undo and the redo, and the position taken and put back.

namespace vuxa {

void Game::happened(GameEvent event) {
    events_ |= event;
    if (event == GameEvent::Started || event == GameEvent::Completed) {
        history_.clear();
    } else if (event == GameEvent::Fixed || event == GameEvent::PickedUp) {
        history_.stepTaken(beforeLastStep_);
    }
}

bool Game::menuUndo_Click() {
    return stepThrough(&History::undo, msg::kNothingToUndo);
}

bool Game::menuRedo_Click() {
    return stepThrough(&History::redo, msg::kNothingToRedo);
}

bool Game::stepThrough(std::optional<Position> (History::*step)(const Position&),
                       const char* none) {
    if (paused()) {
        return false;
    }
    if (g_.InGame != 1) {
        f_.LabelMsg = msg::kNotInGame;
        return false;
    }
    const std::optional<Position> to = (history_.*step)(position());
    if (!to) {
        f_.LabelMsg = none;
        return false;
    }
    setPosition(*to);
    // The line clears as after a move, so that the count, when shown, follows the position.
    f_.LabelMsg = "";
    return true;
}

Position Game::position() const {
    Position p;
    p.tags.fill(kBlockedTag);  // the cells past the board's
    for (int k = 0; k < board_.cellCount(); ++k) {
        p.tags[k] = f_.ImageBase[k].Tag;
    }
    p.placement = g_.Placement;
    p.given = puzzle_.given;
    p.piece = g_.CurPiece;
    p.code = g_.CurPos;
    p.orientation = g_.CurDir;
    p.cursorShown = f_.PicturePeace.Shown;
    p.practiceCount = g_.PracticeCount;
    return p;
}

void Game::setPosition(const Position& p) {
    for (int k = 0; k < board_.cellCount(); ++k) {
        // Only the cells that change take a picture, as a fix or a pick-up gives them.
        if (f_.ImageBase[k].Tag != p.tags[k]) {
            setCell(k, p.tags[k]);
        }
    }
    g_.Placement = p.placement;
    puzzle_.given = p.given;
    g_.PracticeCount = p.practiceCount;
    if (!g_.isPractice()) {
        const auto cells = p.tags.begin() + board_.cellCount();
        for (int piece = 0; piece < kPieceCount; ++piece) {
            f_.ImageGaid[piece].Visible = std::find(p.tags.begin(), cells, piece) == cells;
        }
    }
    g_.CurPiece = p.piece;
    g_.CurPos = p.code;
    g_.CurDir = p.orientation;
    g_.OldPos = p.code;
    g_.OldDir = p.orientation;
    if (p.cursorShown && validPiece(p.piece)) {
        PlacePiece();
    } else {
        HidePiece();
    }
}

}  // namespace vuxa
