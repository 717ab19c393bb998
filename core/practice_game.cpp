#include "core/game.h"

#include <cstdint>
#include <limits>
#include <optional>

// The practice game's own steps: P after P fixed into a target's outline, each piece tagged by
// its count, until the outline is full.

namespace vuxa {

void Game::layPracticeBoard(std::optional<int> target) {
    for (int k = 0; k < board_.cellCount(); ++k) {
        const bool inside = target && tables().insideTarget(*target, k);
        setCell(k, inside ? kFreeTag : kBlockedTag);
        f_.ImageBase[k].Visible = true;
    }
    for (int t = 0; t < kPieceCount; ++t) {
        f_.ImageGaid[t].Visible = isPracticeTarget(t);
    }
}

void Game::chooseTarget() {
    do {
        tk_.reseedRandom();
        g_.TargetNo = static_cast<std::int16_t>(tk_.nextRandom() * 12);
        if (g_.TargetNo < 0 || g_.TargetNo >= kTargetCount) {
            g_.TargetNo = 0;
        }
    } while (!isPracticeTarget(g_.TargetNo));
}

void Game::restartPractice(std::int16_t target) {
    f_.PicGameLines = {};  // a fresh board frame wipes every line
    g_.CurPiece = kPracticePiece;
    putPracticePieceBack();
    g_.TargetNo = target;
    ResetBoard();
    g_.ElapsedSec = 0;
    g_.Minutes = 0;
    g_.Seconds = 0;
    f_.TextSucor.Text = "";
    f_.Counter.start();
    g_.PracticeCount = 0;
    ShowPiece();
    happened(GameEvent::Started);
}

void Game::putPracticePieceBack() {
    g_.CurPos = kPracticeStartCode;
    g_.CurDir = 0;
    g_.OldPos = kPracticeStartCode;
    g_.OldDir = 0;
}

void Game::fixPractice() {
    beforeLastStep_ = position();
    if (g_.PracticeCount < std::numeric_limits<std::int16_t>::max()) {
        ++g_.PracticeCount;
    }
    for (int i = 0; i < kBoxCells; ++i) {
        if (cursorCell(i).Visible) {
            setCell(board_.boxCellAt(g_.CurPos, i), g_.PracticeCount);
        }
    }
    happened(GameEvent::Fixed);
    if (firstFreeCell()) {
        putPracticePieceBack();  // the next P waits in the corner; CurPiece stays
        ShowPiece();
        return;
    }
    endPracticeGame();
}

void Game::endPracticeGame() {
    f_.Counter.Enabled = false;
    happened(GameEvent::Completed);
    HidePiece();
    DrawPieceBorders();
    tk_.messageBox(msg::kCompleted, msg::kCompletedTitle, Buttons::Ok);
    hideAllCells();
}

}  // namespace vuxa
