#include "ui/qt/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

#include "core/pieces.h"
#include "ui/form_main.h"

namespace vuxa::qt {

std::optional<KeyCommand> keyCommand(int key, Qt::KeyboardModifiers modifiers) {
    using Kind = KeyCommand::Kind;
    // Keypad keys carry their own flag and are the same keys here.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if ((held & ~Qt::ShiftModifier) != Qt::NoModifier) {
            return std::nullopt;
        }
        const auto letter = static_cast<char>('A' + (key - Qt::Key_A));
        const auto* at = std::find(kPieceLetters.begin(), kPieceLetters.end(), letter);
        if (at == kPieceLetters.end()) {
            return std::nullopt;
        }
        return KeyCommand{Kind::Choose, static_cast<int>(at - kPieceLetters.begin())};
    }
    if (held != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (key) {
        case Qt::Key_Up:
            return KeyCommand{Kind::Move, 0, true};
        case Qt::Key_Left:
            return KeyCommand{Kind::Move, 1, true};
        case Qt::Key_Right:
            return KeyCommand{Kind::Move, 2, true};
        case Qt::Key_Down:
            return KeyCommand{Kind::Move, 3, true};
        case Qt::Key_Period:
        case Qt::Key_PageDown:
            return KeyCommand{Kind::Turn, 0, true};
        case Qt::Key_Comma:
        case Qt::Key_PageUp:
            return KeyCommand{Kind::Turn, 1, true};
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return KeyCommand{Kind::Fix};
        case Qt::Key_F2:
            return KeyCommand{Kind::Start};
        default:
            return std::nullopt;
    }
}

void perform(FormMain& form, const KeyCommand& command) {
    const auto index = static_cast<std::int16_t>(command.index);
    switch (command.kind) {
        case KeyCommand::Kind::Move:
            form.ComMove1_Click(index);
            break;
        case KeyCommand::Kind::Turn:
            form.ComMove2_Click(index);
            break;
        case KeyCommand::Kind::Fix:
            form.comFix_Click();
            break;
        case KeyCommand::Kind::Choose:
            form.choosePiece(index);
            break;
        case KeyCommand::Kind::Start:
            form.ComStart_Click();
            break;
    }
}

KeyboardPlay::KeyboardPlay(QWidget* window, Run run)
    : QObject(window), window_(window), run_(std::move(run)) {
    qApp->installEventFilter(this);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    // Only the window's own widgets: the window handle forwards the same press to one of them,
    // and a menu or box of its own is another window.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) {
        return false;
    }
    // A menu bar opened from the keyboard keeps its arrows.
    if (qobject_cast<QMenuBar*>(widget) != nullptr) {
        return false;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window_) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<KeyCommand> command = keyCommand(key->key(), key->modifiers());
    if (!command) {
        return false;
    }
    // Space is how a player presses the button they moved the focus to; with the board or no
    // button focused it fixes, as Enter always does.
    if (key->key() == Qt::Key_Space &&
        qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr) {
        return false;
    }
    // Claimed before any shortcut and any control: the press, its release and its repeats.
    key->accept();
    if (type == QEvent::KeyPress && (!key->isAutoRepeat() || command->repeats)) {
        run_(*command);
    }
    return true;
}

}  // namespace vuxa::qt
