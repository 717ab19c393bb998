#pragma once

#include <cstdint>
#include <vector>

#include "solutions/solutions.h"

namespace vuxa {

// Puzzles with one solution: some pieces of a tiling are given, placed so that exactly one of the
// tilings contains them, and the player places the rest.
//
// Everything here is a pure function of its seed and of the numbering of the tilings, which is
// itself the same on every machine, so a seed gives the same puzzle everywhere. No standard
// library engine or distribution is used, since their output differs between implementations.

enum class PuzzleLevel {
    Easy,    // 5 pieces to place
    Medium,  // 7 pieces to place
    Hard,    // as few pieces given as still leave one tiling: 1 to 3, nine tilings in ten 2
};

// splitmix64 (Steele, Lea and Flood; the seeding generator of xoshiro): the state advances by
// 0x9E3779B97F4A7C15 and each output is that state through the mixing function mix64.
class PuzzleRandom {
public:
    explicit PuzzleRandom(std::uint64_t seed) : state_(seed) {}

    // The splitmix64 finalizer: z ^= z >> 30, z *= 0xBF58476D1CE4E5B9, z ^= z >> 27,
    // z *= 0x94D049BB133111EB, z ^= z >> 31.
    static std::uint64_t mix64(std::uint64_t z);

    std::uint64_t next();
    // A number in 0..bound-1 (bound >= 1), every one equally likely: draws below
    // 2^64 mod bound are rejected and drawn again, the rest are taken modulo bound.
    int below(int bound);

private:
    std::uint64_t state_;
};

struct Puzzle {
    PuzzleLevel level = PuzzleLevel::Easy;
    int tiling = 0;                // the one tiling that contains the given pieces
    std::vector<int> givenPieces;  // piece numbers 0..11, ascending

    int toPlace() const { return kPieceCount - static_cast<int>(givenPieces.size()); }
};

// The number of pieces a level leaves to place, or 0 for Hard, whose count depends on the tiling.
int piecesToPlace(PuzzleLevel level);

// A puzzle drawn from a fresh PuzzleRandom(seed):
// - the tiling is below(solutions.tilingCount()), kTilingCount on the 10 x 6;
// - Easy and Medium: the given pieces are the first 7 (Easy) or 5 (Medium) of a Fisher-Yates
//   shuffle of 0..11 (for i = 0.. : swap entry i with entry i + below(12 - i)). When they agree
//   with more than one tiling, the draw starts again with the next tiling from the same
//   generator; about one draw in seven is retried for Easy, one in three for Medium.
// - Hard: the smallest number of given pieces that leave only that tiling, searched exactly
//   over every set of that size; of the sets that do, listed by their piece bits ascending
//   (bit p for piece p), the one at below(number of sets) is taken.
Puzzle drawPuzzle(const Solutions& solutions, PuzzleLevel level, std::uint64_t seed);

// The seed of a date's puzzle: mix64 of the date number yyyymmdd.
std::uint64_t dailySeed(int yyyymmdd);
// Today's puzzle: drawPuzzle(Medium, dailySeed(yyyymmdd)); Medium, 7 to place, is hard enough
// to be a puzzle and quick enough for every day.
Puzzle dailyPuzzle(const Solutions& solutions, int yyyymmdd);

// The given pieces at their cells, as a game fixes them and as count() takes them.
std::vector<PlacedPiece> givenPlacedPieces(const Solutions& solutions, const Puzzle& puzzle);
// The given pieces' position codes and orientations in the puzzle's tiling.
// The given pieces where the puzzle's tiling has them (canonical orientations).
std::vector<GivenPiece> givenPlacements(const Solutions& solutions, const Puzzle& puzzle);

}  // namespace vuxa
