// Speed of the register at 10,000 records and of one move command, against reading the
// register file once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/data_file.h"
#include "records/records.h"
#include "tests/support/fake_toolkit.h"

namespace {

using namespace vuxa;

constexpr int kRecords = 10000;

struct Bench {
    std::filesystem::path dir;
    test::FakeToolkit tk;
    GameState g;
    MainForm f;
    Tables tables;
    Game game{g, f, tables, tk};
    Records records;

    Bench()
        : dir(std::filesystem::temp_directory_path() / "vuxa-bench"),
          records((std::filesystem::create_directories(dir), game), tk, dir) {
        game.InitTables();
        // Distinct, well-formed records; the last one is the tiling RegisterPattern will look
        // for, so every call reads the whole register.
        const std::string example = "P-112 101 -37-194  30 250-160 300  83  50 222 261";
        std::ofstream out(records.patterns.file(), std::ios::binary | std::ios::trunc);
        for (int i = 0; i < kRecords - 1; ++i) {
            char field[8];
            std::snprintf(field, sizeof field, "%04d", i);  // never a field we write
            out << example.substr(0, 45) << field << "\r\n";
        }
        out << example << "\r\n";
        const auto p = parseRecord(example, tables);
        g.Placement = *p;
    }
    ~Bench() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

void ReadRegisterOnce(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        LineReader reader(b.records.patterns.file());
        std::string line;
        int n = 0;
        while (reader.next(line)) {
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(ReadRegisterOnce);

void RegisterPatternAtTheEnd(benchmark::State& state) {
    Bench& b = bench();
    const auto size = std::filesystem::file_size(b.records.patterns.file());
    for (auto _ : state) {
        b.records.patterns.RegisterPattern();
    }
    if (std::filesystem::file_size(b.records.patterns.file()) != size) {
        state.SkipWithError("the register grew: the tiling was not found");
    }
}
BENCHMARK(RegisterPatternAtTheEnd);

void ShowPatternLastRecord(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        b.records.patterns.ViewIndex = kRecords - 1;
        b.records.patterns.ComPatern_Click();  // one press: to record 10,000
    }
    if (b.f.LabelMsg.text() != msg::kPatternsEnd) {
        state.SkipWithError("the last record was not reached");
    }
}
BENCHMARK(ShowPatternLastRecord);

void MoveCommandRound(benchmark::State& state) {
    Bench& b = bench();
    b.g.CurPiece = 0;
    b.g.CurPos = 13;
    b.g.CurDir = 0;
    std::int16_t index = 1;
    for (auto _ : state) {
        b.game.ComMove1_Click(index);  // left, right, left, ...: each passes ShowPiece
        index = static_cast<std::int16_t>(3 - index);
    }
    benchmark::DoNotOptimize(b.f.PicturePeace[0].Left);
}
BENCHMARK(MoveCommandRound);

}  // namespace

BENCHMARK_MAIN();
