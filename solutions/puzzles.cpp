#include "solutions/puzzles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>

namespace vuxa {

namespace {

std::vector<PlacedPiece> placedPiecesOf(const Solutions& solutions, int tiling, unsigned mask) {
    std::vector<PlacedPiece> fixed;
    for (int p = 0; p < kPieceCount; ++p) {
        if ((mask >> p & 1U) != 0) {
            fixed.push_back({p, solutions.cellsOf(tiling, p)});
        }
    }
    return fixed;
}

std::vector<int> piecesOf(unsigned mask) {
    std::vector<int> pieces;
    for (int p = 0; p < kPieceCount; ++p) {
        if ((mask >> p & 1U) != 0) {
            pieces.push_back(p);
        }
    }
    return pieces;
}

bool isUnique(const Solutions& solutions, int tiling, unsigned mask) {
    return solutions.count(placedPiecesOf(solutions, tiling, mask)) == 1;
}

// Given pieces drawn at random until they leave one tiling.
Puzzle drawByCount(const Solutions& solutions, PuzzleLevel level, PuzzleRandom& random) {
    const int given = kPieceCount - piecesToPlace(level);
    for (;;) {
        const int tiling = random.below(solutions.tilingCount());
        std::array<int, kPieceCount> order{};
        std::iota(order.begin(), order.end(), 0);
        unsigned mask = 0;
        for (int i = 0; i < given; ++i) {
            std::swap(order[i], order[i + random.below(kPieceCount - i)]);
            mask |= 1U << order[i];
        }
        if (isUnique(solutions, tiling, mask)) {
            return {level, tiling, piecesOf(mask)};
        }
    }
}

// The fewest given pieces that leave one tiling. A whole tiling always does, so the search ends.
Puzzle drawFewest(const Solutions& solutions, PuzzleRandom& random) {
    const int tiling = random.below(solutions.tilingCount());
    constexpr unsigned kAll = (1U << kPieceCount) - 1;
    for (int size = 1; size <= kPieceCount; ++size) {
        std::vector<unsigned> unique;
        for (unsigned mask = 1; mask <= kAll; ++mask) {
            if (std::popcount(mask) == size && isUnique(solutions, tiling, mask)) {
                unique.push_back(mask);
            }
        }
        if (!unique.empty()) {
            const unsigned mask = unique[random.below(static_cast<int>(unique.size()))];
            return {PuzzleLevel::Hard, tiling, piecesOf(mask)};
        }
    }
    return {PuzzleLevel::Hard, tiling, piecesOf(kAll)};  // not reached
}

}  // namespace

std::uint64_t PuzzleRandom::mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t PuzzleRandom::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return mix64(state_);
}

int PuzzleRandom::below(int bound) {
    const auto n = static_cast<std::uint64_t>(bound);
    // 2^64 mod n, computed in 64 bits: the draws below it would make low numbers likelier.
    const std::uint64_t threshold = (0 - n) % n;
    for (;;) {
        const std::uint64_t x = next();
        if (x >= threshold) {
            return static_cast<int>(x % n);
        }
    }
}

int piecesToPlace(PuzzleLevel level) {
    switch (level) {
        case PuzzleLevel::Easy:
            return 5;
        case PuzzleLevel::Medium:
            return 7;
        case PuzzleLevel::Hard:
            break;
    }
    return 0;
}

Puzzle drawPuzzle(const Solutions& solutions, PuzzleLevel level, std::uint64_t seed) {
    PuzzleRandom random(seed);
    if (level == PuzzleLevel::Hard) {
        return drawFewest(solutions, random);
    }
    return drawByCount(solutions, level, random);
}

std::uint64_t dailySeed(int yyyymmdd) {
    return PuzzleRandom::mix64(static_cast<std::uint64_t>(static_cast<std::uint32_t>(yyyymmdd)));
}

Puzzle dailyPuzzle(const Solutions& solutions, int yyyymmdd) {
    return drawPuzzle(solutions, PuzzleLevel::Medium, dailySeed(yyyymmdd));
}

std::vector<PlacedPiece> givenPlacedPieces(const Solutions& solutions, const Puzzle& puzzle) {
    std::vector<PlacedPiece> fixed;
    for (const int p : puzzle.givenPieces) {
        fixed.push_back({p, solutions.cellsOf(puzzle.tiling, p)});
    }
    return fixed;
}

std::vector<GivenPiece> givenPlacements(const Solutions& solutions, const Puzzle& puzzle) {
    const Placements placements = solutions.placements(puzzle.tiling);
    std::vector<GivenPiece> given;
    for (const int p : puzzle.givenPieces) {
        given.push_back(
            {static_cast<std::int16_t>(p), placements.code(p), placements.orientation(p)});
    }
    return given;
}

}  // namespace vuxa
