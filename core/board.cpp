#include "core/board.h"

#include <algorithm>
#include <utility>

namespace vuxa {

std::optional<CellSet> Board::pieceCells(const Tables& tables, int piece, int orientation,
                                         int code) const {
    if (piece < 0 || piece >= kPieceCount || orientation < 0 || orientation >= kOrientationCount) {
        return std::nullopt;
    }
    const int row = codeRow(code);
    const int column = codeColumn(code);
    CellSet cells = 0;
    for (int i = 0; i < kBoxCells; ++i) {
        if (!tables.covers(piece, orientation, i)) {
            continue;
        }
        if (!onBoard(row + i / 5, column + i % 5)) {
            return std::nullopt;
        }
        cells.set(cellAt(row + i / 5, column + i % 5));
    }
    return cells;
}

bool Board::hasRoomFor(const Tables& tables, int piece, int orientation) const {
    const BoxExtent extent = boxExtent(tables, piece, orientation);
    return !extent.empty() && extent.height() <= rows_ && extent.width() <= columns_;
}

std::optional<int> Board::firstPlace(const Tables& tables, int piece, int orientation) const {
    constexpr int kRow = 1;
    constexpr int kColumn = 3;
    std::optional<int> best;
    int bestDistance = 0;
    // Reading order: a later place only wins when strictly nearer.
    for (int row = -2; row < rows_; ++row) {
        for (int column = -2; column <= columns_ - 3; ++column) {
            const std::optional<CellSet> cells =
                pieceCells(tables, piece, orientation, code(row, column));
            if (!cells || (*cells & blocked_).any()) {
                continue;
            }
            const int distance =
                (row - kRow) * (row - kRow) + (column - kColumn) * (column - kColumn);
            if (!best || distance < bestDistance) {
                best = code(row, column);
                bestDistance = distance;
            }
        }
    }
    return best;
}

int Board::turned(const Tables& tables, int piece, int orientation, int index) const {
    const auto step = [index](int d) {
        const auto o = static_cast<std::int16_t>(d);
        return static_cast<int>(index == 0 ? rotateStep(o) : flipStep(o));
    };
    int next = step(orientation);
    for (int tries = 1; tries < kOrientationCount && !hasRoomFor(tables, piece, next); ++tries) {
        next = step(next);
    }
    return next;
}

int Board::mapCell(int cell, int symmetry) const {
    int row = rowOf(cell);
    int column = columnOf(cell);
    if ((symmetry & kTranspose) != 0) {
        std::swap(row, column);  // only a square has this symmetry
    }
    if ((symmetry & kMirrorLeftRight) != 0) {
        column = columns_ - 1 - column;
    }
    if ((symmetry & kMirrorUpDown) != 0) {
        row = rows_ - 1 - row;
    }
    return cellAt(row, column);
}

CellSet Board::mapCells(CellSet cells, int symmetry) const {
    CellSet out;
    for (const int cell : cells) {
        out.set(mapCell(cell, symmetry));
    }
    return out;
}

bool Board::keptBy(int symmetry) const {
    if (symmetry < 0 || symmetry >= kMaxSymmetries ||
        ((symmetry & kTranspose) != 0 && columns_ != rows_)) {
        return false;
    }
    const CellSet free = freeCells();
    for (const int cell : free) {
        if (!free.contains(mapCell(cell, symmetry))) {
            return false;
        }
    }
    return true;
}

int Board::symmetryCount() const {
    int n = 0;
    for (int s = 0; s < kMaxSymmetries; ++s) {
        n += keptBy(s) ? 1 : 0;
    }
    return n;
}

int Board::symmetry(int k) const {
    for (int s = 0; s < kMaxSymmetries; ++s) {
        if (keptBy(s) && k-- == 0) {
            return s;
        }
    }
    return kIdentity;
}

int Board::compose(int a, int b) {
    // Read off a 3 x 3 square, where the eight symmetries move a corner cell and an edge cell
    // each to a different pair of places.
    constexpr Board square{3, 3};
    for (int s = 0; s < kMaxSymmetries; ++s) {
        bool same = true;
        for (const int cell : {0, 1}) {
            same = same && square.mapCell(square.mapCell(cell, a), b) == square.mapCell(cell, s);
        }
        if (same) {
            return s;
        }
    }
    return kIdentity;  // not reached
}

const char* boardName(const Board& board) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (*choice.board == board) {
            return choice.name;
        }
    }
    return kBoardChoices[0].name;
}

bool isListedBoard(const Board& board) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (*choice.board == board) {
            return true;
        }
    }
    return false;
}

const Board& boardNamed(std::string_view name) {
    for (const BoardChoice& choice : kBoardChoices) {
        if (name == choice.name) {
            return *choice.board;
        }
    }
    return kStandardBoard;
}

}  // namespace vuxa
