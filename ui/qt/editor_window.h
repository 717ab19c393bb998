#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

#include "records/own_boards.h"
#include "solutions/search_control.h"
#include "ui/board_editor.h"
#include "ui/qt/board_hooks.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vuxa::qt {

class EditorGrid;

// The tilings of a region, counted under a control; no value when it was cancelled.
std::optional<RegionCount> countRegion(const Board& region, SearchControl* control);

// "盤を作る": a grid to draw a region on, its cells and its tilings counted as the pen goes. The
// count runs off the window's thread as soon as the region has 60 cells; an edit cancels a count
// under way and starts the next, so the pen never waits, and a count that takes longer than a
// quarter of a second shows a busy sign with its progress. "保存" keeps the board among the
// player's boards under a name, "遊ぶ" hands it to the game, "コードをコピー" puts its code on the
// clipboard and "コードから開く…" takes a pasted code.
class EditorWindow final : public QWidget {
    Q_OBJECT
public:
    // How long a count runs before the busy sign shows.
    static constexpr int kBusyAfterMs = 250;

    EditorWindow(OwnBoards& boards, BoardHooks hooks, QWidget* parent = nullptr);
    ~EditorWindow() override;

    BoardEditor& editor() { return editor_; }
    EditorGrid* grid() const { return grid_; }
    QLabel* cellsLabel() const { return cells_; }
    QLabel* countLabel() const { return count_; }
    QLabel* messageLabel() const { return message_; }
    QProgressBar* busy() const { return busy_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* playButton() const { return play_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* clearButton() const { return clear_; }
    // How long a count runs before the busy sign shows (kBusyAfterMs unless set).
    void setBusyDelay(int ms) { busyTimer_.setInterval(ms); }
    // True while a count runs.
    bool counting() const { return running_ != nullptr; }

    // Takes a code as "コードから開く…" does after its box: the board it stands for, or the
    // reason it is refused on the message line, nothing else changing.
    void openCode(const QString& code);
    // Opens a board to edit it (a library shape, a board of the player's).
    void openBoard(const Board& board);

signals:
    // A board was kept among the player's boards.
    void boardsChanged();
    // The count of the region drawn is shown (after the count, or at once when known).
    void countShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Running;

    void edited();
    void showState();
    void say(const Text& text);
    void startCount();
    void stopCount();
    void countFinished(Running* run, std::optional<RegionCount> result);
    void showProgress();
    void savePressed();
    void playPressed();
    void copyPressed();
    void openPressed();
    // The name the player knows the board by: kept, or the library's, or none.
    std::string nameOf(const Board& region) const;

    OwnBoards& boards_;
    BoardHooks hooks_;
    BoardEditor editor_;
    EditorGrid* grid_ = nullptr;
    QLabel* cells_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* message_ = nullptr;
    QProgressBar* busy_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::unique_ptr<Running> running_;
    QTimer busyTimer_;
    QTimer progressTimer_;
};

}  // namespace vuxa::qt
