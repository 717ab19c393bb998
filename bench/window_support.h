#pragma once

// What the benchmarks through the real windows share: a count of a widget's paints, and a main
// that runs them offscreen in an application set up as the game's.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "ui/qt/app.h"

namespace vuxa::bench {

// Counts a widget's paint events, to show what each input repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Runs the benchmarks at the screen scale `scale`, or with `unlessGiven` at the one
// QT_SCALE_FACTOR already names.
inline int runWindowBenchmarks(int argc, char** argv, const char* scale, bool unlessGiven = false) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!unlessGiven || !qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", scale);
    }
    QApplication application(argc, argv);
    qt::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vuxa::bench
