#pragma once

#include <QAccessible>
#include <QWidget>

#include "ui/board_editor.h"

namespace vuxa::qt {

// The editor's grid of 20 x 20 cells: a click or a drag sets or clears cells (the stroke's first
// cell decides which), the arrows move the keyboard's cursor and Space sets or clears under it.
// It paints from the editor's state and repaints only the cells a stroke changed; `edited` tells
// the window after each change. To a screen reader it is a table of its cells, each named by
// what it is ("マス", "空き") and described by its place.
class EditorGrid final : public QWidget {
    Q_OBJECT
public:
    // A cell's side at the designed size; the grid takes what room its window gives it.
    static constexpr int kCell = 22;
    static constexpr int kMinCell = 10;

    explicit EditorGrid(BoardEditor& editor, QWidget* parent = nullptr);

    const BoardEditor& editor() const { return editor_; }
    // The cell a point of the widget lies on (either may be off the grid: -1 or kSide).
    QPoint cellAt(QPoint at) const;
    // A cell's rectangle in the widget.
    QRect cellRect(int row, int column) const;
    int cellSide() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The editor's cells were changed from outside (a code opened): paint them all again.
    void refresh();

    static QString cellName(bool set);
    static QString cellPlace(int row, int column);

signals:
    void edited();
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPoint origin() const;
    // Repaints the cells that differ from `before`, and tells the change.
    void changedFrom(const Board& before);
    void repaintCursor(int row, int column);

    BoardEditor& editor_;
};

// The grid's interface for assistive technology, and the events that tell its changes.
QAccessibleInterface* editorGridAccessible(EditorGrid* grid);
void editorGridCellChanged(EditorGrid* grid, int row, int column);
void editorGridCursorMoved(EditorGrid* grid);

}  // namespace vuxa::qt
