#pragma once

#include <QAccessible>
#include <QString>

namespace vuxa::qt {

// The interfaces of the board frame (a table of its cells, board_accessibility.h) and the guide
// (a group of piece buttons, guide_accessibility.h); installAccessibility() installs it with the
// others.
QAccessibleInterface* gameAccessibilityFactory(const QString& className, QObject* object);

}  // namespace vuxa::qt
