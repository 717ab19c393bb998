// The enumerator's tiling counts against a counter written apart from it: its own pictures of
// the twelve pieces, its own turning and mirroring of them, its own cell order and search. Only
// the board values and Solutions come from the library; a fault the two shared would have to be
// made twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/board_library.h"
#include "core/region.h"
#include "solutions/solutions.h"
#include "tests/support/pentominoes.h"

namespace vuxa {
namespace {

using Mask = std::uint64_t;
using test::kPictures;
using test::orientations;
using test::Shape;
using test::Square;

constexpr int kX = 9;

// Counts every tiling of a rectangle with some squares left out. The board is filled column by
// column, so the first empty square is the lowest clear bit of a 64-bit mask (bit column * rows
// + row; the boards are no taller than wide, so the open front stays short).
//
// The X goes down first, and only at one place of each set of places the board's turns and
// mirror images (those that keep its holes) carry into one another: such a map carries the
// tilings with the X at one place one-to-one onto those with the X at the other, so the count at
// one place, times the number of places in the set, is theirs. The place taken is the one
// furthest left, where the X meets the search front soonest; with the empty squares that
// nothing can fill cut off early, the 6 x 10 takes about a million steps where the plain search
// takes thirteen, which an unoptimised build notices.
class TilingCounter {
public:
    TilingCounter(int rows, int columns, const std::vector<Square>& holes)
        : rows_(rows), columns_(columns) {
        const int squares = rows * columns;
        start_ = squares == 64 ? 0 : ~Mask{0} << squares;
        for (const auto& [row, column] : holes) {
            start_ |= bit(row, column);
        }
        for (int b = 0; b < squares; ++b) {
            notTop_ |= b % rows != 0 ? Mask{1} << b : 0;
            notBottom_ |= b % rows != rows - 1 ? Mask{1} << b : 0;
        }
        std::array<std::array<std::vector<Mask>, 12>, 64> byFirst;
        for (std::size_t piece = 0; piece < kPictures.size(); ++piece) {
            for (const Shape& shape : orientations(kPictures[piece])) {
                ++orientations_;
                for (int row = 0; row < rows; ++row) {
                    for (int column = 0; column < columns; ++column) {
                        if (const Mask cells = placed(shape, row, column); cells != 0) {
                            byFirst[std::countr_zero(cells)][piece].push_back(cells);
                        }
                    }
                }
            }
        }
        for (int b = 0; b < 64; ++b) {
            for (int piece = 0; piece < 12; ++piece) {
                first_[b * 12 + piece] = static_cast<std::uint32_t>(moves_.size());
                moves_.insert(moves_.end(), byFirst[b][piece].begin(), byFirst[b][piece].end());
            }
        }
        first_.back() = static_cast<std::uint32_t>(moves_.size());
        // The eight maps of a square, the four of any rectangle being those without the
        // transpose; kept are those that take the holes to holes.
        for (int map = 0; map < (rows == columns ? 8 : 4); ++map) {
            bool keepsHoles = true;
            for (const Square& hole : holes) {
                keepsHoles = keepsHoles && (start_ & bit(mapped(hole, map))) != 0;
            }
            if (keepsHoles) {
                maps_.push_back(map);
            }
        }
    }

    int orientationCount() const { return orientations_; }
    int symmetryCount() const { return static_cast<int>(maps_.size()); }

    long long count() const {
        const Shape x = orientations(kPictures[kX]).front();
        long long n = 0;
        for (int row = 1; row + 1 < rows_; ++row) {
            for (int column = 1; column + 1 < columns_; ++column) {
                std::vector<int> places;
                for (const int map : maps_) {
                    places.push_back(std::countr_zero(bit(mapped({row, column}, map))));
                }
                std::sort(places.begin(), places.end());
                places.erase(std::unique(places.begin(), places.end()), places.end());
                const Mask cells = placed(x, row - 1, column - 1);
                if (places.front() == std::countr_zero(bit(row, column)) && cells != 0) {
                    n += static_cast<long long>(places.size()) *
                         extend(start_ | cells, (1u << 12) - 1 - (1u << kX));
                }
            }
        }
        return n;
    }

private:
    Mask bit(Square square) const { return bit(square.first, square.second); }
    Mask bit(int row, int column) const { return Mask{1} << (column * rows_ + row); }

    // Bit 0: upside down; bit 1: left to right; bit 2: then along the main diagonal.
    Square mapped(Square square, int map) const {
        auto [row, column] = square;
        row = (map & 1) != 0 ? rows_ - 1 - row : row;
        column = (map & 2) != 0 ? columns_ - 1 - column : column;
        return (map & 4) != 0 ? Square{column, row} : Square{row, column};
    }

