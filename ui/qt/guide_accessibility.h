#pragma once

#include <QAccessible>

namespace vuxa::qt {

class GuideView;

// The guide's interface: a group of its twelve pictures as piece buttons;
// guideAccessibilityChanged() tells their changes.
QAccessibleInterface* guideAccessible(GuideView* guide);

}  // namespace vuxa::qt
