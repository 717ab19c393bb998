// The search on its own, in each order it may fill a board: every order finds every tiling.
// The hole tests read a cell's neighbours in ways an order may break, and a test that pruned a
// live node would only show as fewer tilings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/board_library.h"
#include "solutions/search.h"
#include "tests/support/pentominoes.h"

namespace vuxa {
namespace {

using test::kPictures;
using test::orientations;
using test::Shape;

// Every tiling of the board, filled the given way; with `leftOut`, of the placements that
// leaveFives keeps alone, and the number of the others counted there.
std::size_t tilings(const Board& board, int way, std::size_t* leftOut = nullptr) {
    const SearchOrder order(board, way);
    std::vector<Move> moves;
    for (int piece = 0; piece < 12; ++piece) {
        for (const Shape& shape : orientations(kPictures[piece])) {
            for (int row = -2; row < board.rows(); ++row) {
                for (int column = -4; column < board.columns(); ++column) {
                    CellSet cells;
                    bool fits = true;
                    for (const auto& [r, c] : shape) {
                        fits = fits && board.onBoard(row + r, column + c) &&
                               !board.isBlocked(board.cellAt(row + r, column + c));
                        if (fits) {
                            cells.set(board.cellAt(row + r, column + c));
                        }
                    }
                    if (fits) {
                        moves.push_back({order.bits(cells),
                                         static_cast<std::uint16_t>(moves.size()),
                                         static_cast<std::uint16_t>(piece)});
                    }
                }
            }
        }
    }
    if (leftOut != nullptr) {
        std::vector<std::uint64_t> cells;
        for (const Move& m : moves) {
            cells.push_back(m.cells);
        }
        const std::vector<bool> kept = leaveFives(order, cells);
        *leftOut = static_cast<std::size_t>(std::count(kept.begin(), kept.end(), false));
        std::erase_if(moves, [&kept](const Move& m) { return !kept[m.id]; });
    }
    const MoveTable table = MoveTable::of(moves, order.bitCount, order.across > 3 ? 6 : 4);
    const std::vector<SearchNode> roots{{order.outside, (1u << 12) - 1, {}}};
    return searchTilings(order, table, roots, 2, [] {}).size();
}

Board libraryBoardNamed(std::string_view name) {
    for (const LibraryShape& shape : libraryShapes()) {
        if (std::string_view(shape.name) == name) {
            return libraryBoard(shape);
        }
    }
    ADD_FAILURE() << name;
    return kStandardBoard;
}

TEST(SearchOrderTest, EveryWayFindsEveryTiling) {
    const struct {
        const char* name;
        Board board;
        std::size_t tilings;
    } cases[] = {
        // A grid and free cells alone, of 5 and 6 offsets between lines.
        {"4 x 15", kBoard4x15, 1472},
        {"cross", libraryBoardNamed("十字（幅 3）"), 18},
        {"staircase", libraryBoardNamed("階段"), 308},
    };
    for (const auto& c : cases) {
        for (const int way : {0, SearchOrder::kLastLineFirst, SearchOrder::kTightestFirst}) {
            EXPECT_EQ(tilings(c.board, way), c.tilings) << c.name << " way " << way;
        }
    }
}

// The placements that cut off a part of no multiple of five are none of any tiling's, on a grid,
// a board of line offsets and one searched by each cell's neighbours; and there are some.
TEST(SearchOrderTest, PlacementsThatCutOffAPartAreInNoTiling) {
    const struct {
        const char* name;
        Board board;
        int way;
        std::size_t tilings;
    } cases[] = {
        {"6 x 10", kStandardBoard, 0, 9356},
        {"3 x 20", kBoard3x20, 0, 8},
        {"8 x 8", kBoard8x8, 0, 520},
        {"cross", libraryBoardNamed("十字（幅 3）"), 0, 18},
        {"cross, tightest first", libraryBoardNamed("十字（幅 3）"), SearchOrder::kTightestFirst,
         18},
        {"two rectangles", libraryBoardNamed("5×5 と 5×7"), SearchOrder::kLastLineFirst, 32},
    };
    for (const auto& c : cases) {
        std::size_t leftOut = 0;
        EXPECT_EQ(tilings(c.board, c.way, &leftOut), c.tilings) << c.name;
        EXPECT_GT(leftOut, 0u) << c.name;
    }
}

}  // namespace
}  // namespace vuxa
