#pragma once

#include <span>

#include "core/board.h"

namespace vuxa {

// A classic shape of the pentomino literature that the library lists: its name (a template of
// the translation file) and its rows of '#' (a cell) and '.' (none), one line each. Every shape
// has 60 cells; its counts are computed by the enumerator, never kept here.
struct LibraryShape {
    const char* name;
    const char* rows;
};

std::span<const LibraryShape> libraryShapes();
// The shape as a board: its identity (so that it is the board a player who draws it plays).
Board libraryBoard(const LibraryShape& shape);
// The library's shape of a board, if it is one.
const LibraryShape* libraryShapeOf(const Board& board);

}  // namespace vuxa
