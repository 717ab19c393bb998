#include "ui/qt/game_accessibility.h"

#include "ui/qt/board_accessibility.h"
#include "ui/qt/board_view.h"
#include "ui/qt/editor_grid.h"
#include "ui/qt/guide_accessibility.h"
#include "ui/qt/guide_view.h"

namespace vuxa::qt {

QAccessibleInterface* gameAccessibilityFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("vuxa::qt::BoardView")) {
        if (auto* board = qobject_cast<BoardView*>(object)) {
            return boardAccessible(board);
        }
    }
    if (className == QLatin1String("vuxa::qt::GuideView")) {
        if (auto* guide = qobject_cast<GuideView*>(object)) {
            return guideAccessible(guide);
        }
    }
    if (className == QLatin1String("vuxa::qt::EditorGrid")) {
        if (auto* grid = qobject_cast<EditorGrid*>(object)) {
            return editorGridAccessible(grid);
        }
    }
    return nullptr;
}

}  // namespace vuxa::qt
