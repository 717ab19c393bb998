// Enumerating every tiling against the plain bitboard search of the baseline (timed in the same
// run with the same flags), and the two queries the hint menu makes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "solutions/puzzles.h"
#include "solutions/solutions.h"

#if VUXA_HAVE_BASELINE
#include "baseline_solver.h"
#endif

namespace {

using vuxa::PlacedPiece;
using vuxa::Solutions;

#if VUXA_HAVE_BASELINE
void BM_BaselineCountCanonical(benchmark::State& state) {
    const baseline_solver::Baseline baseline;
    for (auto _ : state) {
        benchmark::DoNotOptimize(baseline.countCanonical());
    }
}
BENCHMARK(BM_BaselineCountCanonical)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// All 9356 tilings with their class numbers and the index; argument: threads (0 = all).
void BM_Enumerate(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Solutions solutions(static_cast<unsigned>(state.range(0)));
        bytes = solutions.memoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Enumerate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The other boards, on all threads; argument: 0 the 5 x 12, 1 the 4 x 15, 2 the 3 x 20, 3 the
// 8 x 8 without its centre.
void BM_EnumerateBoard(benchmark::State& state) {
    const std::array<vuxa::Board, 4> boards = {vuxa::kBoard5x12, vuxa::kBoard4x15, vuxa::kBoard3x20,
                                               vuxa::kBoard8x8};
    const vuxa::Board& board = boards[static_cast<std::size_t>(state.range(0))];
    int tilings = 0;
    for (auto _ : state) {
        const Solutions solutions(board);
        tilings = solutions.tilingCount();
        benchmark::DoNotOptimize(tilings);
    }
    state.counters["tilings"] = tilings;
}
BENCHMARK(BM_EnumerateBoard)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Boards with a few pieces fixed, taken from tilings spread over the table, so that some
// queries have many agreeing tilings and some few.
std::vector<std::vector<PlacedPiece>> sampleBoards(const Solutions& solutions) {
    std::vector<std::vector<PlacedPiece>> boards;
    for (int t = 0; t < Solutions::kTilingCount; t += 587) {
        std::vector<PlacedPiece> fixed;
        for (const int piece : {0, 4, 6, 11}) {
            fixed.push_back({piece, solutions.cellsOf(t, piece)});
        }
        fixed.resize(1 + t % 4);
        boards.push_back(fixed);
    }
    return boards;
}

void BM_CountQuery(benchmark::State& state) {
    const Solutions& solutions = Solutions::shared();
    const auto boards = sampleBoards(solutions);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solutions.count(boards[i]));
        i = (i + 1) % boards.size();
    }
}
BENCHMARK(BM_CountQuery);

// An agreeing tiling's piece on the first free cell, as the hint menu asks for it.
void BM_HintQuery(benchmark::State& state) {
    const Solutions& solutions = Solutions::shared();
    const auto boards = sampleBoards(solutions);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solutions.hint(boards[i]));
        i = (i + 1) % boards.size();
    }
}
BENCHMARK(BM_HintQuery);

// A puzzle of each level once the tilings are known, from successive seeds (the menu draws one
// at a time); argument: the level (0 Easy, 1 Medium, 2 Hard).
void BM_DrawPuzzle(benchmark::State& state) {
    const Solutions& solutions = Solutions::shared();
    const auto level = static_cast<vuxa::PuzzleLevel>(state.range(0));
    std::uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vuxa::drawPuzzle(solutions, level, seed++));
    }
}
BENCHMARK(BM_DrawPuzzle)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
