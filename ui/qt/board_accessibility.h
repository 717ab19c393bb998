#pragma once

#include <QAccessible>

namespace vuxa::qt {

class BoardView;

// The board frame's interface: a table of the current board's cells, each named by what lies
// there; boardAccessibilityChanged() tells its changes.
QAccessibleInterface* boardAccessible(BoardView* board);

}  // namespace vuxa::qt
