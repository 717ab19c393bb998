#include "ui/qt/board_windows.h"

#include "records/file_busy.h"
#include "ui/qt/editor_window.h"
#include "ui/qt/library_window.h"

namespace vuxa::qt {

BoardWindows::BoardWindows(const std::filesystem::path& dataDir, Toolkit& toolkit)
    : boards_(dataDir / kOwnBoardsFileName, askToWait(toolkit, dataDir / kOwnBoardsFileName)) {}

BoardWindows::~BoardWindows() {
    delete library_.data();
    delete editor_.data();
}

namespace {
// The hooks as the game has them when the window calls, not when it was made.
BoardHooks forwarding(BoardWindows* windows) {
    QPointer<BoardWindows> self(windows);
    return {[self](const Board& board, const std::string& name) {
                if (self && self->hooks.play) {
                    self->hooks.play(board, name);
                }
            },
            [self](const Board& board) -> std::optional<int> {
                return self && self->hooks.bestTime ? self->hooks.bestTime(board) : std::nullopt;
            }};
}

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

LibraryWindow* BoardWindows::openLibrary() {
    if (!library_) {
        library_ = new LibraryWindow(boards_, forwarding(this));
        library_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        library_->refresh();
    }
    bringUp(library_);
    return library_;
}

EditorWindow* BoardWindows::openEditor() {
    if (!editor_) {
        editor_ = new EditorWindow(boards_, forwarding(this));
        editor_->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor_, &EditorWindow::boardsChanged, this, [this] {
            if (library_) {
                library_->refresh();
            }
        });
    }
    bringUp(editor_);
    return editor_;
}

}  // namespace vuxa::qt
