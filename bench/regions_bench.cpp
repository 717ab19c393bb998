// Counting every tiling of each board of the library and of the five boards, one thread, against
// the plain search of the baseline (its first empty cell filled by every fitting piece, no
// pruning), timed in the same run with the same flags. Each shape is one benchmark, labelled
// with its name; its counters give the baseline's time and the ratio of the two (the fastest run
// of each), the table's bytes and its tilings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/board_library.h"
#include "core/region.h"
#include "solutions/solutions.h"

#if VUXA_HAVE_BASELINE_REGION
#include "baseline_region.h"
#endif

namespace {

struct Shape {
    std::string name;
    vuxa::Board board;
};

std::vector<Shape> shapes() {
    std::vector<Shape> out;
    for (const vuxa::BoardChoice& choice : vuxa::kBoardChoices) {
        out.push_back({choice.name, *choice.board});
    }
    for (const vuxa::LibraryShape& shape : vuxa::libraryShapes()) {
        out.push_back({shape.name, vuxa::libraryBoard(shape)});
    }
    return out;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Argument: the shape, the five boards first (in the menu's order), then the library's.
void BM_CountRegion(benchmark::State& state) {
    const Shape shape = shapes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shape.name);
    double fastest = 1e300;
    std::size_t bytes = 0;
    int tilings = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const vuxa::Solutions solutions(shape.board, 1);
        fastest = std::min(fastest, millisecondsSince(start));
        bytes = solutions.memoryBytes();
        tilings = solutions.tilingCount();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["tilings"] = tilings;
    state.counters["bytes"] = static_cast<double>(bytes);
#if VUXA_HAVE_BASELINE_REGION
    const baseline_region::Region baseline(vuxa::regionRows(shape.board));
    double baselineFastest = 1e300;
    long long baselineTilings = 0;
    // As many runs as ours had, at most five: the baseline takes up to some seconds a shape.
    for (benchmark::IterationCount run = 0;
         run < std::min<benchmark::IterationCount>(state.iterations(), 5); ++run) {
        const auto start = std::chrono::steady_clock::now();
        baselineTilings = baseline.countAll();
        baselineFastest = std::min(baselineFastest, millisecondsSince(start));
    }
    state.counters["baseline_ms"] = baselineFastest;
    state.counters["ms"] = fastest;
    state.counters["ratio"] = fastest / baselineFastest;
    if (baselineTilings != tilings) {
        state.SkipWithError("the baseline counts other tilings");
    }
#endif
}
BENCHMARK(BM_CountRegion)
    ->DenseRange(0,
                 static_cast<int>(std::size(vuxa::kBoardChoices) + vuxa::libraryShapes().size()) -
                     1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
