#pragma once

#include <QPixmap>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/own_boards.h"
#include "solutions/search_control.h"
#include "ui/board_editor.h"
#include "ui/qt/board_hooks.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vuxa::qt {

// A region's picture for a list: its cells filled in the board's colour (the palette the
// windows are drawn in), at most `side` device-independent pixels on its longer side.
QPixmap regionPicture(const Board& region, int side, qreal dpr);

// "盤の一覧": the library's classic shapes and, below them, the player's own boards, each with
// its picture, its name, its tilings and classes (counted off the window's thread, filled in as
// they come) and the player's best time on it. Choosing one (a double click, Enter, "遊ぶ")
// hands it to the game; a board of the player's can be renamed and deleted (asked first).
class LibraryWindow final : public QWidget {
    Q_OBJECT
public:
    // The columns of both lists.
    enum Column { NameColumn, TilingsColumn, ClassesColumn, BestColumn, ColumnCount };

    LibraryWindow(OwnBoards& boards, BoardHooks hooks, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    QTableWidget* shapes() const { return shapes_; }
    QTableWidget* ownBoards() const { return own_; }
    QPushButton* playButton() const { return play_; }
    QPushButton* renameButton() const { return rename_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* messageLabel() const { return message_; }
    // The boards of the player's as listed, in their order.
    const std::vector<OwnBoard>& listedBoards() const { return listed_; }
    // True while some listed board is still being counted.
    bool counting() const;

    // Reads the player's boards again (after the editor kept one), the times too.
    void refresh();

signals:
    // Every listed board is counted.
    void allCounted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillShapes();
    void fillOwn();
    void fillRow(QTableWidget* table, int row, const Board& board, const QString& name);
    void showCount(const std::string& code, RegionCount count);
    void countMissing();
    // The board and name of the row chosen in the list that last had the focus.
    std::optional<std::pair<Board, std::string>> chosen() const;
    void playChosen();
    void renameChosen();
    void deleteChosen();
    void showButtons();
    void say(const QString& text);

    OwnBoards& boards_;
    BoardHooks hooks_;
    QTableWidget* shapes_ = nullptr;
    QTableWidget* own_ = nullptr;
    QTableWidget* lastList_ = nullptr;
    QLabel* ownHeading_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* close_ = nullptr;
    std::vector<OwnBoard> listed_;
    std::map<std::string, RegionCount> counted_;
    std::shared_ptr<SearchControl> control_;
};

}  // namespace vuxa::qt
