/*
 * Draws the square of cells a BoardEditor holds, turns mouse and keyboard input into calls on that
 * editor, and presents the cells to assistive technology as a table. The editor keeps the cells
 * and the cursor; the widget has only a reference to it, so the editor must outlive the widget. A
 * handler that edits first copies the cells, then calls the editor, and changedFrom compares the
 * two to repaint and report just the cells that differ. The accessible table is reached through a
 * registry keyed by the widget, so the widget code needs no pointer to it.
 */
#include "ui/qt/editor_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "ui/qt/game_accessibility_parts.h"
#include "ui/qt/looks.h"
#include "ui/qt/pictures/pictures.h"

namespace vuxa::qt {
namespace {

constexpr int kSide = BoardEditor::kSide;

// Only marked for translation here; gridText looks the text up at each call, under the same
// context name, which must match for the lookup to succeed.
const char* const kSetCell = QT_TRANSLATE_NOOP("vuxa::qt::EditorGrid", "マス");
const char* const kGapCell = QT_TRANSLATE_NOOP("vuxa::qt::EditorGrid", "空き");
const char* const kCellPlace = QT_TRANSLATE_NOOP("vuxa::qt::EditorGrid", "%1 行 %2 列");
const char* const kGridName = QT_TRANSLATE_NOOP("vuxa::qt::EditorGrid", "盤を描くマス目");

QString gridText(const char* source) {
    return QCoreApplication::translate("vuxa::qt::EditorGrid", source);
}

const QColor kGap(250, 250, 247);
const QColor kGapLine(200, 200, 196);
const QColor kEdge(128, 128, 128);

QColor cellColour() {
    return pictures::faceColour(pictures::Tile::Normal, looks().palette);
}
QColor cursorColour() {
    // Red marks the cursor in the designed palette only; any other palette gets black, which does
    // not rely on telling hues apart.
    return looks().palette == pictures::Palette::Designed ? QColor(200, 30, 30) : QColor(0, 0, 0);
}

}  // namespace

EditorGrid::EditorGrid(BoardEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("editorGrid"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(gridText(kGridName));
    // Qt then paints no background before paintEvent, which must cover the whole dirty area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString EditorGrid::cellName(bool set) {
    return gridText(set ? kSetCell : kGapCell);
}

QString EditorGrid::cellPlace(int row, int column) {
    // Indexes count from 0 and the spoken place from 1: row 0, column 4 is told as row 1, column
    // 5.
    return gridText(kCellPlace).arg(row + 1).arg(column + 1);
}

QSize EditorGrid::sizeHint() const {
    // The extra pixel holds the closing line at the right and bottom, since each cell brings only
    // its left and top lines.
    return {kSide * kCell + 1, kSide * kCell + 1};
}

QSize EditorGrid::minimumSizeHint() const {
    return {kSide * kMinCell + 1, kSide * kMinCell + 1};
}

int EditorGrid::cellSide() const {
    // The closing line's pixel comes off before the division. Below the minimum size the cells
    // stop shrinking, and the grid runs past the widget's edge from an origin held at 0.
    return std::max(kMinCell, (std::min(width(), height()) - 1) / kSide);
}

QPoint EditorGrid::origin() const {
    const int side = cellSide() * kSide + 1;
    return {std::max(0, (width() - side) / 2), std::max(0, (height() - side) / 2)};
}

QRect EditorGrid::cellRect(int row, int column) const {
    const int s = cellSide();
    // One pixel larger than the cell's pitch, so that it takes in the lines on all four sides.
    // Neighbouring rectangles overlap by that line, and updating one repaints it whole.
    return {origin() + QPoint(column * s, row * s), QSize(s + 1, s + 1)};
}

// Returns the column in x and the row in y, so callers pass y first to the editor. A point outside
// the grid gives -1 or kSide on that axis, however far away it is.
QPoint EditorGrid::cellAt(QPoint at) const {
    const QPoint p = at - origin();
    const int s = cellSide();
    const auto index = [s](int v) {
        // Floor, because integer division rounds towards zero: with 20-pixel cells, -3 / 20 would
        // be 0 and land in the first cell, where floor gives -1.
        return std::clamp(static_cast<int>(std::floor(static_cast<double>(v) / s)), -1, kSide);
    };
    return {index(p.x()), index(p.y())};
}

void EditorGrid::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    p.fillRect(dirty, palette().window());
    const int s = cellSide();
    const QPoint o = origin();
    // One cell more than the division gives on each side, to cover shared lines and rounding, then
    // clamped to the grid. With 20-pixel cells, a dirty top 45 pixels below the origin starts at
    // row 45 / 20 - 1 = 1.
    const int first = std::max(0, (dirty.top() - o.y()) / s - 1);
    const int last = std::min(kSide - 1, (dirty.bottom() - o.y()) / s + 1);
    const int left = std::max(0, (dirty.left() - o.x()) / s - 1);
    const int right = std::min(kSide - 1, (dirty.right() - o.x()) / s + 1);
    const QColor set = cellColour();
    for (int r = first; r <= last; ++r) {
        for (int c = left; c <= right; ++c) {
            const QRect cell(o + QPoint(c * s, r * s), QSize(s, s));
            if (editor_.cell(r, c)) {
                p.fillRect(cell, set);
                p.fillRect(QRect(cell.topLeft(), QSize(s, 1)), set.lighter(130));
                p.fillRect(QRect(cell.topLeft(), QSize(1, s)), set.lighter(130));
            } else {
                p.fillRect(cell, kGap);
            }
        }
    }
    // The lines between the cells, and the frame.
    p.setPen(kGapLine);
    // Drawn after all the fills, which would otherwise cover the lines; kSide cells need kSide + 1
    // lines each way.
    for (int k = 0; k <= kSide; ++k) {
        p.drawLine(o + QPoint(k * s, 0), o + QPoint(k * s, kSide * s));
        p.drawLine(o + QPoint(0, k * s), o + QPoint(kSide * s, k * s));
    }
    p.setPen(kEdge);
    p.drawRect(QRect(o, QSize(kSide * s, kSide * s)));
    if (hasFocus()) {
        QPen pen(cursorColour(), 2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Inset so that the two-pixel pen stays within cellRect: an update of that rectangle is
        // then enough to wipe the frame when the cursor leaves.
        p.drawRect(QRectF(cellRect(editor_.cursorRow(), editor_.cursorColumn()))
                       .adjusted(1.5, 1.5, -2.5, -2.5));
    }
}

// Repaints everything and reports every cell, changed or not, for when there is no earlier state
// to compare with. Unlike changedFrom, it does not emit edited().
void EditorGrid::refresh() {
    update();
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            editorGridCellChanged(this, r, c);
        }
    }
}

