#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/pieces.h"

namespace vuxa {

// A puzzle as a short text for a player to pass on: its board and its given pieces in letters
// and digits that can be read aloud, with a check digit so that a code mistyped is refused rather
// than opening another puzzle.
//
// The code is a kind digit, the pieces' digits and a check digit, each a digit of base 32 in
// Crockford's alphabet "0123456789ABCDEFGHJKMNPQRSTVWXYZ" (no I, L, O or U, which read like
// others):
// - the kind names the board: "0" to "4" the boards of kBoardChoices in their order (6x10, 5x12,
//   4x15, 3x20, 8x8); "R" a board of the player's own, its region's code (regionCode, which
//   tells its own length by its first two digits) following it. Every other kind is a board this
//   version does not know.
// - the pieces' digits hold bits, five to a digit, the first bit the highest: twelve bits, one per
//   piece from piece 0 (F) to piece 11 (T), set for a given piece; then for each given piece in
//   piece order its orientation (3 bits, the canonical one) and the first board cell it covers in
//   reading order (row * columns + column of the board's box, in as many bits as the box's last
//   cell number needs: 6 on each of the five boards, up to 9 for a region). Zero bits fill the
//   last digit.
// - the check digit makes h = 0 at the end of h := 2h + x over GF(32) (multiplication modulo
//   x^5 + x^2 + 1, addition exclusive or), starting from h = 0 and run over every digit's value x,
//   the kind's first and the check digit's last. Every single wrong digit changes h, and so does
//   every swap of two different digits within 31 places of each other.
// Read back, letters may be small, "O" reads as "0", "I" and "L" as "1", and blanks and hyphens
// are passed over.
inline constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The kind of a board of the player's own.
inline constexpr char kRegionKind = 'R';

// A puzzle as a code gives it.
struct SharedPuzzle {
    Board board = kStandardBoard;
    std::vector<GivenPiece> given;  // piece order, canonical orientations
};

// Why a code gives no puzzle: it is no code of ours (a wrong digit or check, a length its pieces
// do not call for, a region's code that does not read as 60 cells, pieces off the board, on a cell
// it leaves out or over each other, no piece or every piece given), or its check holds but its
// kind names a board this version does not know.
enum class CodeRefusal { Unreadable, UnknownBoard };

struct PuzzleCodeRead {
    std::optional<SharedPuzzle> puzzle;
    CodeRefusal refusal = CodeRefusal::Unreadable;  // without a puzzle, why
};

// The code of the given pieces (any orientation numbers; pieces in any order) on a board of
// kBoardChoices or a region of 60 cells as its identity (the board a region is played as); empty
// for another board or pieces that do not fit it.
std::string puzzleCode(const Board& board, std::span<const GivenPiece> given);
// The puzzle a code gives, as puzzleCode wrote it; its pieces fit the board together.
PuzzleCodeRead readPuzzleCode(std::string_view code);

// The check digit of a code's other digits (each of kCodeAlphabet).
char codeCheckDigit(std::string_view digits);

}  // namespace vuxa
