// The board editor through its real window at twice the density, painted into the offscreen
// backing store: a cell set or cleared by a click, by Space, and the time from the click that
// sets the 60th cell of each library shape to its count on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/board_library.h"
#include "bench/window_support.h"
#include "ui/qt/app.h"
#include "ui/qt/editor_grid.h"
#include "ui/qt/editor_window.h"

namespace {

using vuxa::bench::PaintCounter;

using vuxa::qt::App;
using vuxa::qt::EditorGrid;
using vuxa::qt::EditorWindow;

struct World {
    QTemporaryDir data;
    std::unique_ptr<App> app;
    EditorWindow* editor = nullptr;

    World() {
        app = std::make_unique<App>(std::filesystem::path(data.path().toStdString()), data.path());
        app->toolkit.setEndHook([] {});
        app->start();
        editor = app->boardWindows->openEditor();
        (void)QTest::qWaitForWindowExposed(editor);
        QCoreApplication::processEvents();
    }
    QWindow* handle() const { return editor->windowHandle(); }
    // A cell's centre in the editor window.
    QPoint cellPoint(int row, int column) const {
        EditorGrid* grid = editor->grid();
        return grid->mapTo(editor, grid->cellRect(row, column).center());
    }
};

// One click on a cell, set and cleared in turn, with its repaint.
void BM_EditorCellClick(benchmark::State& state) {
    World w;
    w.editor->openBoard(vuxa::libraryBoard(vuxa::libraryShapes()[0]));
    QCoreApplication::processEvents();
    PaintCounter paints(w.editor->grid());
    const QPoint at = w.cellPoint(15, 15);  // outside the region: no count starts
    for (auto _ : state) {
        QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    state.counters["grid_paints"] =
        benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditorCellClick)->Unit(benchmark::kMicrosecond);

// Space under the keyboard's cursor, set and cleared in turn, with its repaint.
void BM_EditorCellSpace(benchmark::State& state) {
    World w;
    w.editor->grid()->setFocus();
    w.editor->editor().setCursor(15, 15);
    QCoreApplication::processEvents();
    PaintCounter paints(w.editor->grid());
    for (auto _ : state) {
        QTest::keyClick(w.handle(), Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    state.counters["grid_paints"] =
        benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditorCellSpace)->Unit(benchmark::kMicrosecond);

// A drag move over the next cell of a stroke, with its repaint.
void BM_EditorDragMove(benchmark::State& state) {
    World w;
    QTest::mousePress(w.handle(), Qt::LeftButton, Qt::NoModifier, w.cellPoint(0, 0));
    QCoreApplication::processEvents();
    int k = 0;
    for (auto _ : state) {
        ++k;
        // Along the rows, a new cell each move.
        QTest::mouseMove(w.handle(), w.cellPoint(k / 20 % 20, k % 20));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(w.handle(), Qt::LeftButton, Qt::NoModifier, w.cellPoint(0, 0));
}
BENCHMARK(BM_EditorDragMove)->Iterations(399)->Unit(benchmark::kMicrosecond);

// From the click that sets the 60th cell of a library shape to its count on the screen: a
// window whose editor has counted nothing yet each time, so no count is found kept.
void BM_EditorCountAppears(benchmark::State& state) {
    const vuxa::LibraryShape& shape =
        vuxa::libraryShapes()[static_cast<std::size_t>(state.range(0))];
    const vuxa::Board board = vuxa::libraryBoard(shape);
    const int last = [&] {
        int cell = 0;
        for (const int c : board.freeCells()) {
            cell = c;
        }
        return cell;
    }();
    std::vector<double> times;
    World w;
    for (auto _ : state) {
        // A new window: its editor keeps no count yet.
        w.app->boardWindows->editor()->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.editor = w.app->boardWindows->openEditor();
        (void)QTest::qWaitForWindowExposed(w.editor);
        vuxa::Board missing = board;
        missing = vuxa::Board(board.columns(), board.rows(),
                              board.blocked() | vuxa::CellSet::single(last));
        w.editor->openBoard(missing);
        QCoreApplication::processEvents();
        bool shown = false;
        QObject::connect(w.editor, &EditorWindow::countShown, w.editor, [&shown] { shown = true; });
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier,
                          w.cellPoint(board.rowOf(last), board.columnOf(last)));
        while (!shown) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // The label painted with the count.
        QCoreApplication::processEvents();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
    state.SetLabel(w.editor->countLabel()->text().toStdString());
}
BENCHMARK(BM_EditorCountAppears)
    ->DenseRange(0, static_cast<int>(vuxa::libraryShapes().size()) - 1)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return vuxa::bench::runWindowBenchmarks(argc, argv, "2");
}
