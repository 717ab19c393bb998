#include "ui/qt/board_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <array>
#include <cmath>
#include <vector>

#include "core/game.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/board_view.h"
#include "ui/qt/game_accessibility_parts.h"

namespace vuxa::qt {
namespace {

// The pieces both the board's table and the guide's buttons are made of.
using namespace accessible;

// What a cell of the board says, beside the board's own name and the pause's text.
const char* const kFreeCell = QT_TRANSLATE_NOOP("vuxa::qt::BoardView", "空き");
const char* const kBlockedCell = QT_TRANSLATE_NOOP("vuxa::qt::BoardView", "枠");
const char* const kCursorCell = QT_TRANSLATE_NOOP("vuxa::qt::BoardView", "カーソル：%1");
const char* const kCursorOver =
    QT_TRANSLATE_NOOP("vuxa::qt::BoardView", "カーソル：%1（%2と重なり）");
// A cell's place, read after its name: the focus alone does not tell where a move went.
const char* const kCellPlace = QT_TRANSLATE_NOOP("vuxa::qt::BoardView", "%1 行 %2 列");

// A practice board is filled with P pieces; its tags count them and name no piece.
constexpr int kPracticePiece = 2;

QString boardText(const char* source) {
    return QCoreApplication::translate("vuxa::qt::BoardView", source);
}

// The board cell a cursor cell is drawn over most: the one under its centre (a drag leaves the
// box between cells). -1 off the board.
int cellUnder(const Board& board, const CursorCell& c) {
    const double half = kTwipsPerCell / 2.0;
    const int column = static_cast<int>(std::floor((c.Left + half) / kTwipsPerCell));
    const int row = static_cast<int>(std::floor((c.Top + half) / kTwipsPerCell));
    return board.onBoard(row, column) ? board.cellAt(row, column) : -1;
}

// The piece of the cursor over each board cell, -1 where none lies.
using CursorCover = std::array<int, Board::kMaxCells>;
CursorCover cursorCover(const Game& game) {
    CursorCover over;
    over.fill(-1);
    const int piece = game.state().CurPiece;
    if (piece < 0 || piece >= kPieceCount) {
        return over;
    }
    for (int i = 0; i < kBoxCells; ++i) {
        const CursorCell c = game.cursorCell(i);
        const int cell = c.Visible ? cellUnder(game.board(), c) : -1;
        if (cell >= 0) {
            over[static_cast<std::size_t>(cell)] = piece;
        }
    }
    return over;
}

// The cell of the cursor's piece nearest the top left (the box's cells go row by row): the one
// that holds the accessible focus while the board has the keyboard's. -1 with no piece shown.
int focusCell(const Game& game) {
    if (game.paused()) {
        return -1;
    }
    for (int i = 0; i < kBoxCells; ++i) {
        const CursorCell c = game.cursorCell(i);
        if (const int cell = c.Visible ? cellUnder(game.board(), c) : -1; cell >= 0) {
            return cell;
        }
    }
    return -1;
}

// What lies fixed on a cell: nothing (empty), a piece's letter, or the frame.
QString fixedOn(const Game& game, int cell) {
    const int tag = game.form().ImageBase[static_cast<std::size_t>(cell)].Tag;
    if (tag == kFreeTag) {
        return {};
    }
    if (tag != kBlockedTag && practice(game)) {
        return letter(kPracticePiece);
    }
    return tag >= 0 && tag < kPieceCount ? letter(tag) : boardText(kBlockedCell);
}

QString cellName(const Game& game, const CursorCover& over, int cell) {
    // The cover hides the position: no cell tells what lies on it.
    if (game.paused()) {
        return BoardView::pausedText();
    }
    const QString fixed = fixedOn(game, cell);
    if (const int piece = over[static_cast<std::size_t>(cell)]; piece >= 0) {
        return fixed.isEmpty() ? boardText(kCursorCell).arg(letter(piece))
                               : boardText(kCursorOver).arg(letter(piece), fixed);
    }
    return fixed.isEmpty() ? boardText(kFreeCell) : fixed;
}

// The cell that holds the accessible focus while the board has the keyboard's (-1 for none).
int focusedCell(const BoardView* board);

class BoardCellInterface final : public TableCell {
public:
    BoardCellInterface(BoardView* board, int index) : board_(board), index_(index) {}

