// Speed of the register at 10,000 records and of one move command, against reading the
// register file once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/data_file.h"
#include "records/records.h"

namespace {

using namespace vuxa;

constexpr int kRecords = 10000;

// The platform as far as the measured commands reach it: every box answered Yes or Ok, no
// settings, pictures or windows.
class QuietToolkit : public Toolkit {
public:
    Answer messageBox(const Text&, const std::optional<Text>&, Buttons buttons) override {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    std::string inputBox(const Text&, const Text&, const std::string&, std::size_t) override {
        return {};
    }
    std::optional<std::string> openFileDialog(const std::string&, const Text&) override {
        return std::nullopt;
    }
    std::string readSetting(const std::string&, const std::string&, const std::string&,
                            const std::string& defaultValue) override {
        return defaultValue;
    }
    void writeSetting(const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    PictureLoad loadPicture(const std::string&) override { return PictureRefusal::Unreadable; }
    void showWindow(Window) override {}
    void unloadWindow(Window) override {}
    void setScoreList(const std::vector<Text>&) override {}
    void processEvents() override {}
    void endProgram() override {}
    DateTime now() override { return {}; }
    void reseedRandom() override {}
    double nextRandom() override { return 0; }
};

// A data directory of this run alone, removed with the benchmark.
std::filesystem::path makeDataDir() {
    std::string name = (std::filesystem::temp_directory_path() / "vuxa-bench-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return name;
}

struct Bench {
    std::filesystem::path dir = makeDataDir();
    QuietToolkit tk;
    Game game{tk};
    Records records{game, tk, dir};

    Bench() {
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
        // The viewer's drawing of that tiling leaves it as the placements to register.
        game.showTiling(*parseRecord(example, game.tables()));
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
        b.records.patterns.setViewIndex(kRecords - 1);
        b.records.patterns.ComPatern_Click();  // one press: to record 10,000
    }
    if (b.game.form().LabelMsg.text() != msg::kPatternsEnd) {
        state.SkipWithError("the last record was not reached");
    }
}
BENCHMARK(ShowPatternLastRecord);

// HISTORY.log holding 100,000 games: a game's line appended, as every game's end writes it (under
// the lock, with its fsync), and the rare rewrite that drops the oldest lines past the bound.
HistoryLine benchGame(int n) {
    HistoryLine line;
    line.start = {2027, 1, 3, 9, n % 60};
    line.board = "6x10";
    line.seconds = 100 + n % 500;
    line.hints = n % 3;
    line.undos = n % 7;
    return line;
}

std::string historyOf(std::uintmax_t atLeast) {
    std::string text;
    for (int n = 0; text.size() < atLeast; ++n) {
        text += buildHistoryLine(benchGame(n)) + "\r\n";
    }
    return text;
}

void HistoryAppendAt100000Games(benchmark::State& state) {
    Bench& b = bench();
    std::string text;
    for (int n = 0; n < 100000; ++n) {
        text += buildHistoryLine(benchGame(n)) + "\r\n";
    }
    { std::ofstream(b.records.history.file(), std::ios::binary | std::ios::trunc) << text; }
    int n = 0;
    for (auto _ : state) {
        if (b.records.history.append(benchGame(n)) != GameHistory::Saved::Appended) {
            state.SkipWithError("not appended");
            break;
        }
        if (++n % 10000 == 0) {  // back to 100,000 games, far from the bound
            state.PauseTiming();
            std::filesystem::resize_file(b.records.history.file(), text.size());
            state.ResumeTiming();
        }
    }
    state.counters["file MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(HistoryAppendAt100000Games)->Unit(benchmark::kMicrosecond);

void HistoryTrimAtTheBound(benchmark::State& state) {
    Bench& b = bench();
    const std::string full = historyOf(GameHistory::kMaxBytes - 40);
    for (auto _ : state) {
        state.PauseTiming();
        { std::ofstream(b.records.history.file(), std::ios::binary | std::ios::trunc) << full; }
        state.ResumeTiming();
        if (b.records.history.append(benchGame(1)) != GameHistory::Saved::Trimmed) {
            state.SkipWithError("not trimmed");
            break;
        }
    }
}
BENCHMARK(HistoryTrimAtTheBound)->Unit(benchmark::kMillisecond);

void MoveCommandRound(benchmark::State& state) {
    Bench& b = bench();
    b.game.putInCursor(0, 13, 0);
    std::int16_t index = 1;
    for (auto _ : state) {
        b.game.ComMove1_Click(index);  // left, right, left, ...: each passes ShowPiece
        index = static_cast<std::int16_t>(3 - index);
    }
    benchmark::DoNotOptimize(b.game.form().PicturePeace.Left);
}
BENCHMARK(MoveCommandRound);

}  // namespace

BENCHMARK_MAIN();
