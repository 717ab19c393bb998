// Cost of input in the real window at twice the density, painted into the offscreen backing
// store: one drag move of the current piece, one arrow-button press, a fix or a pick-up, and an
// undo or a redo.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "bench/window_support.h"
#include "ui/qt/app.h"
#include "ui/qt/board_view.h"
#include "ui/qt/guide_view.h"

namespace {

using vuxa::bench::PaintCounter;

using vuxa::qt::App;
using vuxa::qt::BoardView;

void reportPaints(benchmark::State& state, const PaintCounter& board, const PaintCounter& guide) {
    state.counters["board_paints"] =
        benchmark::Counter(board.count, benchmark::Counter::kAvgIterations);
    state.counters["guide_paints"] =
        benchmark::Counter(guide.count, benchmark::Counter::kAvgIterations);
}

struct World {
    QTemporaryDir data;
    std::unique_ptr<App> app;

    explicit World(bool inGame = true) {
        app = std::make_unique<App>(std::filesystem::path(data.path().toStdString()), data.path());
        app->toolkit.setEndHook([] {});
        app->start();
        if (inGame) {
            click(widgetCentre("ComStart"));
        }
    }
    QWindow* handle() { return app->window->windowHandle(); }
    QPoint widgetCentre(const char* name) {
        auto* w = app->window->findChild<QWidget*>(QString::fromLatin1(name));
        return w->mapTo(app->window.get(), w->rect().center());
    }
    // Window point of the centre of the first shown cursor cell.
    QPoint cursorPoint() {
        int i = 0;
        while (i < vuxa::kBoxCells - 1 && !app->game.cursorCell(i).Visible) {
            ++i;
        }
        const vuxa::CursorCell c = app->game.cursorCell(i);
        const QPointF inner(c.Left / vuxa::kTwipsPerPixel + BoardView::kCell / 2.0,
                            c.Top / vuxa::kTwipsPerPixel + BoardView::kCell / 2.0);
        return app->window->board()->mapTo(
            app->window.get(), (inner + QPointF(BoardView::kBorder, BoardView::kBorder)).toPoint());
    }
    void click(QPoint at) {
        QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
};

// One move of the held pointer and the repaint it causes; kept out of line so that a profiler
// can collect this alone (valgrind --toggle-collect='*dragStep*').
[[gnu::noinline]] void dragStep(QWindow* window, QPoint to) {
    QTest::mouseMove(window, to);
    QCoreApplication::processEvents();
}

void BM_DragMove(benchmark::State& state) {
    World w;
    const QPoint from = w.cursorPoint();
    QTest::mousePress(w.handle(), Qt::LeftButton, Qt::NoModifier, from);
    QCoreApplication::processEvents();
    PaintCounter board(w.app->window->board());
    PaintCounter guide(w.app->window->guide());
    int step = 0;
    for (auto _ : state) {
        // One cell to the right and back, so every move really moves the piece.
        dragStep(w.handle(), from + QPoint((++step % 2) * 32, 0));
    }
    reportPaints(state, board, guide);
    QTest::mouseRelease(w.handle(), Qt::LeftButton, Qt::NoModifier, from);
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

void BM_ArrowPress(benchmark::State& state) {
    World w;
    const QPoint left = w.widgetCentre("ComMove1_1");
    const QPoint right = w.widgetCentre("ComMove1_2");
    PaintCounter board(w.app->window->board());
    PaintCounter guide(w.app->window->guide());
    int step = 0;
    for (auto _ : state) {
        w.click(++step % 2 ? right : left);
    }
    reportPaints(state, board, guide);
}
BENCHMARK(BM_ArrowPress)->Unit(benchmark::kMicrosecond);

// A fix and a pick-up of the same piece, alternating, each with its repaint: the steps that an
// undo and a redo take back and do again.
void BM_FixOrPickUp(benchmark::State& state) {
    World w;
    const QPoint fix = w.widgetCentre("ComFix");
    const QPoint piece = w.cursorPoint();
    PaintCounter board(w.app->window->board());
    PaintCounter guide(w.app->window->guide());
    int step = 0;
    for (auto _ : state) {
        // The cursor covers the piece's cells, so the same point picks it up once it is fixed.
        w.click(++step % 2 ? fix : piece);
    }
    reportPaints(state, board, guide);
}
BENCHMARK(BM_FixOrPickUp)->Unit(benchmark::kMicrosecond);

// The same step taken back and done again by the shortcuts, each with its repaint.
void BM_UndoOrRedo(benchmark::State& state) {
    World w;
    w.click(w.widgetCentre("ComFix"));
    PaintCounter board(w.app->window->board());
    PaintCounter guide(w.app->window->guide());
    int step = 0;
    for (auto _ : state) {
        const bool undo = ++step % 2 != 0;
        QTest::keyClick(w.handle(), Qt::Key_Z,
                        undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
    }
    reportPaints(state, board, guide);
}
BENCHMARK(BM_UndoOrRedo)->Unit(benchmark::kMicrosecond);

// A change of size by its keys, between 200 and 300 %, with the window laid out and painted
// again at it (on this 2x screen, 300 % draws every picture at six times the designed pixels).
void BM_SizeSwitch(benchmark::State& state) {
    World w;
    w.click(w.widgetCentre("ComFix"));
    QTest::keyClick(w.handle(), Qt::Key_Plus, Qt::ControlModifier);  // 125
    QTest::keyClick(w.handle(), Qt::Key_Plus, Qt::ControlModifier);  // 150
    QTest::keyClick(w.handle(), Qt::Key_Plus, Qt::ControlModifier);  // 200
    QCoreApplication::processEvents();
    PaintCounter board(w.app->window->board());
    PaintCounter guide(w.app->window->guide());
    int step = 0;
    for (auto _ : state) {
        QTest::keyClick(w.handle(), ++step % 2 != 0 ? Qt::Key_Plus : Qt::Key_Minus,
                        Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    reportPaints(state, board, guide);
}
BENCHMARK(BM_SizeSwitch)->Unit(benchmark::kMillisecond);

// A choice of board from its menu, outside a game, with the window laid out and painted again
// for it: between the 6 x 10 and the board of the argument (an index of kBoardChoices).
void BM_BoardSwitch(benchmark::State& state) {
    World w(false);  // out of a game, so that the choice asks nothing
    QAction* standard = w.app->window->findChild<QAction*>(QStringLiteral("menuBoard6x10"));
    QAction* other = w.app->window->findChild<QAction*>(
        QStringLiteral("menuBoard%1")
            .arg(QString::fromLatin1(
                vuxa::kBoardChoices[static_cast<std::size_t>(state.range(0))].name)));
    PaintCounter board(w.app->window->board());
    int step = 0;
    for (auto _ : state) {
        (++step % 2 != 0 ? other : standard)->trigger();
        QCoreApplication::processEvents();
    }
    reportPaints(state, board, board);
    state.SetLabel(vuxa::kBoardChoices[static_cast<std::size_t>(state.range(0))].name);
}
BENCHMARK(BM_BoardSwitch)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return vuxa::bench::runWindowBenchmarks(argc, argv, "2");
}