    const BoardView* board() const { return board_.data(); }
    int index() const { return index_; }

    bool isValid() const override {
        return board_ != nullptr && index_ < board_->game().board().cellCount();
    }
    QWindow* window() const override { return windowOf(board_); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QString text(QAccessible::Text type) const override {
        if (!isValid()) {
            return {};
        }
        const Game& game = board_->game();
        if (type == QAccessible::Description) {
            return boardText(kCellPlace)
                .arg(game.board().rowOf(index_) + 1)
                .arg(game.board().columnOf(index_) + 1);
        }
        return type == QAccessible::Name ? cellName(game, cursorCover(game), index_) : QString();
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const Board& shape = board_->game().board();
        const QPointF corner(shape.columnOf(index_) * BoardView::kCell,
                             shape.rowOf(index_) * BoardView::kCell);
        const QPointF size(BoardView::kCell, BoardView::kCell);
        return onScreen(board_, QRectF(board_->toWidget(corner), board_->toWidget(corner + size)));
    }
    QAccessible::State liveState() const override {
        QAccessible::State s;
        s.focusable = board_->focusPolicy() != Qt::NoFocus;
        s.focused = board_->hasFocus() && focusedCell(board_) == index_;
        s.invisible = !board_->isVisible();
        return s;
    }

    int columnIndex() const override {
        return isValid() ? board_->game().board().columnOf(index_) : -1;
    }
    int rowIndex() const override { return isValid() ? board_->game().board().rowOf(index_) : -1; }

private:
    QPointer<BoardView> board_;
    int index_;
};

class BoardTable;

// The board's own focus event follows its FocusIn; the cursor's cell takes the focus after it.
class FocusWatcher final : public QObject {
public:
    explicit FocusWatcher(BoardView* board) : QObject(board) { board->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The board frame, read as a table of the current board's rows and columns; cell k of the board
// is child k. Nothing in it is selected: the cursor's cell holds the focus instead.
class BoardTable final : public QAccessibleWidget, public CellTable {
public:
    explicit BoardTable(BoardView* board)
        : QAccessibleWidget(board, QAccessible::Table),
          key_(board),
          watcher_(new FocusWatcher(board)) {
        made<BoardTable>().insert(key_, this);
        reset();
    }
    ~BoardTable() override {
        made<BoardTable>().remove(key_);
        delete watcher_.data();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return cells_.count(); }
    QAccessibleInterface* child(int index) const override {
        return cells_.at(index, [&] { return new BoardCellInterface(view(), index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const BoardCellInterface*>(child);
        return cell != nullptr && cell->board() == view() && cell->index() < childCount()
                   ? cell->index()
                   : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const BoardView* board = view();
        if (board == nullptr) {
            return nullptr;
        }
        const QPointF at = QPointF(board->mapFromGlobal(QPoint(x, y))) / board->zoomFactor() -
                           QPointF(BoardView::kBorder, BoardView::kBorder);
        const int row = static_cast<int>(std::floor(at.y() / BoardView::kCell));
        const int column = static_cast<int>(std::floor(at.x() / BoardView::kCell));
        return cellAt(row, column);
    }
    QAccessibleInterface* focusChild() const override {
        if (const BoardView* board = view(); board != nullptr && board->hasFocus()) {
            if (const int cell = focusTarget(); cell >= 0) {
                return child(cell);
            }
        }
        return QAccessibleWidget::focusChild();
    }

    // The cursor's cell; with no piece in the cursor, the cell it last held, which a fix leaves
    // to the piece fixed there ("L", then its place): the focus stays where the player was.
    int focusTarget() const {
        const BoardView* board = view();
        if (board == nullptr || board->game().paused()) {
            return -1;
        }
        const int cell = focusCell(board->game());
        return cell >= 0 ? cell : rest_;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_
                   ? child(row * columns_ + column)
                   : nullptr;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return columns_; }
    int rowCount() const override { return rows_; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) {
            reset();
        }
    }

    // Tells what changed since the last call: the cells whose names differ, a board of another
    // shape as a new table, and the cursor's cell as the focus while the board has it.
    void update() {
        BoardView* board = view();
        if (board == nullptr) {
            return;
        }
        const Board& shape = board->game().board();
        if (shape.rows() != rows_ || shape.columns() != columns_) {
            reset();
            if (QAccessible::isActive()) {
                QAccessibleTableModelChangeEvent event(
                    board, QAccessibleTableModelChangeEvent::ModelReset);
                QAccessible::updateAccessibility(&event);
            }
        }
        if (!QAccessible::isActive()) {
            return;  // what was last told stays, so the first change heard of tells all since
        }
        const Game& game = board->game();
        const CursorCover over = cursorCover(game);
        for (int k = 0; k < childCount(); ++k) {
            QString name = cellName(game, over, k);
            if (name != names_[static_cast<std::size_t>(k)]) {
                names_[static_cast<std::size_t>(k)] = std::move(name);
                send(child(k), QAccessible::NameChanged);
            }
        }
        if (board->hasFocus()) {
            focus(false);
        }
    }

    // The cursor's cell takes the focus: when it moved to another cell or says something else
    // there, or (`entered`) once the board took the keyboard's focus.
    void focus(bool entered) {
        const BoardView* board = view();
        if (board == nullptr || !QAccessible::isActive()) {
            return;
        }
        if (const int cursor = focusCell(board->game()); cursor >= 0) {
            rest_ = cursor;
        }
        const int cell = focusTarget();
        const QString name = cell >= 0 ? names_[static_cast<std::size_t>(cell)] : QString();
        if (!entered && cell == focused_ && name == focusedName_) {
            return;
        }
        const bool had = focused_ >= 0;
        focused_ = cell;
        focusedName_ = name;
        if (cell >= 0) {
            send(child(cell), QAccessible::Focus);
        } else if (had && !entered) {
            send(this, QAccessible::Focus);  // no piece in the cursor: the board itself
        }
    }

private:
    BoardView* view() const { return static_cast<BoardView*>(widget()); }

    void reset() {
        const BoardView* board = view();
        if (board == nullptr) {
            return;
        }
        const Game& game = board->game();
        rows_ = game.board().rows();
        columns_ = game.board().columns();
        cells_.reset(game.board().cellCount());
        const CursorCover over = cursorCover(game);
        names_.assign(static_cast<std::size_t>(game.board().cellCount()), QString());
        for (int k = 0; k < cells_.count(); ++k) {
            names_[static_cast<std::size_t>(k)] = cellName(game, over, k);
        }
        focused_ = -1;
        rest_ = -1;
        focusedName_.clear();
    }

    const QObject* key_;
    QPointer<FocusWatcher> watcher_;
    mutable Children cells_;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<QString> names_;  // as last told
    int focused_ = -1;
    int rest_ = -1;  // the cursor's cell as last told
    QString focusedName_;
};

int focusedCell(const BoardView* board) {
    const BoardTable* table = made<BoardTable>().value(board);
    return table != nullptr ? table->focusTarget() : focusCell(board->game());
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        QMetaObject::invokeMethod(
            watched,
            [watched] {
                if (BoardTable* table = made<BoardTable>().value(watched)) {
                    table->focus(true);
                }
            },
            Qt::QueuedConnection);
    }
    return false;
}

}  // namespace

QAccessibleInterface* boardAccessible(BoardView* board) {
    return new BoardTable(board);
}

void boardAccessibilityChanged(BoardView* board) {
    accessible::tellChanges<BoardTable>(board);
}

}  // namespace vuxa::qt
