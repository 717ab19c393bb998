// The statistics window opened through its menu item on a history of 100,000 games, until both
// charts are drawn: the read of HISTORY.log, the figures, the charts and tables built, the window
// shown and painted whole. At 1x; QT_SCALE_FACTOR=2 for a 2x screen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

#include "records/history.h"
#include "bench/window_support.h"
#include "ui/qt/app.h"
#include "ui/qt/statistics_window.h"

namespace {

using vuxa::qt::App;

constexpr int kGames = 100000;

// A player's years of games: mostly the 6 x 10, some other boards, today's puzzle most days.
std::string history() {
    std::string text;
    for (int n = 0; n < kGames; ++n) {
        vuxa::HistoryLine line;
        const int day = n / 30;
        line.start = {2000 + day / 336, 1 + day / 28 % 12, 1 + day % 28, 8 + n % 12, n % 60};
        line.board = n % 10 == 7 ? "5x12" : n % 10 == 8 ? "8x8" : "6x10";
        line.kind = n % 30 == 0 ? vuxa::HistoryKind::Daily : vuxa::HistoryKind::Normal;
        line.seconds = 60 + (n * 7919) % 900;
        line.hints = n % 9 == 0 ? 1 : 0;
        line.undos = n % 4;
        line.end = n % 6 == 5 ? vuxa::HistoryEnd::NewStart : vuxa::HistoryEnd::Completed;
        text += buildHistoryLine(line) + "\r\n";
    }
    return text;
}

void BM_OpenStatistics(benchmark::State& state) {
    QTemporaryDir data;
    std::ofstream(data.filePath(vuxa::kHistoryFileName).toStdString(), std::ios::binary)
        << history();
    App app(std::filesystem::path(data.path().toStdString()), data.path());
    app.toolkit.setEndHook([] {});
    app.start();
    QAction* item = app.window->findChild<QAction*>(QStringLiteral("menuStatistics"));
    std::size_t points = 0;
    for (auto _ : state) {
        item->trigger();
        auto* window =
            qobject_cast<vuxa::qt::StatisticsWindow*>(app.toolkit.window(vuxa::Window::Statistics));
        QCoreApplication::processEvents();
        // Painted whole, the charts' scenes rendered at the screen's density.
        const QPixmap drawn = window->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        state.PauseTiming();
        points = window->statistics().boards[0].times.size();
        app.toolkit.unloadWindow(vuxa::Window::Statistics);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["games"] = kGames;
    state.counters["charted"] = static_cast<double>(points);
}
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return vuxa::bench::runWindowBenchmarks(argc, argv, "1", true);
}
