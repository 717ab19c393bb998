#include "ui/qt/looks.h"

#include <array>
#include <bit>

namespace vuxa::qt {

namespace {
Looks current;
}  // namespace

const Looks& looks() {
    return current;
}

void setLooks(const Looks& looks) {
    current = looks;
}

int letterCellOf(std::span<const QPoint> cells) {
    if (cells.empty()) {
        return -1;
    }
    // Measured n times as far, from n times the centre: whole numbers, so that equal distances
    // compare equal.
    const int n = static_cast<int>(cells.size());
    QPoint sum;
    for (const QPoint& c : cells) {
        sum += c;
    }
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < n; ++i) {
        const QPoint d = cells[static_cast<std::size_t>(i)] * n - sum;
        const long distance = long{d.x()} * d.x() + long{d.y()} * d.y();
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int letterCellOf(const Board& board, CellSet cells) {
    std::array<QPoint, Board::kMaxCells> places;
    std::array<int, Board::kMaxCells> at;
    std::size_t n = 0;
    // Bit order is reading order.
    for (const int k : cells) {
        places[n] = QPoint(board.columnOf(k), board.rowOf(k));
        at[n++] = k;
    }
    const int i = letterCellOf(std::span(places).first(n));
    return i < 0 ? -1 : at[static_cast<std::size_t>(i)];
}

}  // namespace vuxa::qt
