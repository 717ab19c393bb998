#pragma once

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include <cstdint>
#include <string>

#include "core/board.h"
#include "core/changes.h"
#include "core/main_form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vuxa {
class FormMain;
}

namespace vuxa::qt {

struct Caption;
struct ControlRow;
struct Keys;
struct MenuRow;
class BoardView;
class GuideView;
class MessageLabel;
class QtToolkit;

// frmMain: every control at its place, the menu tree and the two timers. It holds no rule: each
// event runs one handler of the front, then shows what the game reports as changed.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(FormMain& form, QtToolkit& toolkit);

    // Shows what changed since the last time; the one route from the state to the screen (also
    // taken just before a modal box opens, so the window shows what the box asks about).
    void showChanges();

    BoardView* board() const { return board_; }
    GuideView* guide() const { return guide_; }
    QWidget* inner() const { return inner_; }
    QTimer& clockTimer() { return clockTimer_; }
    QTimer& redraw() { return redraw_; }
    // "読み上げ" as the menu offers it: greyed out, with the reason, where no engine is installed.
    void offerSpeech(bool available);

    // The inner area at the designed size.
    static constexpr int kInnerWidth = 7740 / kTwipsPerPixel;
    static constexpr int kInnerHeight = 5085 / kTwipsPerPixel;

signals:
    // A menu whose items need every tiling of the board is about to open.
    void tilingsWanted();
    // "盤の一覧…" and "盤を作る…" were chosen.
    void libraryWanted();
    void editorWanted();
    // The looks ("アクセシビリティ") changed: windows of the Qt layer's own draw anew.
    void looksChanged();

public:
    // A board from the library or the editor, played as a board of the menu is chosen (the
    // front asks first while a game runs); the window comes forward.
    void playBoard(const Board& board, const std::string& name);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    template <typename Handler>
    void run(Handler handler);
    void apply(Changes changes);
    // A control of kControls (main_window_tables.h) at its place, as its kind builds it.
    void addControl(const ControlRow& row);
    // The control of the inner area with this object name.
    template <typename Widget>
    Widget* control(const char* name) const;
    static QString translated(const Caption& caption);
    QPushButton* button(const char* name, int left, int top, int width, int height,
                        const QString& caption, const QString& tooltip);
    // The menu bar from kMenuBar, each menu from its table.
    void buildMenus();
    // The rows of a menu (of the bar where menu is null) added to it in order.
    void addItems(QMenu* menu, std::span<const MenuRow> rows);
    // An item of a menu with its caption and its keys, which run the handler; a switch told
    // with its new state where `told`.
    QAction* addItem(QMenu* menu, const QString& caption, const Keys& keys, bool told,
                     const std::function<void()>& handler);
    // A control at its place in twips, laid out again at each size.
    void place(QWidget* widget, int left, int top, int width, int height);
    // Every place, size, font and picture at the player's size; the window fixed to it.
    void layOut();
    // Moves the window back onto its screen where a larger size took it past an edge.
    void keepOnScreen();
    // The check items as the game's state has them.
    void syncChecks();
    // "VUXA_Quintet" on the 6 x 10; on another board its size, a library shape's name, or the
    // player's name for a board of their own.
    QString boardWindowTitle() const;
    // A switch of the menus told with its new state, for a screen reader.
    void tellSwitch(const QAction* item);

    struct Placed {
        QWidget* widget;
        QRect twips;
    };
    std::vector<Placed> placed_;
    std::vector<QPushButton*> iconButtons_;
    std::vector<QAction*> menuZoom_;
    std::vector<QAction*> menuBoards_;
    // In twips, at the 6 x 10: where the controls beside the board begin, and those below it.
    static constexpr int kRightColumn = 5295;
    static constexpr int kBelowBoard = 3210;
    // The frames' width, their distance from the guide, and the guide's place below the board.
    static constexpr int kColumnWidth = 2175;
    static constexpr int kColumnGap = 120;
    static constexpr int kGuideTop = 3300;
    static constexpr int kGuideHeight = 1035;
    // The items greyed out while what the front is asked says they would only refuse.
    std::vector<std::pair<QAction*, bool (FormMain::*)() const>> greyed_;

    FormMain& form_;
    QtToolkit& tk_;
    QWidget* inner_ = nullptr;
    BoardView* board_ = nullptr;
    GuideView* guide_ = nullptr;
    QLabel* label1_ = nullptr;
    MessageLabel* labelMsg_ = nullptr;
    std::uint32_t toldWrites_ = 0;  // the message line's writes as last told
    QLineEdit* textSucor_ = nullptr;
    QPushButton* comPatern_ = nullptr;
    std::array<QAction*, kCheckItems.size()> checks_{};  // one per row of kCheckItems

    QTimer clockTimer_;                  // Counter: the one-second clock
    std::uint32_t clockGeneration_ = 0;  // the Counter start the running timer follows
    QTimer redraw_;                      // Timer: the half-second redraw of the separating lines
};

}  // namespace vuxa::qt
