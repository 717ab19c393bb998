#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/board.h"
#include "core/game.h"

namespace vuxa {
namespace {

// The 6 x 10 game's formulas as they were written before the board became a value: they pin
// what the value must answer for that board.
namespace before {

bool placementFits(const Tables& tables, int piece, int orientation, int code) {
    const int m = std::abs(code % 10);
    const bool leftEdgeFails = m >= 3 && m <= 7;
    for (int i = 0; i < kBoxCells; ++i) {
        if (!tables.covers(piece, orientation, i)) {
            continue;
        }
        const int n = code + 10 * (i / 5) + i % 5;
        if (n < 0 || n > 59) {
            return false;
        }
        if (leftEdgeFails ? n % 10 == 0 : n % 10 == 9) {
            return false;
        }
    }
    return true;
}

// The row of the box that PlacePiece put the cursor at.
int placedRow(int code) {
    if (code < -12) {
        return -2;
    }
    if (code < -2) {
        return -1;
    }
    if (code < 8) {
        return 0;
    }
    if (code < 18) {
        return 1;
    }
    if (code < 28) {
        return 2;
    }
    return 3;
}

std::optional<CellSet> placementCells(const Tables& tables, int piece, int orientation, int code) {
    int originColumn = code % 10;
    if (originColumn < -2) {
        originColumn += 10;
    } else if (originColumn > 7) {
        originColumn -= 10;
    }
    const int originRow = (code - originColumn) / 10;
    CellSet cells = 0;
    for (int i = 0; i < kBoxCells; ++i) {
        if (!tables.covers(piece, orientation, i)) {
            continue;
        }
        const int row = originRow + i / 5;
        const int column = originColumn + i % 5;
        if (row < 0 || row >= 6 || column < 0 || column >= 10) {
            return std::nullopt;
        }
        cells |= CellSet{1} << (row * 10 + column);
    }
    return cells;
}

}  // namespace before

TEST(Geometry, TheStandardBoardAnswersAsItsFormulasDid) {
    const Tables& tables = sharedTables();
    const Board& board = kStandardBoard;
    int fitting = 0;
    for (int code = -400; code <= 400; ++code) {
        const int row = board.codeRow(code);
        const int column = board.codeColumn(code);
        ASSERT_GE(column, -2) << code;
        ASSERT_LE(column, 7) << code;
        ASSERT_EQ(board.code(row, column), code);
        ASSERT_EQ(board.boxRow(code), before::placedRow(code)) << code;
        for (int i = 0; i < kBoxCells; ++i) {
            ASSERT_EQ(board.boxCellAt(code, i), code + 10 * (i / 5) + i % 5);
        }
        for (int p = 0; p < kPieceCount; ++p) {
            for (int d = 0; d < kOrientationCount; ++d) {
                const std::optional<CellSet> cells = board.pieceCells(tables, p, d, code);
                ASSERT_EQ(cells.has_value(), before::placementFits(tables, p, d, code))
                    << p << " " << d << " " << code;
                ASSERT_EQ(cells, before::placementCells(tables, p, d, code));
                if (cells) {
                    ++fitting;
                    ASSERT_EQ(row, before::placedRow(code)) << code;  // drawn where it lies
                }
            }
        }
    }
    EXPECT_GT(fitting, 0);
    for (const int code : {-32768, -32767, 32766, 32767}) {
        EXPECT_FALSE(board.pieceCells(tables, 4, 0, code)) << code;
        EXPECT_EQ(board.code(board.codeRow(code), board.codeColumn(code)), code);
    }
}

struct Shape {
    const char* name;
    Board board;
    int symmetries;
};
const Shape kShapes[] = {
    {"6x10", kStandardBoard, 4}, {"5x12", kBoard5x12, 4}, {"4x15", kBoard4x15, 4},
    {"3x20", kBoard3x20, 4},     {"8x8", kBoard8x8, 8},
};

TEST(Geometry, FiveBoardsOfSixtyCells) {
    const Tables& tables = sharedTables();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const Board& b = shape.board;
        EXPECT_EQ(b.freeCellCount(), 60);
        EXPECT_EQ(b.symmetryCount(), shape.symmetries);
        // The symmetries are bijections that keep the blocked cells, closed under composition.
        std::set<std::pair<int, int>> images;
        for (int s = 0; s < b.symmetryCount(); ++s) {
            std::set<int> cells;
            for (int k = 0; k < b.cellCount(); ++k) {
                cells.insert(b.mapCell(k, s));
            }
            EXPECT_EQ(static_cast<int>(cells.size()), b.cellCount());
            EXPECT_EQ(b.mapCells(b.blocked(), s), b.blocked());
            EXPECT_EQ(b.mapCells(b.freeCells(), s), b.freeCells());
            images.insert({b.mapCell(0, s), b.mapCell(1, s)});
            for (int t = 0; t < b.symmetryCount(); ++t) {
                const int st = Board::compose(s, t);
                ASSERT_LT(st, b.symmetryCount());
                for (int k = 0; k < b.cellCount(); ++k) {
                    ASSERT_EQ(b.mapCell(b.mapCell(k, s), t), b.mapCell(k, st));
                }
                if (s < 4 && t < 4) {
                    EXPECT_EQ(st, s ^ t);
                }
            }
        }
        EXPECT_EQ(static_cast<int>(images.size()), b.symmetryCount()) << "all different";

        // An X in each corner of the rectangle's inside, and not one cell beyond.
        const int lastRow = b.rows() - 3;
        const int lastColumn = b.columns() - 3;
        for (const auto& [row, column] : {std::pair{-1, -1},
                                          {-1, lastColumn - 1},
                                          {lastRow - 1, -1},
                                          {lastRow - 1, lastColumn - 1}}) {
            const std::optional<CellSet> x = b.pieceCells(tables, 4, 0, b.code(row, column));
            ASSERT_TRUE(x) << row << " " << column;
            EXPECT_EQ(x->count(), 5);
            const int outRow = row < 0 ? row - 1 : row + 1;
            const int outColumn = column < 0 ? column - 1 : column + 1;
            EXPECT_FALSE(b.pieceCells(tables, 4, 0, b.code(outRow, column)));
            EXPECT_FALSE(b.pieceCells(tables, 4, 0, b.code(row, outColumn)));
        }
    }
    EXPECT_EQ(kBoard8x8.blocked(), CellSet{0x0000001818000000});
}

// A turn reaches every orientation the board has room for, through turns alone: on the 6 x 10
// it is the plain step; on a low board it passes over the upright ones.
TEST(Geometry, TurnsReachEveryOrientationWithRoom) {
    const Tables& tables = sharedTables();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const Board& b = shape.board;
        for (int piece = 0; piece < kPieceCount; ++piece) {
            std::set<int> withRoom;
            for (int d = 0; d < kOrientationCount; ++d) {
                if (b.hasRoomFor(tables, piece, d)) {
                    withRoom.insert(d);
                }
                if (b == kStandardBoard) {
                    ASSERT_EQ(b.turned(tables, piece, d, 0),
                              rotateStep(static_cast<std::int16_t>(d)));
                    ASSERT_EQ(b.turned(tables, piece, d, 1),
                              flipStep(static_cast<std::int16_t>(d)));
                }
            }
            ASSERT_TRUE(withRoom.count(0)) << "the guide's orientation lies on every board";
            // From orientation 0, turns and flips through orientations with room reach them all.
            std::set<int> reached{0};
            std::vector<int> open{0};
            while (!open.empty()) {
                const int d = open.back();
                open.pop_back();
                for (const int index : {0, 1}) {
                    const int next = b.turned(tables, piece, d, index);
                    EXPECT_TRUE(withRoom.count(next)) << piece << " " << d;
                    if (reached.insert(next).second) {
                        open.push_back(next);
                    }
                }
            }
            EXPECT_EQ(reached, withRoom) << piece;
        }
    }
    // The upright I has no room on four rows.
    EXPECT_FALSE(kBoard4x15.hasRoomFor(tables, 6, 1));
}

}  // namespace
}  // namespace vuxa
