#include "ui/qt/board_windows.h"

#include <QScreen>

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

void bringUp(QWidget* window, bool first) {
    if (first) {
        // A window larger than the screen (the editor at 2x on a small one) is cut to it; its
        // grid and lists take what room is left.
        if (const QScreen* screen = window->screen()) {
            const QSize room = screen->availableGeometry().size() * 9 / 10;
            window->resize(window->size().boundedTo(room).expandedTo(window->minimumSizeHint()));
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

LibraryWindow* BoardWindows::openLibrary() {
    const bool first = !library_;
    if (first) {
        library_ = new LibraryWindow(boards_, forwarding(this));
        library_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        library_->refresh();
    }
    bringUp(library_, first);
    return library_;
}

EditorWindow* BoardWindows::openEditor() {
    const bool first = !editor_;
    if (first) {
        editor_ = new EditorWindow(boards_, forwarding(this));
        editor_->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor_, &EditorWindow::boardsChanged, this, [this] {
            if (library_) {
                library_->refresh();
            }
        });
    }
    bringUp(editor_, first);
    return editor_;
}

void BoardWindows::looksChanged() {
    if (library_ != nullptr) {
        library_->refresh();  // its pictures are drawn as its rows are filled
    }
    if (editor_ != nullptr) {
        for (QWidget* w : editor_->findChildren<QWidget*>()) {
            w->update();
        }
    }
}

}  // namespace vuxa::qt
