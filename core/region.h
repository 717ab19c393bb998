#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"

namespace vuxa {

// Any region of cells as a board: the box its cells span, the box's other cells left out. A
// board of the game is a region of 60 cells (the twelve pieces' area); a region of another size
// is a board without tilings, which the editor shows but the game does not play.
inline constexpr int kMaxRegionSide = 20;

// The region cut to the box of its cells (an empty region is a 0 x 0 board).
Board croppedRegion(const Board& region);

// The region under one of the eight symmetries of the square (Board's numbering), cut to its
// box: a transpose swaps the box's sides.
Board regionImage(const Board& region, int symmetry);

// A region's identity: of its eight images, the first in this order: a box at least as wide as
// it is tall before a taller one; then, cell by cell in reading order, an image with a cell
// before one with a gap there. Every image of a region has the same identity, and each of the
// five boards is its own (a rectangle's four images are itself; the 8 x 8's centre is kept by
// all eight).
Board regionIdentity(const Board& region);

// The board of the menu's list a region is, if any: its identity equals the board's.
const BoardChoice* boardChoiceOf(const Board& region);

// The name a board is kept under (its setting's value and its files' names): a board of the
// menu's list its name ("6x10"), any other its code.
std::string boardKey(const Board& board);
// The board of a key: a name of the list, or a code of 60 cells (as its identity); else the
// 6 x 10, so that a key that no longer reads plays the first board.
Board boardOfKey(std::string_view key);

// A region read from rows of '#' (a cell) and '.' (none), shorter rows padded with gaps; cut to
// its box. No value for another character, or a box over 20 x 20; `why` then says which.
std::optional<Board> regionFromRows(const std::vector<std::string>& rows, std::string* why);
// The region's box as rows of '#' and '.'.
std::vector<std::string> regionRows(const Board& region);

// The size of the first part of the region (its free cells joined by their sides, in reading
// order of each part's first cell) whose cells are no multiple of 5, which no pentominoes
// cover; 0 when every part's are.
int partNotOfFives(const Board& region);

// A region's code: letters and digits of a base-32 alphabet without the look-alikes I, L, O and
// U ("0123456789ABCDEFGHJKMNPQRSTVWXYZ"). The first character is the box's columns less one,
// the second its rows less one, then the box's cells in reading order five to a character (the
// first cell the highest bit, the last character filled with gaps), then a check character:
// the sum of each character's value times its place (1, 2, ..., 30, then 1 again) modulo 31, so
// that a wrong character or two neighbours swapped are found. The code of a region is that of its
// identity: one code per board.
std::string regionCode(const Board& region);

enum class CodeError {
    None,
    Empty,          // nothing but blanks
    BadCharacter,   // a character outside the alphabet
    BadLength,      // too short or too long for its box
    TooLarge,       // a box over 20 x 20
    BadCheck,       // the check character does not agree: a typing error
    NotSixtyCells,  // it reads, but not as a board of the twelve pieces
    NoCell,         // it reads as a box without a cell, which no code is written for
};
struct DecodedRegion {
    std::optional<Board> region;  // its identity, when it reads
    CodeError error = CodeError::None;
};
// Reads a code: case does not matter, blanks and '-' are skipped, and O reads as 0, I and L as 1.
// With `sixtyCells` a region of another size is refused (NotSixtyCells) and gives no region;
// without, a region of no cell is refused (NoCell): no region's code names one.
DecodedRegion decodeRegionCode(std::string_view code, bool sixtyCells = true);

}  // namespace vuxa
