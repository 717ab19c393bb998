#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/pieces.h"
#include "core/text.h"

namespace vuxa {

// The shape of a board: a rectangle of columns by rows, some of whose cells may be left out.
// Every formula that depends on the board asks this value: the cells, the position codes, the
// cells a piece covers at a code, and the board's symmetries. The 6 x 10 game is kStandardBoard;
// its numbers (position codes, cell indices) are what this value computes for it.
//
// Position codes: columns * row + column of the cursor box's top-left cell, the column taken in
// -2..columns - 3, so that each code names one place of the box. Box cell i (0..24, row * 5 +
// column inside the box) covers cell code + columns * (i div 5) + (i mod 5) when that lies on the
// board in the box's own rows.
class Board {
public:
    static constexpr int kMaxCells = kMaxBoardCells;
    // A board's symmetries, at most the eight of a square. The first four are those of every
    // rectangle, numbered so that applying a and then b is a ^ b.
    static constexpr int kIdentity = 0;
    static constexpr int kMirrorLeftRight = 1;
    static constexpr int kMirrorUpDown = 2;
    static constexpr int kHalfTurn = 3;
    // A square's other four: the mirror in the main diagonal, then that followed by each of the
    // three above (so the quarter turns are 5 and 6).
    static constexpr int kTranspose = 4;
    static constexpr int kMaxSymmetries = 8;

    constexpr Board(int columns, int rows, CellSet blocked = 0)
        : columns_(columns), rows_(rows), blocked_(blocked) {}

    constexpr int columns() const { return columns_; }
    constexpr int rows() const { return rows_; }
    // Cells of the rectangle, blocked ones included: the size of anything indexed by cell.
    constexpr int cellCount() const { return columns_ * rows_; }
    constexpr CellSet blocked() const { return blocked_; }
    constexpr bool isBlocked(int cell) const { return blocked_.contains(cell); }
    // The cells a tiling covers.
    constexpr CellSet freeCells() const { return CellSet::firstCells(cellCount()) & ~blocked_; }
    constexpr int freeCellCount() const { return freeCells().count(); }

    constexpr int cellAt(int row, int column) const { return row * columns_ + column; }
    constexpr int rowOf(int cell) const { return cell / columns_; }
    constexpr int columnOf(int cell) const { return cell % columns_; }
    constexpr bool onBoard(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    // Position codes.
    constexpr int code(int row, int column) const { return row * columns_ + column; }
    constexpr int codeRow(int code) const { return floorDiv(code + 2, columns_); }
    constexpr int codeColumn(int code) const { return code - columns_ * codeRow(code); }
    // The row the cursor box is drawn at for a code: the code's row, held to the rows where some
    // piece can lie (a code beyond them draws the box at the last such row).
    constexpr int boxRow(int code) const {
        const int row = codeRow(code);
        return row < -2 ? -2 : row > rows_ - 3 ? rows_ - 3 : row;
    }
    // The cell box cell i covers with the box at `code`; may lie off the board.
    constexpr int boxCellAt(int code, int boxCell) const {
        return code + columns_ * (boxCell / 5) + boxCell % 5;
    }
    // The cells a piece in an orientation covers with its box at `code`, or no value when one of
    // them would leave the board (blocked cells are cells of the board here: covering one is an
    // overlap, refused when the piece is fixed).
    std::optional<CellSet> pieceCells(const Tables& tables, int piece, int orientation,
                                      int code) const;
    // Whether a piece in an orientation lies on the board anywhere: not when it is taller or
    // wider than the board (an upright I on a four-row board).
    bool hasRoomFor(const Tables& tables, int piece, int orientation) const;
    // The orientation a turn gives (index 0 a quarter turn, 1 a flip), passing over those the
    // board has no room for, so that a low board still reaches every orientation it can hold.
    // On a board with room for every orientation (the 6 x 10) it is the plain step.
    int turned(const Tables& tables, int piece, int orientation, int index) const;

    // Where a piece in an orientation first lies when it comes into the cursor: with its box at
    // row 1, column 3 (13 on the 6 x 10) where it lies on the board's cells there, none of them
    // left out; else at the nearest place where it does, by the distance of the box's top-left
    // cell from there (rows and columns alike), the first in reading order (row by row, each row
    // from the left) among places as near. Fixed pieces do not count: that place may lie over
    // them, as the 6 x 10's does. No value for an orientation the board has no room for.
    std::optional<int> firstPlace(const Tables& tables, int piece, int orientation) const;

    // The symmetries that keep the board's free cells: the identity and those of the eight (the
    // last four only on a square) that take every free cell to a free cell, 1, 2, 4 or 8 of
    // them. symmetry(k) is the k-th in ascending order: on a rectangle with its left-out cells
    // placed symmetrically (the five boards) symmetry(k) is k, four on a rectangle and eight on
    // a square.
    int symmetryCount() const;
    int symmetry(int k) const;
    bool keptBy(int symmetry) const;
    // The cell that `cell` goes to under symmetry s.
    int mapCell(int cell, int symmetry) const;
    CellSet mapCells(CellSet cells, int symmetry) const;
    // The symmetry that is a followed by b.
    static int compose(int a, int b);

    friend constexpr bool operator==(const Board&, const Board&) = default;

private:
    static constexpr int floorDiv(int a, int b) {
        return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
    }

    int columns_;
    int rows_;
    CellSet blocked_;
};

// The five boards the twelve pieces tile.
inline constexpr Board kStandardBoard{10, 6};
inline constexpr Board kBoard5x12{12, 5};
inline constexpr Board kBoard4x15{15, 4};
inline constexpr Board kBoard3x20{20, 3};
// The 8 x 8 square without its centre 2 x 2 (cells 27, 28, 35 and 36).
inline constexpr Board kBoard8x8{8, 8, CellSet{0x0000001818000000}};

// The boards a game can be played on, in the menu's order, each with its name as rows x columns
// ("6x10"), which is also its setting's value and the end of its data files' names, and its
// caption in the menu "盤の形".
struct BoardChoice {
    const Board* board;
    const char* name;
    const char* caption;
};
inline constexpr BoardChoice kBoardChoices[] = {
    {&kStandardBoard, "6x10", VUXA_TR("6×10")},      {&kBoard5x12, "5x12", VUXA_TR("5×12")},
    {&kBoard4x15, "4x15", VUXA_TR("4×15")},          {&kBoard3x20, "3x20", VUXA_TR("3×20")},
    {&kBoard8x8, "8x8", VUXA_TR("8×8（中央に穴）")},
};
// The name of a board of the list ("6x10" for any other).
const char* boardName(const Board& board);
bool isListedBoard(const Board& board);
// The board of a name of the list, else the 6 x 10.
const Board& boardNamed(std::string_view name);

}  // namespace vuxa