    // The squares of a shape with its box's corner at a square, or 0 where one would leave the
    // board or lie on a hole.
    Mask placed(const Shape& shape, int row, int column) const {
        Mask cells = 0;
        for (const auto& [dr, dc] : shape) {
            if (row + dr >= rows_ || column + dc >= columns_) {
                return 0;
            }
            cells |= bit(row + dr, column + dc);
        }
        return (cells & start_) == 0 ? cells : 0;
    }

    // Empty squares walled in alone or as a pair: no piece fills them.
    bool walledIn(Mask filled) const {
        const Mask empty = ~filled;
        const Mask above = (empty << 1) & notTop_;  // bit b: the square above b is empty
        const Mask below = (empty >> 1) & notBottom_;
        const Mask left = empty << rows_;
        const Mask right = empty >> rows_;
        if ((empty & ~(above | below | left | right)) != 0) {
            return true;
        }
        const Mask many = (above & below) | ((above | below) & (left | right)) | (left & right);
        const Mask lone = empty & ~many;  // at most one empty neighbour
        return (lone & (lone >> 1) & below) != 0 || (lone & (lone >> rows_) & right) != 0;
    }

    long long extend(Mask filled, unsigned freePieces) const {
        if (filled == ~Mask{0}) {
            return 1;
        }
        const int square = std::countr_zero(~filled);
        const Mask* const moves = moves_.data();
        long long n = 0;
        for (unsigned f = freePieces; f != 0; f &= f - 1) {
            const int piece = std::countr_zero(f);
            const std::uint32_t end = first_[square * 12 + piece + 1];
            for (std::uint32_t i = first_[square * 12 + piece]; i < end; ++i) {
                if ((moves[i] & filled) == 0 && !walledIn(filled | moves[i])) {
                    n += extend(filled | moves[i], freePieces & ~(1u << piece));
                }
            }
        }
        return n;
    }

    int rows_;
    int columns_;
    Mask start_ = 0;  // the holes and the bits past the board: filled from the start
    Mask notTop_ = 0;
    Mask notBottom_ = 0;
    int orientations_ = 0;
    std::vector<int> maps_;
    // Placements by the first square they cover, then by piece: those of piece p at square b
    // are moves_[first_[12 b + p]] up to moves_[first_[12 b + p + 1]].
    std::vector<Mask> moves_;
    std::array<std::uint32_t, 64 * 12 + 1> first_{};
};

struct BoardCase {
    const char* name;
    Board board;
    int rows;
    int columns;
    std::vector<Square> holes;
    int symmetries;
    long long published;  // every tiling, its turns and mirror images counted apart
};

const BoardCase kCases[] = {
    {"6x10", kStandardBoard, 6, 10, {}, 4, 9356},
    {"5x12", kBoard5x12, 5, 12, {}, 4, 4040},
    {"4x15", kBoard4x15, 4, 15, {}, 4, 1472},
    {"3x20", kBoard3x20, 3, 20, {}, 4, 8},
    {"8x8", kBoard8x8, 8, 8, {{3, 3}, {3, 4}, {4, 3}, {4, 4}}, 8, 520},
};

class BruteForceTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BruteForceTest, CountsThePublishedTilingsAsTheEnumeratorDoes) {
    const BoardCase& c = GetParam();
    const TilingCounter counter(c.rows, c.columns, c.holes);
    // 2 for the I, 1 for the X, 4 for each of T, U, V, W and Z, 8 for each of F, L, N, P and Y.
    ASSERT_EQ(counter.orientationCount(), 63);
    ASSERT_EQ(counter.symmetryCount(), c.symmetries);
    const long long counted = counter.count();
    EXPECT_EQ(counted, c.published);
    EXPECT_EQ(Solutions(c.board).tilingCount(), counted);
}

INSTANTIATE_TEST_SUITE_P(Boards, BruteForceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BoardCase>& info) {
                             return "Board" + std::string(info.param.name);
                         });

