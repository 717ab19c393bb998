#pragma once

#include <array>
#include <cstddef>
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

// A piece's number (0..11) and an orientation's (0..7): the numbers that may index the tables.
constexpr bool validPiece(int piece) {
    return piece >= 0 && piece < kPieceCount;
}
constexpr bool validOrientation(int orientation) {
    return orientation >= 0 && orientation < kOrientationCount;
}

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

// Where each of the twelve pieces of a tiling or a game lies: the position code of its box and
// its orientation, as GameState::Placement holds them and the register writes them. Pieces are
// numbered 0..11; nothing outside this type knows how the two lists are kept.
class Placements {
public:
    constexpr Placements() = default;
    constexpr Placements(const std::array<std::int16_t, kPieceCount>& codes,
                         const std::array<std::int16_t, kPieceCount>& orientations)
        : codes_(codes), orientations_(orientations) {}

    constexpr std::int16_t code(int piece) const { return codes_[index(piece)]; }
    constexpr std::int16_t orientation(int piece) const { return orientations_[index(piece)]; }

    constexpr void setCode(int piece, std::int16_t code) { codes_[index(piece)] = code; }
    constexpr void setOrientation(int piece, std::int16_t orientation) {
        orientations_[index(piece)] = orientation;
    }
    constexpr void set(int piece, std::int16_t code, std::int16_t orientation) {
        setCode(piece, code);
        setOrientation(piece, orientation);
    }

    friend bool operator==(const Placements&, const Placements&) = default;

private:
    static constexpr std::size_t index(int piece) { return static_cast<std::size_t>(piece); }

    std::array<std::int16_t, kPieceCount> codes_{};
    std::array<std::int16_t, kPieceCount> orientations_{};
};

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
