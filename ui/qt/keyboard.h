#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vuxa {
class FormMain;
}

namespace vuxa::qt {

// What a key of the main window does: the command of the button (or guide picture) it stands
// for. `index` is the arrow's or turn button's index, or the piece number (whose letter takes
// the piece from the guide, or picks it up where it lies on the board), or for Speak what is
// said (a `Report`).
struct KeyCommand {
    enum class Kind { Move, Turn, Fix, Choose, Start, Speak };
    // What F5 to F9 say.
    enum Report { Cursor, Row, Column, PiecesLeft, Time };
    Kind kind;
    int index = 0;
    // Held keys repeat moves and turns; a repeated fix, choice or start would only refuse.
    bool repeats = false;
    friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};

// A key and the command it stands for.
struct KeyBinding {
    int key = 0;  // Qt::Key
    KeyCommand command{KeyCommand::Kind::Fix};
};

// One line of the keys window: the keys as it names them, what they do, and the keys with their
// commands (none for a line that only tells what the toolkit or the letters do).
struct KeyRow {
    const char* keys;
    const char* action;
    std::vector<KeyBinding> bindings;
};

// The main window's keys, in the order the keys window lists them. keyCommand reads its
// commands from here, so the list cannot say other than what the keys do.
const std::vector<KeyRow>& keyRows();

// The command a key press stands for, if any. Shift is allowed for the letters; with Control,
// Alt or Meta the key is left to the menus and the controls.
std::optional<KeyCommand> keyCommand(int key, Qt::KeyboardModifiers modifiers);

// Runs the front command of the button the key stands for.
void perform(FormMain& form, const KeyCommand& command);

// Takes the game's keys for one window before any of its controls sees them, whichever has the
// focus, so that nothing types them into a box; only Space is left to a focused button, which
// it presses.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    using Run = std::function<void(const KeyCommand&)>;
    // Installs itself on the application; `window` is also its parent.
    KeyboardPlay(QWidget* window, Run run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Run run_;
};

}  // namespace vuxa::qt
