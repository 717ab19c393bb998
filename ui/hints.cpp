#include "ui/hints.h"

#include <array>

namespace vuxa {

std::vector<PlacedPiece> fixedPieces(const Game& game) {
    std::array<CellSet, kPieceCount> cells{};
    const MainForm& f = game.form();
    for (int k = 0; k < game.board().cellCount(); ++k) {
        const std::int16_t tag = f.ImageBase[k].Tag;
        if (tag >= 0 && tag < kPieceCount) {
            cells[tag].set(k);
        }
    }
    std::vector<PlacedPiece> fixed;
    for (int p = 0; p < kPieceCount; ++p) {
        if (cells[p].any()) {
            fixed.push_back({p, cells[p]});
        }
    }
    return fixed;
}

Text countMessage(int n) {
    if (n == 0) {
        return msg::kNoCompletion;
    }
    return Text(msg::kCount).arg(n);
}

std::optional<Text> hintRefusal(const Game& game) {
    const GameState& g = game.state();
    if (g.InGame == 0) {
        return msg::kNotInGame;
    }
    if (g.isPractice()) {
        return msg::kNoHintInPractice;
    }
    return std::nullopt;
}

std::optional<Hint> hintFor(const Game& game, const Solutions& solutions) {
    return solutions.hint(fixedPieces(game));
}

}  // namespace vuxa
