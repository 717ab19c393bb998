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

const std::vector<KeyRow>& keyRows() {
    using Kind = KeyCommand::Kind;
    static const std::vector<KeyRow> rows = {
        {"↑ ↓ ← →",
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "ピースの移動"),
         {{Qt::Key_Up, {Kind::Move, code(MoveDirection::Up), true}},
          {Qt::Key_Left, {Kind::Move, code(MoveDirection::Left), true}},
          {Qt::Key_Right, {Kind::Move, code(MoveDirection::Right), true}},
          {Qt::Key_Down, {Kind::Move, code(MoveDirection::Down), true}}}},
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "．（ピリオド）または PageDown"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "ピースの９０度回転"),
         {{Qt::Key_Period, {Kind::Turn, 0, true}}, {Qt::Key_PageDown, {Kind::Turn, 0, true}}}},
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "，（コンマ）または PageUp"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "ピースの裏返し"),
         {{Qt::Key_Comma, {Kind::Turn, 1, true}}, {Qt::Key_PageUp, {Kind::Turn, 1, true}}}},
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "Enter または Space"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "決定（ピースを固定）"),
         {{Qt::Key_Return, {Kind::Fix}},
          {Qt::Key_Enter, {Kind::Fix}},
          {Qt::Key_Space, {Kind::Fix}}}},
        // The board's and the guide's own, not a key: listed with the turns.
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "マウスのホイール（盤またはピースガイドの上）"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "上でピースの９０度回転、下で逆回転"),
         {}},
        // The toolkit's own: the filter leaves Space to a focused button.
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "Space（ボタンにフォーカスがあるとき）"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "そのボタンを押す"),
         {}},
        // The letters are the piece table's (kPieceLetters).
        {"F I L N P T U V W X Y Z", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "ピースの選択"), {}},
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "置いてあるピースの文字"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "そのピースを外す"),
         {}},
        {"F2", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "スタート"), {{Qt::Key_F2, {Kind::Start}}}},
        // Said aloud with "読み上げ" on; nothing else happens.
        {"F5", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "読み上げ：カーソルのピースと場所"),
         {{Qt::Key_F5, {Kind::Speak, KeyCommand::Cursor}}}},
        {"F6", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "読み上げ：カーソルの中心の行"),
         {{Qt::Key_F6, {Kind::Speak, KeyCommand::Row}}}},
        {"F7", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "読み上げ：カーソルの中心の列"),
         {{Qt::Key_F7, {Kind::Speak, KeyCommand::Column}}}},
        {"F8", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "読み上げ：残りのピース"),
         {{Qt::Key_F8, {Kind::Speak, KeyCommand::PiecesLeft}}}},
        {"F9", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "読み上げ：経過時間"),
         {{Qt::Key_F9, {Kind::Speak, KeyCommand::Time}}}},
        // The menu "操作"'s shortcuts, which the menu's own actions take.
        {"Ctrl+Z", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "元に戻す"), {}},
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "Ctrl+Shift+Z または Ctrl+Y"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "やり直す"),
         {}},
        {QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "Pause または Ctrl+P"),
         QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "一時停止（もう一度押すと再開）"),
         {}},
        {"Ctrl++ / Ctrl+-", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "表示を大きく／小さく"), {}},
        {"Ctrl+0", QT_TRANSLATE_NOOP("vuxa::qt::FrmKeys", "表示の大きさを 100% に戻す"), {}},
    };
    return rows;
}

std::optional<KeyCommand> keyCommand(int key, Qt::KeyboardModifiers modifiers) {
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
        return KeyCommand{KeyCommand::Kind::Choose, static_cast<int>(at - kPieceLetters.begin())};
    }
    if (held != Qt::NoModifier) {
        return std::nullopt;
    }
    for (const KeyRow& row : keyRows()) {
        for (const KeyBinding& binding : row.bindings) {
            if (binding.key == key) {
                return binding.command;
            }
        }
    }
    return std::nullopt;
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
        case KeyCommand::Kind::Speak:
            switch (command.index) {
                case KeyCommand::Cursor:
                    form.speakCursor();
                    break;
                case KeyCommand::Row:
                    form.speakRow();
                    break;
                case KeyCommand::Column:
                    form.speakColumn();
                    break;
                case KeyCommand::PiecesLeft:
                    form.speakPiecesLeft();
                    break;
                default:
                    form.speakTime();
                    break;
            }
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