// Expects a board of kSide by kSide, as gridCells makes, where a blocked cell stands for a gap.
// The signal goes out once per call, after all cells have been reported, even if none differed.
void EditorGrid::changedFrom(const Board& before) {
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            const bool was = !before.isBlocked(before.cellAt(r, c));
            if (was != editor_.cell(r, c)) {
                update(cellRect(r, c));
                editorGridCellChanged(this, r, c);
            }
        }
    }
    emit edited();
}

namespace {
// The cells as a board of the grid's own size, to compare after a change.
Board gridCells(const BoardEditor& editor) {
    CellSet gaps;
    for (int k = 0; k < BoardEditor::kCells; ++k) {
        // k runs row by row, so k = kSide + 2 is row 1, column 2.
        if (!editor.cell(k / kSide, k % kSide)) {
            gaps.set(k);
        }
    }
    return Board(kSide, kSide, gaps);
}
}  // namespace

void EditorGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    // Copied before the press, which may already change the cells.
    const Board before = gridCells(editor_);
    if (editor_.press(cell.y(), cell.x())) {
        // The old place is repainted while the editor still knows it; setCursor overwrites it.
        repaintCursor(editor_.cursorRow(), editor_.cursorColumn());
        editor_.setCursor(cell.y(), cell.x());
        changedFrom(before);
    }
}

void EditorGrid::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no button of its own, so the held buttons are tested. Qt keeps sending
    // moves to the pressed widget outside its bounds, where cellAt gives -1 or kSide.
    if ((event->buttons() & Qt::LeftButton) == 0) {
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    const Board before = gridCells(editor_);
    if (editor_.dragTo(cell.y(), cell.x())) {
        changedFrom(before);
    }
}

void EditorGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        editor_.release();
    }
}

void EditorGrid::repaintCursor(int row, int column) {
    update(cellRect(row, column));
}

void EditorGrid::keyPressEvent(QKeyEvent* event) {
    int dr = 0;
    int dc = 0;
    switch (event->key()) {
        case Qt::Key_Up:
            dr = -1;
            break;
        case Qt::Key_Down:
            dr = 1;
            break;
        case Qt::Key_Left:
            dc = -1;
            break;
        case Qt::Key_Right:
            dc = 1;
            break;
        case Qt::Key_Space: {
            if (event->modifiers() != Qt::NoModifier) {
                // Space with a modifier leaves both steps at 0 and so goes on to the base class,
                // like any key not used here.
                break;
            }
            const Board before = gridCells(editor_);
            editor_.toggleAtCursor();
            changedFrom(before);
            return;
        }
        default:
            break;
    }
    if (dr == 0 && dc == 0) {
        // The base class ignores the key, which lets the parent widget have it.
        QWidget::keyPressEvent(event);
        return;
    }
    // Both the place left and the place reached need repainting, so this runs on either side of
    // the move.
    repaintCursor(editor_.cursorRow(), editor_.cursorColumn());
    editor_.moveCursor(dr, dc);
    repaintCursor(editor_.cursorRow(), editor_.cursorColumn());
    editorGridCursorMoved(this);
    emit cursorMoved();
}

void EditorGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cursor's frame is drawn only while the grid has focus, so gaining or losing it changes
    // that cell's picture.
    repaintCursor(editor_.cursorRow(), editor_.cursorColumn());
    editorGridCursorMoved(this);
}

void EditorGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    repaintCursor(editor_.cursorRow(), editor_.cursorColumn());
}

// ---- The grid as a table to assistive technology.

namespace {

using namespace accessible;

// One cell as a checkable table item. It stores only its index and reads name, state and rectangle
// from the grid when asked, so it has nothing to update after an edit. The guarded pointer turns
// null when the widget is destroyed, and isValid() then reports false.
class GridCell final : public TableCell {
public:
    GridCell(EditorGrid* grid, int index) : grid_(grid), index_(index) {}

    const EditorGrid* grid() const { return grid_.data(); }
    int index() const { return index_; }
    int row() const { return index_ / kSide; }
    int column() const { return index_ % kSide; }

    bool isValid() const override { return grid_ != nullptr; }
    QWindow* window() const override { return windowOf(grid_); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QString text(QAccessible::Text type) const override {
        if (!isValid()) {
            return {};
        }
        if (type == QAccessible::Name) {
            return EditorGrid::cellName(grid_->editor().cell(row(), column()));
        }
        if (type == QAccessible::Description) {
            return EditorGrid::cellPlace(row(), column());
        }
        return {};
    }
    QRect rect() const override {
        return isValid() ? onScreen(grid_, grid_->cellRect(row(), column())) : QRect();
    }
    QAccessible::State liveState() const override {
        QAccessible::State s;
        s.focusable = true;
        // The same condition under which paintEvent draws the cursor's frame: the widget has focus
        // and the cursor is on this cell.
        s.focused = grid_->hasFocus() && grid_->editor().cursorRow() == row() &&
                    grid_->editor().cursorColumn() == column();
        s.checkable = true;
        s.checked = grid_->editor().cell(row(), column());
        s.invisible = !grid_->isVisible();
        return s;
    }
    int columnIndex() const override { return column(); }
    int rowIndex() const override { return row(); }

private:
    QPointer<EditorGrid> grid_;
    int index_;
};

class GridTable final : public QAccessibleWidget, public CellTable {
public:
    explicit GridTable(EditorGrid* grid) : QAccessibleWidget(grid, QAccessible::Table), key_(grid) {
        // Entered under the widget, so that the notifying functions at the end can find the table
        // from an EditorGrid pointer.
        made<GridTable>().insert(key_, this);
        cells_.reset(BoardEditor::kCells);
    }
    // Removes by the stored address, as widget() may be null by now; the key is never
    // dereferenced.
    ~GridTable() override { made<GridTable>().remove(key_); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            // The cast must come before the conversion to void*: with two bases the table part can
            // lie at another address than the object, and the caller casts the pointer straight
            // back to that interface.
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    EditorGrid* grid() const { return static_cast<EditorGrid*>(widget()); }

    int childCount() const override { return cells_.count(); }
    QAccessibleInterface* child(int index) const override {
        return cells_.at(index, [&] { return new GridCell(grid(), index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const GridCell*>(child);
        // An interface of another kind, null, or a cell of another grid is no child of this table.
        return cell != nullptr && cell->grid() == grid() ? cell->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        // A point off the grid arrives as -1 or kSide, which cellAt below turns into null.
        return cellAt(cell.y(), cell.x());
    }
    QAccessibleInterface* focusChild() const override {
        if (grid()->hasFocus()) {
            return child(grid()->editor().cursorRow() * kSide + grid()->editor().cursorColumn());
        }
        return QAccessibleWidget::focusChild();
    }

    // The table.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kSide || column < 0 || column >= kSide) {
            return nullptr;
        }
        return child(row * kSide + column);
    }
    int columnCount() const override { return kSide; }
    int rowCount() const override { return kSide; }
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    // Nothing to adjust: the table has kSide rows and columns for as long as it lives.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    void cellChanged(int row, int column) {
        if (QAccessibleInterface* cell = cellAt(row, column)) {
            // A cell's name tells whether it is set, so an edit changes both its name and its
            // checked state.
            send(cell, QAccessible::NameChanged);
            QAccessible::State changed;
            // Marks which state changed, not its new value; a cell that was just cleared is
            // reported the same way.
            changed.checked = true;
            QAccessibleStateChangeEvent event(cell, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
    void cursorMoved() {
        if (grid()->hasFocus()) {
            if (QAccessibleInterface* cell = focusChild()) {
                send(cell, QAccessible::Focus);
            }
        }
    }

private:
    const QObject* key_;
    mutable Children cells_;
};

}  // namespace

QAccessibleInterface* editorGridAccessible(EditorGrid* grid) {
    return new GridTable(grid);
}

// Does nothing unless assistive technology is active and a table has been made for this grid. The
// first test keeps refresh(), which calls this for every cell, cheap otherwise.
void editorGridCellChanged(EditorGrid* grid, int row, int column) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (GridTable* table = made<GridTable>().value(grid)) {
        table->cellChanged(row, column);
    }
}

void editorGridCursorMoved(EditorGrid* grid) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (GridTable* table = made<GridTable>().value(grid)) {
        table->cursorMoved();
    }
}

}  // namespace vuxa::qt
