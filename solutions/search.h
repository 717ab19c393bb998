#pragma once

// The search for every tiling, as the Solutions constructor runs it: the library's own, not part
// of its interface.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/board.h"
#include "core/pieces.h"
#include "solutions/search_control.h"

namespace vuxa {

// The X, whose places the board's symmetries narrow down.
inline constexpr int kXPiece = 4;

// The placement ids of one tiling, one per piece in piece order.
using PieceIds = std::array<std::uint16_t, kPieceCount>;

// The search fills the board along its short side, line by line: the open front stays small and
// dead ends show early. Where the board's lines (those with a free cell) fit 64 bits, bit b of a
// search set is cell b % across of the b / across-th line (on the five boards, row b % rows of
// column b / rows) and the hole test works by shifts; on a larger board the bits are the free
// cells alone, in the same order, and the hole test asks each cell's neighbours.
struct SearchOrder {
    static constexpr std::uint8_t kNoBit = 0xFF;
    // The grid's line length, or 0 for a board searched by its cells' neighbours.
    int across = 0;
    // The bits in use: 0..bitCount - 1.
    int bitCount = 0;
    // A board cell's bit, kNoBit for a cell outside the search (a blocked cell off the grid).
    std::array<std::uint8_t, Board::kMaxCells> bitOf{};
    // Blocked cells and the bits past the board, set in every search set from the start.
    std::uint64_t outside = 0;
    // With across 0, bit b's neighbours (the free cells beside it), and the same as shifts: bit
    // b of `along` when bit b + 1 is the next cell of b's line, bit b of acrossLines[k] when b's
    // neighbour in the next line is bit b + offsets[k]; offsetCount is 0 for a board with more
    // than kMaxOffsets offsets.
    static constexpr int kMaxOffsets = 6;
    std::array<std::uint64_t, 64> neighbours{};
    std::uint64_t along = 0;
    int offsetCount = 0;
    std::array<int, kMaxOffsets> offsets{};
    std::array<std::uint64_t, kMaxOffsets> acrossLines{};

    // The ways a board may be filled: by default along its short side from its first line (the
    // left column or the top row) on, each line from its first cell; with these bits otherwise.
    static constexpr int kLastLineFirst = 1;
    static constexpr int kLinesBackwards = 2;
    static constexpr int kAlongLongSide = 4;
    // Or cell by cell, each next the one beside those taken that has the fewest free neighbours
    // left (the most constrained, as a player fills an arm or a corner first), from the default
    // order's first cell of fewest neighbours; ties go the default order's way.
    static constexpr int kTightestFirst = 8;
    explicit SearchOrder(const Board& board, int way = 0);
    // Board cells as a search set.
    std::uint64_t bits(CellSet cells) const;
};

// A placement as the search takes it.
struct Move {
    std::uint64_t cells;  // in search order
    std::uint16_t id;
    std::uint16_t piece;
};

// The search's placements by the first cell they cover in search order and by which of the
// `window` cells after it are filled: a list holds only those that fit its window, so that a
// node makes few overlap tests, and it makes them without a branch each (a branch that goes
// either way costs more than the test).
struct MoveTable {
    // The window's length: six cells on a grid of lines of four cells or more; four on a board
    // of free cells alone, whose lists a window of six hardly shortens more while the tables
    // grow fourfold, and on a grid of short lines (the 20 x 3), whose search is too short to
    // repay the larger table's building.
    int window = 6;
    std::vector<Move> moves;
    // Slot (cell << window) + pattern lists moves[start[slot]] up to moves[start[slot + 1]].
    std::vector<std::uint32_t> start;
    // Bit p of reach[cell]: piece p has a move whose first cell is `cell` or a later one. A node
    // whose first empty cell is past a free piece's last move is dead.
    std::vector<std::uint16_t> reach;

    int slot(std::uint64_t filled, int cell) const {
        // Two shifts: cell + 1 may be 64.
        return cell << window | static_cast<int>((filled >> cell >> 1) & ((1u << window) - 1));
    }

    // The table of a board of `cellCount` cells (the search order's bits 0..cellCount - 1) from
    // every placement the search may make, with windows `window` cells long.
    static MoveTable of(std::span<const Move> placements, int cellCount, int window);
};

// A node of the search: the cells filled (in search order, the outside among them), the pieces
// still to place (bit p for piece p) and the placements made so far.
struct SearchNode {
    std::uint64_t filled;
    unsigned freePieces;
    PieceIds ids;
};

// Every tiling that extends one of the roots, on a board in the search order, over `threads`
// threads. `alongside` runs on the calling thread while
// the others start. With a control, no task starts once it is cancelled (what was found is then
// not every tiling), and each task done is counted.
std::vector<PieceIds> searchTilings(const SearchOrder& order, const MoveTable& table,
                                    std::span<const SearchNode> roots, unsigned threads,
                                    const std::function<void()>& alongside,
                                    SearchControl* control = nullptr);

// For each placement (cells in search order), whether every part of the board's other free
// cells still has a multiple of five cells: a placement that cuts off any other part is in no
// tiling, so the search need never try it. The board's own parts are multiples of five.
std::vector<bool> leaveFives(const SearchOrder& order, std::span<const std::uint64_t> placements);

// Knuth's estimate of the search's nodes from `probes` random paths.
double estimateNodes(const SearchOrder& order, const MoveTable& table,
                     std::span<const SearchNode> roots, int probes);

}  // namespace vuxa
