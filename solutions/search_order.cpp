// The orders a search fills a board in, and the move tables it runs on.

#include "solutions/search.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace vuxa {

// Gives the board's cells their bits in three stages: lines are chosen and empty ones dropped,
// then bits are dealt by the tightest-cell order, by grid position or by free cells alone, and
// last the neighbour masks and `outside` are worked out from the finished `bitOf`. Until a cell
// has its bit, kNoBit marks it as not yet taken, so the fill must come first.
SearchOrder::SearchOrder(const Board& board, int way) {
    bitOf.fill(kNoBit);
    // The long-side flag turns the choice round: a board of 3 rows and 20 columns is 20 lines of 3
    // cells by default, and 3 lines of 20 with kAlongLongSide.
    const bool byColumns = (board.rows() <= board.columns()) != ((way & kAlongLongSide) != 0);
    const int lineLength = byColumns ? board.rows() : board.columns();
    const int lineCount = byColumns ? board.columns() : board.rows();
    // Both reversals are made here alone, so `lines` and the loops below count from the search's
    // own start, not the board's.
    const auto cellOf = [&](int line, int at) {
        line = (way & kLastLineFirst) != 0 ? lineCount - 1 - line : line;
        at = (way & kLinesBackwards) != 0 ? lineLength - 1 - at : at;
        return byColumns ? board.cellAt(at, line) : board.cellAt(line, at);
    };
    // Lines without a free cell are left out of a grid: their neighbours across them then look
    // like neighbours to the hole test, which only makes it find fewer holes, never a false one.
    std::vector<int> lines;
    for (int line = 0; line < lineCount; ++line) {
        bool any = false;
        for (int at = 0; at < lineLength; ++at) {
            any = any || !board.isBlocked(cellOf(line, at));
        }
        if (any) {
            lines.push_back(line);
        }
    }
    if ((way & kTightestFirst) != 0) {
        // The default order's cells, then each taken in turn.
        std::vector<int> cells;
        for (const int line : lines) {
            for (int at = 0; at < lineLength; ++at) {
                if (!board.isBlocked(cellOf(line, at))) {
                    cells.push_back(cellOf(line, at));
                }
            }
        }
        // Cells that already have a bit don't count, so a cell's number falls as its neighbours
        // are taken.
        const auto freeNeighbours = [&](int cell) {
            int count = 0;
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int row = board.rowOf(cell) + dr;
                const int column = board.columnOf(cell) + dc;
                count += static_cast<int>(board.onBoard(row, column) &&
                                          !board.isBlocked(board.cellAt(row, column)) &&
                                          bitOf[board.cellAt(row, column)] == kNoBit);
            }
            return count;
        };
        const auto besideTaken = [&](int cell) {
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int row = board.rowOf(cell) + dr;
                const int column = board.columnOf(cell) + dc;
                if (board.onBoard(row, column) && bitOf[board.cellAt(row, column)] != kNoBit) {
                    return true;
                }
            }
            return false;
        };
        while (bitCount < static_cast<int>(cells.size()) && bitCount < 64) {
            int best = -1;
            // One more than the four neighbours a cell can have, so the first cell allowed always
            // beats it. The strict comparison below then keeps the earlier cell on a tie.
            int bestCount = 5;
            for (const int cell : cells) {
                // For the first bit nothing is taken yet, so every cell may compete; after that
                // only cells touching a taken one may.
                if (bitOf[cell] != kNoBit || (bitCount > 0 && !besideTaken(cell))) {
                    continue;
                }
                const int count = freeNeighbours(cell);
                if (count < bestCount) {
                    best = cell;
                    bestCount = count;
                }
            }
            if (best < 0) {
                // A new part of the board.
                for (const int cell : cells) {
                    if (bitOf[cell] == kNoBit) {
                        best = cell;
                        break;
                    }
                }
            }
            bitOf[best] = static_cast<std::uint8_t>(bitCount++);
        }
        // The bits are dealt already; with no lines left, the free-cell loop further down adds
        // none and only the neighbour masks are built.
        lines.clear();
    }
    if ((way & kTightestFirst) != 0) {
        across = 0;
    } else if (lineLength <= 8 && lineLength * static_cast<int>(lines.size()) <= 64) {
        across = lineLength;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            for (int at = 0; at < lineLength; ++at) {
                bitOf[cellOf(lines[l], at)] = static_cast<std::uint8_t>(l * lineLength + at);
            }
        }
        bitCount = lineLength * static_cast<int>(lines.size());
    }
    if (across == 0) {
        // Too large for a grid: the free cells alone, in the same order.
        bool tooManyOffsets = false;
        for (const int line : lines) {
            for (int at = 0; at < lineLength; ++at) {
                const int cell = cellOf(line, at);
                if (!board.isBlocked(cell) && bitCount < 64) {
                    bitOf[cell] = static_cast<std::uint8_t>(bitCount++);
                }
            }
        }
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            if (bitOf[cell] == kNoBit) {
                continue;
            }
            const int row = board.rowOf(cell);
            const int column = board.columnOf(cell);
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (board.onBoard(row + dr, column + dc)) {
                    const std::uint8_t bit = bitOf[board.cellAt(row + dr, column + dc)];
                    if (bit != kNoBit) {
                        // Each cell sets only its own side of the pair; the neighbour sets the
                        // other when its turn comes.
                        neighbours[bitOf[cell]] |= std::uint64_t{1} << bit;
                    }
                    const int from = bitOf[cell];
                    // The shift masks hold each pair once, at its lower bit.
                    if (bit == kNoBit || bit <= from) {
                        continue;
                    }
                    if (bit == from + 1) {
                        along |= std::uint64_t{1} << from;
                        continue;
                    }
                    // Finds the slot of this distance, or the first unused one. Blocked cells
                    // shorten the distance between lines, so one board may need several; on 3 full
                    // lines of 20 there is just one, 20, and bit 5 pairs with bit 25.
                    int k = 0;
                    while (k < offsetCount && offsets[k] != bit - from) {
                        ++k;
                    }
                    // All slots hold other distances. This must be tested before the write below,
                    // which would run past the arrays.
                    if (k == kMaxOffsets) {
                        tooManyOffsets = true;
                        continue;
                    }
                    offsets[k] = bit - from;
                    offsetCount = std::max(offsetCount, k + 1);
                    acrossLines[k] |= std::uint64_t{1} << from;
                }
            }
        }
        // LineHoles counts a cell's neighbours as one each way along and across, which only an
        // order by lines keeps: a cell taken among the tightest may have two of them in the
        // next lines.
        if (tooManyOffsets || (way & kTightestFirst) != 0) {
            // Zero tells that the shift masks can't be used; `neighbours` is complete either way.
            offsetCount = 0;
        }
    }
    // The complement takes in blocked cells and unused high bits at once: a full grid of 60 cells
    // leaves bits 60 to 63 set.
    outside = ~bits(board.freeCells());
}

