#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/game.h"

namespace vuxa::test {

// The board's cells (the form's array is as long as the largest board's).
inline std::span<const BoardCell> boardCells(const Game& game) {
    return std::span<const BoardCell>(game.form().ImageBase).first(
        static_cast<std::size_t>(game.board().cellCount()));
}


// A tiling drawn as six rows of ten piece letters.
using Grid = std::array<std::string, 6>;

// The tiling the tests use, as rows of piece letters.
inline const Grid kExample = {"FNNNIIIIIP", "FFFNNXZZPP", "YFUUXXXZPP",
                              "YYUWWXVZZT", "YLUUWWVTTT", "YLLLLWVVVT"};

inline Grid mirrored(Grid g) {
    for (auto& row : g) {
        row = std::string(row.rbegin(), row.rend());
    }
    return g;
}

inline Grid halfTurned(Grid g) {
    g = mirrored(g);
    std::reverse(g.begin(), g.end());
    return g;
}

inline std::set<int> cellsOf(const Tables& t, int piece, int dir, int code) {
    std::set<int> cells;
    for (int i = 0; i < kBoxCells; ++i) {
        if (t.covers(piece, dir, i)) {
            cells.insert(code + 10 * (i / 5) + i % 5);
        }
    }
    return cells;
}

// For each piece (in piece order) the first orientation and the code that cover its letters.
struct Place {
    int code, dir;
};
inline std::array<Place, kPieceCount> placementsOf(const Tables& t, const Grid& grid) {
    std::array<Place, kPieceCount> out{};
    for (int p = 0; p < kPieceCount; ++p) {
        std::set<int> want;
        for (int k = 0; k < kBoardCells; ++k) {
            if (grid[k / 10][k % 10] == kPieceLetters[p]) {
                want.insert(k);
            }
        }
        bool found = false;
        for (int d = 0; d < kOrientationCount && !found; ++d) {
            for (int code = -22; code <= 37 && !found; ++code) {
                if (placementFits(kStandardBoard, t, p, d, code) &&
                    cellsOf(t, p, d, code) == want) {
                    out[p] = {code, d};
                    found = true;
                }
            }
        }
        if (!found) {
            out[p] = {-100, -1};
        }
    }
    return out;
}

}  // namespace vuxa::test
