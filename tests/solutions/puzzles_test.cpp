#include "solutions/puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <vector>

namespace vuxa {
namespace {

constexpr int kDrawn = 300;

// The published splitmix64 outputs for seed 1234567: a different generator, or a slip in the
// constants, would change every puzzle on every machine.
TEST(PuzzleRandomTest, IsSplitmix64) {
    PuzzleRandom random(1234567);
    const std::array<std::uint64_t, 5> expected = {6457827717110365317ULL, 3203168211198807973ULL,
                                                   9817491932198370423ULL, 4593380528125082431ULL,
                                                   16408922859458223821ULL};
    for (const std::uint64_t want : expected) {
        EXPECT_EQ(random.next(), want);
    }
}

TEST(PuzzleRandomTest, BelowStaysInRangeAndReachesEveryValue) {
    for (const int bound : {1, 2, 12, Solutions::kTilingCount}) {
        PuzzleRandom random(static_cast<std::uint64_t>(bound));
        std::set<int> seen;
        for (int i = 0; i < 20 * bound && i < 200000; ++i) {
            const int x = random.below(bound);
            ASSERT_GE(x, 0);
            ASSERT_LT(x, bound);
            seen.insert(x);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), bound) << bound;
    }
}

class PuzzlesTest : public ::testing::Test {
protected:
    const Solutions& s = Solutions::shared();

    // The puzzle's own tiling and no other contains its given pieces.
    void expectOneTiling(const Puzzle& puzzle) const {
        ASSERT_TRUE(std::is_sorted(puzzle.givenPieces.begin(), puzzle.givenPieces.end()));
        ASSERT_EQ(std::set<int>(puzzle.givenPieces.begin(), puzzle.givenPieces.end()).size(),
                  puzzle.givenPieces.size());
        const auto given = givenPlacedPieces(s, puzzle);
        ASSERT_EQ(s.count(given), 1);
        ASSERT_EQ(s.anyAgreeing(given), puzzle.tiling);
    }
};

TEST_F(PuzzlesTest, EasyAndMediumLeaveTheirNumberAndOneTiling) {
    const struct {
        PuzzleLevel level;
        int toPlace;
    } cases[] = {{PuzzleLevel::Easy, 5}, {PuzzleLevel::Medium, 7}};
    for (const auto& c : cases) {
        std::set<int> tilings;
        for (std::uint64_t seed = 0; seed < kDrawn; ++seed) {
            const Puzzle puzzle = drawPuzzle(s, c.level, seed);
            SCOPED_TRACE(testing::Message() << "level " << c.toPlace << " seed " << seed);
            EXPECT_EQ(puzzle.level, c.level);
            EXPECT_EQ(puzzle.toPlace(), c.toPlace);
            expectOneTiling(puzzle);
            tilings.insert(puzzle.tiling);
        }
        // Successive seeds are unrelated draws, not one puzzle again and again.
        EXPECT_GT(tilings.size(), kDrawn * 9 / 10);
    }
}

// Hard gives the fewest pieces: no smaller set of its tiling's pieces leaves one tiling.
TEST_F(PuzzlesTest, HardGivesTheFewestPiecesThatLeaveOneTiling) {
    int tenToPlace = 0;
    for (std::uint64_t seed = 0; seed < kDrawn; ++seed) {
        const Puzzle puzzle = drawPuzzle(s, PuzzleLevel::Hard, seed);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EXPECT_EQ(puzzle.level, PuzzleLevel::Hard);
        expectOneTiling(puzzle);
        EXPECT_GE(puzzle.toPlace(), 9);
        tenToPlace += puzzle.toPlace() == 10 ? 1 : 0;
        const int smaller = static_cast<int>(puzzle.givenPieces.size()) - 1;
        for (unsigned mask = 1; mask < (1U << 12); ++mask) {
            if (std::popcount(mask) > smaller) {
                continue;
            }
            std::vector<PlacedPiece> fixed;
            for (int p = 0; p < 12; ++p) {
                if ((mask >> p & 1U) != 0) {
                    fixed.push_back({p, s.cellsOf(puzzle.tiling, p)});
                }
            }
            ASSERT_GT(s.count(fixed), 1) << "mask " << mask;
        }
    }
    // Nine tilings in ten are settled by two of their pieces.
    EXPECT_GT(tenToPlace, kDrawn * 8 / 10);
}

TEST_F(PuzzlesTest, GivenPlacementsAreWhereTheTilingHasThePieces) {
    const Puzzle puzzle = drawPuzzle(s, PuzzleLevel::Easy, 7);
    const auto placed = givenPlacedPieces(s, puzzle);
    const auto placements = givenPlacements(s, puzzle);
    ASSERT_EQ(placements.size(), puzzle.givenPieces.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        EXPECT_EQ(placements[i].piece, puzzle.givenPieces[i]);
        EXPECT_EQ(placed[i].piece, puzzle.givenPieces[i]);
        EXPECT_EQ(
            placementCells(placements[i].piece, placements[i].orientation, placements[i].position),
            placed[i].cells);
    }
}

// The daily puzzle depends on the date alone: the same from a table built apart, another on
// another day.
TEST_F(PuzzlesTest, TheDailyPuzzleIsAFunctionOfTheDate) {
    const Solutions apart(1);
    std::set<std::vector<int>> seen;
    for (int date = 20270101; date <= 20270107; ++date) {
        const Puzzle puzzle = dailyPuzzle(s, date);
        const Puzzle again = dailyPuzzle(apart, date);
        EXPECT_EQ(again.tiling, puzzle.tiling) << date;
        EXPECT_EQ(again.givenPieces, puzzle.givenPieces) << date;
        EXPECT_EQ(puzzle.toPlace(), 7);
        expectOneTiling(puzzle);
        std::vector<int> key = puzzle.givenPieces;
        key.push_back(puzzle.tiling);
        seen.insert(key);
    }
    EXPECT_GT(seen.size(), 1U);
}

// Puzzles written down: any change of the generator, its bounded draw, the shuffle or the order
// in which Hard takes its sets moves them, and every machine's puzzle of the day with them.
TEST_F(PuzzlesTest, KnownSeedsGiveKnownPuzzles) {
    const struct {
        Puzzle puzzle;
        int tiling;
        std::vector<int> given;
    } cases[] = {
        {dailyPuzzle(s, 20270101), 7331, {1, 3, 4, 5, 8}},
        {drawPuzzle(s, PuzzleLevel::Easy, 1), 2933, {0, 1, 4, 5, 6, 7, 9}},
        {drawPuzzle(s, PuzzleLevel::Hard, 1), 2933, {2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.puzzle.tiling, c.tiling);
        EXPECT_EQ(c.puzzle.givenPieces, c.given);
    }
}

}  // namespace
}  // namespace vuxa
