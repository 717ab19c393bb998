#pragma once

#include <QObject>
#include <QPointer>

#include <filesystem>

#include "records/own_boards.h"
#include "ui/qt/board_hooks.h"
#include "ui/qt/editor_window.h"
#include "ui/qt/library_window.h"

namespace vuxa {
class Toolkit;
}

namespace vuxa::qt {

// The library and the editor, one copy of each, over the player's boards in the data
// directory. The game sets the hooks: what playing a board does, and the best time of a board.
class BoardWindows final : public QObject {
    Q_OBJECT
public:
    BoardWindows(const std::filesystem::path& dataDir, Toolkit& toolkit);
    ~BoardWindows() override;

    BoardHooks hooks;

    // "盤の一覧…", "盤を作る…": opens the window, or brings it to the front.
    LibraryWindow* openLibrary();
    EditorWindow* openEditor();
    LibraryWindow* library() const { return library_; }
    // Draws the open windows anew in the looks now chosen.
    void looksChanged();
    EditorWindow* editor() const { return editor_; }
    OwnBoards& ownBoards() { return boards_; }

private:
    OwnBoards boards_;
    QPointer<LibraryWindow> library_;
    QPointer<EditorWindow> editor_;
};

}  // namespace vuxa::qt
