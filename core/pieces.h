#pragma once

#include <array>
#include <cstdint>

#include "core/cell_set.h"

namespace vuxa {

inline constexpr int kPieceCount = 12;
inline constexpr int kOrientationCount = 8;
inline constexpr int kBoxCells = 25;
// Box cell i lies in row i / kBoxSide and column i % kBoxSide of the 5 x 5 cursor box.
inline constexpr int kBoxSide = 5;
inline constexpr int kBoardCells = 60;
inline constexpr int kTargetCount = 12;

// Piece letters in piece-number order.
inline constexpr std::array<char, kPieceCount> kPieceLetters = {'F', 'U', 'P', 'N', 'X', 'V',
                                                                'I', 'L', 'Y', 'Z', 'W', 'T'};

// The two read-only tables, made once for the whole program (sharedTables).
struct Tables {
    // PieceShape[piece][orientation][box cell] is 1 where the box cell is covered.
    std::int16_t PieceShape[kPieceCount][kOrientationCount][kBoxCells] = {};
    // Entry t + 12 * k is 1 when board cell k lies inside the outline of practice target t.
    std::int16_t PracticeTarget[kTargetCount * kBoardCells] = {};

    bool covers(int piece, int orientation, int boxCell) const {
        return PieceShape[piece][orientation][boxCell] == 1;
    }
    bool insideTarget(int target, int cell) const {
        return PracticeTarget[target + kTargetCount * cell] == 1;
    }
};

// The rows and columns of the box that a piece in an orientation covers, the first and the last
// of each. One that covers nothing (in a Tables left unfilled) has bottom < top.
struct BoxExtent {
    int top = kBoxSide;
    int bottom = -1;
    int left = kBoxSide;
    int right = -1;

    bool empty() const { return bottom < top; }
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};
BoxExtent boxExtent(const Tables& tables, int piece, int orientation);

// A tiling's or a game's placements, as Placement holds them and the register writes them: entry
// p (0..11) is the position code of piece p, entry 12 + p its orientation.
using Placements = std::array<std::int16_t, 24>;

// A piece that a puzzle gives: fixed before the player starts, where the puzzle's one tiling has
// it.
struct GivenPiece {
    std::int16_t piece = 0;
    std::int16_t position = 0;     // position code of its box
    std::int16_t orientation = 0;  // 0..7
};

// The one set of tables, filled from the literals the game is defined by when first asked for;
// the game, the solutions and the pictures all read it.
const Tables& sharedTables();

// 0->1->2->3->0 and 4->5->6->7->4.
std::int16_t rotateStep(std::int16_t orientation);
// k <-> k + 4.
std::int16_t flipStep(std::int16_t orientation);
// The lowest orientation number of the piece with the very same shape literal.
std::int16_t canonicalOrientation(std::int16_t piece, std::int16_t orientation);

// True for targets that have an outline (all but N, V and W).
bool isPracticeTarget(int target);

}  // namespace vuxa
