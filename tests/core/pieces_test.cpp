#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/pieces.h"

namespace vuxa {
namespace {

class PiecesTest : public ::testing::Test {
protected:
    // The covered cells of an orientation as (row, column) moved to the top-left corner.
    std::set<std::pair<int, int>> shape(int p, int d) const {
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < kBoxCells; ++i) {
            if (t.covers(p, d, i)) {
                cells.emplace_back(i / 5, i % 5);
            }
        }
        return normalised(cells);
    }
    static std::set<std::pair<int, int>> normalised(const std::vector<std::pair<int, int>>& cells) {
        int r0 = 99, c0 = 99;
        for (auto [r, c] : cells) {
            r0 = std::min(r0, r);
            c0 = std::min(c0, c);
        }
        std::set<std::pair<int, int>> out;
        for (auto [r, c] : cells) {
            out.emplace(r - r0, c - c0);
        }
        return out;
    }
    static std::set<std::pair<int, int>> transformed(const std::set<std::pair<int, int>>& s,
                                                     int kind) {
        std::vector<std::pair<int, int>> cells;
        for (auto [r, c] : s) {
            switch (kind) {
                case 0:
                    cells.emplace_back(-c, r);
                    break;  // quarter turn counter-clockwise
                case 1:
                    cells.emplace_back(c, -r);
                    break;  // quarter turn clockwise
                case 2:
                    cells.emplace_back(-r, c);
                    break;  // top and bottom exchanged
                default:
                    cells.emplace_back(r, -c);
                    break;  // left and right exchanged
            }
        }
        return normalised(cells);
    }
    std::vector<int> boxCells(int p, int d) const {
        std::vector<int> cells;
        for (int i = 0; i < kBoxCells; ++i) {
            if (t.covers(p, d, i)) {
                cells.push_back(i);
            }
        }
        return cells;
    }

    const Tables& t = sharedTables();
};

TEST_F(PiecesTest, EveryOrientationCoversFiveCellsAndThereAre63Shapes) {
    std::set<std::vector<int>> distinct;
    for (int p = 0; p < kPieceCount; ++p) {
        for (int d = 0; d < kOrientationCount; ++d) {
            EXPECT_EQ(boxCells(p, d).size(), 5u) << p << "/" << d;
            distinct.insert([&] {
                std::vector<int> key = boxCells(p, d);
                key.insert(key.begin(), p);
                return key;
            }());
        }
    }
    EXPECT_EQ(distinct.size(), 63u);
}

TEST_F(PiecesTest, TablesReadZeroUntilFilled) {
    Tables empty;
    EXPECT_FALSE(empty.covers(0, 0, 7));
    EXPECT_FALSE(empty.insideTarget(0, 4));
}

// Rotation turns a quarter (counter-clockwise on the first side); the second side mirrors the
// first. This checks every literal against the geometry the buttons promise.
TEST_F(PiecesTest, RotateAndFlipStepsMatchTheShapes) {
    for (int p = 0; p < kPieceCount; ++p) {
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(shape(p, rotateStep(d)), transformed(shape(p, d), 0)) << p << "/" << d;
            // The flip mirrors top and bottom; U opening sideways mirrors left and right.
            const int mirror = (p == 1 && d % 2 == 1) ? 3 : 2;
            EXPECT_EQ(shape(p, flipStep(d)), transformed(shape(p, d), mirror)) << p << "/" << d;
        }
        for (int d = 4; d < 8; ++d) {
            const bool u = p == 1;  // U's second side turns the other way
            EXPECT_EQ(shape(p, rotateStep(d)), transformed(shape(p, d), u ? 0 : 1))
                << p << "/" << d;
        }
    }
    for (std::int16_t d = 0; d < 8; ++d) {
        EXPECT_EQ(rotateStep(rotateStep(rotateStep(rotateStep(d)))), d);
        EXPECT_EQ(flipStep(flipStep(d)), d);
        EXPECT_EQ(rotateStep(d) < 4, d < 4) << "rotate keeps the side";
    }
}

TEST_F(PiecesTest, CanonicalOrientations) {
    const int expected[kPieceCount][8] = {
        {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 2, 3, 0, 1}, {0, 1, 2, 3, 4, 5, 6, 7},
        {0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 3, 2, 1, 0},
        {0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7},
        {0, 1, 0, 1, 4, 5, 4, 5}, {0, 1, 2, 3, 3, 2, 1, 0}, {0, 1, 2, 3, 2, 1, 0, 3},
    };
    for (std::int16_t p = 0; p < kPieceCount; ++p) {
        for (std::int16_t d = 0; d < 8; ++d) {
            const std::int16_t c = canonicalOrientation(p, d);
            EXPECT_EQ(c, expected[p][d]) << p << "/" << d;
            EXPECT_EQ(boxCells(p, c), boxCells(p, d)) << "same cells " << p << "/" << d;
        }
    }
}

TEST_F(PiecesTest, ExampleShapes) {
    EXPECT_EQ(boxCells(0, 0), (std::vector<int>{7, 11, 12, 13, 18}));
    EXPECT_EQ(boxCells(3, 0), (std::vector<int>{7, 8, 10, 11, 12}));
    EXPECT_EQ(boxCells(3, 2), (std::vector<int>{12, 13, 14, 16, 17}));
    EXPECT_EQ(boxCells(6, 0), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(boxCells(6, rotateStep(0)), (std::vector<int>{2, 7, 12, 17, 22}));
    EXPECT_EQ(boxCells(1, 1), (std::vector<int>{7, 8, 12, 17, 18}));
    EXPECT_EQ(boxCells(1, flipStep(1)), (std::vector<int>{6, 7, 12, 16, 17}));
    for (int d = 0; d < 8; ++d) {
        EXPECT_EQ(boxCells(4, d), (std::vector<int>{7, 11, 12, 13, 17}));
    }
}

TEST_F(PiecesTest, PracticeTargetsHoldTwentyCellsExceptNVW) {
    for (int target = 0; target < kTargetCount; ++target) {
        int inside = 0;
        for (int k = 0; k < kBoardCells; ++k) {
            inside += t.insideTarget(target, k) ? 1 : 0;
        }
        EXPECT_EQ(inside, isPracticeTarget(target) ? 20 : 0) << target;
    }
    // The flat layout: entry t + 12 k.
    EXPECT_EQ(t.PracticeTarget[0 + 12 * 4], 1);  // F covers cell 4
    EXPECT_EQ(t.PracticeTarget[0 + 12 * 3], 0);
    EXPECT_EQ(t.PracticeTarget[6 + 12 * 20], 1);  // I covers row 2
}

}  // namespace
}  // namespace vuxa
