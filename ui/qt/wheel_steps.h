#pragma once

#include <QPoint>

namespace vuxa::qt {

// Whole steps of a mouse wheel: 120 eighths of a degree to a step, as a plain wheel reports
// each notch; a wheel that reports finer angles adds up to one. Up is positive. A turn the other
// way starts afresh, so a step back is never eaten by what was left of the steps before.
class WheelSteps {
public:
    int take(QPoint angleDelta) {
        const int y = angleDelta.y();
        if (y == 0) {
            return 0;  // a sideways scroll
        }
        if ((y > 0) != (rest_ > 0) && rest_ != 0) {
            rest_ = 0;
        }
        rest_ += y;
        const int steps = rest_ / kStep;
        rest_ -= steps * kStep;
        return steps;
    }

private:
    static constexpr int kStep = 120;
    int rest_ = 0;
};

}  // namespace vuxa::qt