// Counts every tiling of any region of at most 64 cells, given as rows of '#' (a cell) and '.'
// (none), without symmetries: its cells are numbered in reading order along the rows or, when
// they are longer than the columns, along the columns, and filled first empty cell first. Cut off
// are the nodes that leave a part of the empty cells whose size is not a multiple of five: a
// part next to the piece just placed, found by growing it from there.
class RegionCounter {
public:
    explicit RegionCounter(std::vector<std::string> rows) {
        std::size_t width = 0;
        for (const std::string& row : rows) {
            width = std::max(width, row.size());
        }
        for (std::string& row : rows) {
            row.resize(width, '.');
        }
        const bool alongColumns = width > rows.size();
        const int lines = static_cast<int>(alongColumns ? width : rows.size());
        const int across = static_cast<int>(alongColumns ? rows.size() : width);
        const auto at = [&](int line, int k) {
            const int row = alongColumns ? k : line;
            const int column = alongColumns ? line : k;
            return row >= 0 && column >= 0 && row < static_cast<int>(rows.size()) &&
                   column < static_cast<int>(width) && rows[row][column] == '#';
        };
        std::vector<std::vector<int>> number(lines, std::vector<int>(across, -1));
        for (int line = 0; line < lines; ++line) {
            for (int k = 0; k < across; ++k) {
                if (at(line, k)) {
                    number[line][k] = cells_++;
                }
            }
        }
        if (cells_ > 64) {
            return;
        }
        full_ = cells_ == 64 ? ~Mask{0} : (Mask{1} << cells_) - 1;
        for (int line = 0; line < lines; ++line) {
            for (int k = 0; k < across; ++k) {
                for (const auto& [dl, dk] : {Square{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    if (number[line][k] >= 0 && at(line + dl, k + dk)) {
                        next_[number[line][k]] |= Mask{1} << number[line + dl][k + dk];
                    }
                }
            }
        }
        for (std::size_t piece = 0; piece < kPictures.size(); ++piece) {
            for (const Shape& shape : orientations(kPictures[piece])) {
                for (int line = 0; line < lines; ++line) {
                    for (int k = 0; k < across; ++k) {
                        Mask cells = 0;
                        for (const auto& [dl, dk] : shape) {
                            if (!at(line + dl, k + dk)) {
                                cells = 0;
                                break;
                            }
                            cells |= Mask{1} << number[line + dl][k + dk];
                        }
                        if (cells != 0) {
                            byFirst_[std::countr_zero(cells)].emplace_back(cells, piece);
                        }
                    }
                }
            }
        }
    }

    int cells() const { return cells_; }

    long long count() const { return cells_ == 60 ? extend(0, (1u << 12) - 1) : 0; }

private:
    // The part of the empty cells that holds `from`.
    Mask part(Mask from, Mask empty) const {
        Mask grown = from;
        for (Mask edge = from; edge != 0;) {
            Mask around = 0;
            for (Mask m = edge; m != 0; m &= m - 1) {
                around |= next_[std::countr_zero(m)];
            }
            edge = around & empty & ~grown;
            grown |= edge;
        }
        return grown;
    }

    bool cutOff(Mask filled, Mask placed) const {
        const Mask empty = full_ & ~filled;
        Mask around = 0;
        for (Mask m = placed; m != 0; m &= m - 1) {
            around |= next_[std::countr_zero(m)];
        }
        for (around &= empty; around != 0;) {
            const Mask grown = part(around & (~around + 1), empty);
            if (std::popcount(grown) % 5 != 0) {
                return true;
            }
            around &= ~grown;
        }
        return false;
    }

    long long extend(Mask filled, unsigned freePieces) const {
        if (filled == full_) {
            return 1;
        }
        long long n = 0;
        for (const auto& [cells, piece] : byFirst_[std::countr_zero(~filled)]) {
            if ((freePieces >> piece & 1) != 0 && (cells & filled) == 0 &&
                !cutOff(filled | cells, cells)) {
                n += extend(filled | cells, freePieces & ~(1u << piece));
            }
        }
        return n;
    }

    int cells_ = 0;
    Mask full_ = 0;
    std::array<Mask, 64> next_{};
    std::array<std::vector<std::pair<Mask, std::size_t>>, 64> byFirst_;
};

// The library's shapes that this counter counts in a moment (without symmetries, the others
// take it seconds in a build without optimisation).
TEST(RegionBruteForceTest, CountsTheLibrarysShapesAsTheEnumeratorDoes) {
    const std::vector<std::string_view> quick = {"8×8 穴 (2,2) (3,3) (4,4) (5,5)",
                                                 "5×6 が２つ",
                                                 "6×12 の角を切る",
                                                 "5×5 と 5×7",
                                                 "4×16 角なし",
                                                 "十字（幅 3）",
                                                 "凹字"};
    int checked = 0;
    for (const LibraryShape& shape : libraryShapes()) {
        if (std::find(quick.begin(), quick.end(), shape.name) == quick.end()) {
            continue;
        }
        ++checked;
        const Board board = libraryBoard(shape);
        const RegionCounter counter(regionRows(board));
        ASSERT_EQ(counter.cells(), 60) << shape.name;
        EXPECT_EQ(Solutions(board).tilingCount(), counter.count()) << shape.name;
    }
    EXPECT_EQ(checked, static_cast<int>(quick.size()));
}

// Regions of 60 cells near the five boards: a board with some of its cells moved to random
// places beside it, in a box that may hold up to 20 columns. Many have tilings, some none, few
// any symmetry; each is counted on one thread and on four.
TEST(RegionBruteForceTest, CountsRandomRegionsAsTheEnumeratorDoes) {
    std::mt19937 random(20260103);
    int withTilings = 0;
    for (int round = 0; round < 12; ++round) {
        const BoardChoice& choice = kBoardChoices[1 + round % 4];
        const int side = 20;
        std::vector<std::string> rows(side, std::string(side, '.'));
        const Board& start = *choice.board;
        const int top = (side - start.rows()) / 2;
        const int left = (side - start.columns()) / 2;
        for (int row = 0; row < start.rows(); ++row) {
            for (int column = 0; column < start.columns(); ++column) {
                if (!start.isBlocked(start.cellAt(row, column))) {
                    rows[top + row][left + column] = '#';
                }
            }
        }
        const auto isCell = [&](int row, int column) {
            return row >= 0 && column >= 0 && row < side && column < side &&
                   rows[row][column] == '#';
        };
        for (int moved = 0; moved < 2 + round % 3;) {
            // A cell taken away, and one set beside the region.
            const int fromRow = static_cast<int>(random() % side);
            const int fromColumn = static_cast<int>(random() % side);
            const int toRow = static_cast<int>(random() % side);
            const int toColumn = static_cast<int>(random() % side);
            const bool beside = isCell(toRow - 1, toColumn) || isCell(toRow + 1, toColumn) ||
                                isCell(toRow, toColumn - 1) || isCell(toRow, toColumn + 1);
            if (!isCell(fromRow, fromColumn) || isCell(toRow, toColumn) || !beside) {
                continue;
            }
            rows[fromRow][fromColumn] = '.';
            rows[toRow][toColumn] = '#';
            ++moved;
        }
        const std::optional<Board> region = regionFromRows(rows, nullptr);
        ASSERT_TRUE(region.has_value());
        const RegionCounter counter(regionRows(*region));
        ASSERT_EQ(counter.cells(), 60);
        const long long counted = counter.count();
        withTilings += counted > 0 ? 1 : 0;
        std::string picture;
        for (const std::string& row : regionRows(*region)) {
            picture += row + "\n";
        }
        EXPECT_EQ(Solutions(*region, 1).tilingCount(), counted) << picture;
        EXPECT_EQ(Solutions(*region, 4).tilingCount(), counted) << picture;
    }
    EXPECT_GT(withTilings, 3);
}

// The index's answers against a walk over every tiling: on boards of few classes, whose rows
// are bit sets (one with two mirrors, one with quarter turns), and on the library's board of
// most classes, whose rows are lists.
TEST(RegionBruteForceTest, QueriesAgreeWithEveryTilingOnDenseAndListedRows) {
    for (const std::string_view name : {"8×8 穴 (2,2) (2,3) (3,2) (3,3)",
                                        "8×8 穴 (2,3) (3,5) (4,2) (5,4)", "8×8 角に 2×2 の穴"}) {
        const auto shape = std::find_if(libraryShapes().begin(), libraryShapes().end(),
                                        [&](const LibraryShape& s) { return s.name == name; });
        ASSERT_NE(shape, libraryShapes().end());
        // One thread: the table links only the images its tilings use (on more threads it
        // links them all while the search runs, as on the five boards' tests).
        const Solutions solutions(libraryBoard(*shape), 1);
        const int tilings = solutions.tilingCount();
        ASSERT_GT(tilings, 0);
        for (int sample = 0; sample < 12; ++sample) {
            const int from = (sample * 7919) % tilings;
            std::vector<PlacedPiece> fixed;
            for (int piece = sample % 12; static_cast<int>(fixed.size()) < 1 + sample % 3;
                 piece = (piece + 5) % 12) {
                fixed.push_back({piece, solutions.cellsOf(from, piece)});
            }
            int agreeing = 0;
            std::optional<int> first;
            for (int t = 0; t < tilings; ++t) {
                const bool agrees = std::all_of(fixed.begin(), fixed.end(), [&](const auto& p) {
                    return solutions.cellsOf(t, p.piece) == p.cells;
                });
                agreeing += agrees ? 1 : 0;
                first = first || !agrees ? first : std::optional<int>(t);
            }
            EXPECT_EQ(solutions.count(fixed), agreeing) << name << " sample " << sample;
            EXPECT_EQ(solutions.anyAgreeing(fixed), first) << name << " sample " << sample;
        }
    }
}

}  // namespace
}  // namespace vuxa