// Each cell passed must have a bit, as kNoBit is no valid shift count.
std::uint64_t SearchOrder::bits(CellSet cells) const {
    std::uint64_t out = 0;
    for (const int cell : cells) {
        out |= std::uint64_t{1} << bitOf[cell];
    }
    return out;
}

// Sorts the placements by their lowest bit, counts the list entries, then writes the lists slot by
// slot. Each placement needs at least one cell, since an empty set would give index 64, past the
// end of `byFirst`.
MoveTable MoveTable::of(std::span<const Move> placements, int cellCount, int window) {
    const int patterns = 1 << window;
    std::vector<Move> byFirst[64];
    for (const Move& m : placements) {
        byFirst[std::countr_zero(m.cells)].push_back(m);
    }
    // Sized first, so that the lists are written once in place. No search reaches a cell past
    // the board's: the pieces run out when the cells do.
    std::size_t size = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        for (const Move& m : byFirst[cell]) {
            const std::uint64_t footprint = m.cells >> cell >> 1 & (patterns - 1);
            // A move fits the patterns that leave its own window cells empty, so each such cell
            // halves their number: with a window of 6, a move on bits 0 to 4 has 4 cells after its
            // first and goes into 64 >> 4 = 4 lists.
            size += patterns >> std::popcount(footprint);
        }
    }
    MoveTable table;
    table.moves.resize(size);
    table.window = window;
    table.start.resize(static_cast<std::size_t>(cellCount) * patterns + 1);
    std::uint32_t next = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        for (std::uint64_t pattern = 0; pattern < static_cast<std::uint64_t>(patterns); ++pattern) {
            // The same index as slot() computes, since `patterns` is 1 << window. Slots are
            // visited in rising order, so each list ends where the next starts.
            table.start[static_cast<std::size_t>(cell) * patterns + pattern] = next;
            for (const Move& m : byFirst[cell]) {
                // Bit 0 of the pattern is the cell after `cell`. Pattern bits shifted past bit 63
                // drop out, and no move has cells there. This test must agree with the count
                // above, which sized `moves`.
                if ((m.cells & pattern << cell << 1) == 0) {
                    table.moves[next++] = m;
                }
            }
        }
    }
    // The extra last entry closes the last slot's list, so start[slot + 1] can be read for every
    // slot.
    table.start.back() = next;
    table.reach.assign(static_cast<std::size_t>(cellCount) + 1, 0);
    // Runs backwards so that each cell starts from the pieces of all later cells; the extra entry
    // at `cellCount`, with no pieces, starts it off.
    for (int cell = cellCount - 1; cell >= 0; --cell) {
        table.reach[cell] = table.reach[cell + 1];
        for (const Move& m : byFirst[cell]) {
            table.reach[cell] |= static_cast<std::uint16_t>(1u << m.piece);
        }
    }
    return table;
}

}  // namespace vuxa
