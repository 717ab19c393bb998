#pragma once

#include <QPoint>

#include <span>

#include "core/board.h"
#include "ui/qt/pictures/pictures.h"

namespace vuxa::qt {

// What the options of "アクセシビリティ" change in the pictures, as the game's check items have
// them: the main window sets it at its start and on Change::Looks, the board and the collection
// read it as they paint.
struct Looks {
    bool letters = false;  // each piece shows its letter
    pictures::Palette palette = pictures::Palette::Designed;
    friend bool operator==(const Looks&, const Looks&) = default;
};
const Looks& looks();
void setLooks(const Looks& looks);

// Of a piece's cells (x the column, y the row), the index of the one nearest their centre, the
// first of those as near: given in reading order, ties go to reading order.
int letterCellOf(std::span<const QPoint> cells);
// The same rule on a board: the cell of `cells` (a piece's) that its letter lies on, -1 for none.
int letterCellOf(const Board& board, CellSet cells);

}  // namespace vuxa::qt
