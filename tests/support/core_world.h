#pragma once

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "tests/support/fake_toolkit.h"
#include "tests/support/tiling.h"

namespace vuxa::test {

// Board cells covered by the visible cursor cells.
inline std::vector<int> cursorCells(const Game& game) {
    std::vector<int> cells;
    for (int i = 0; i < kBoxCells; ++i) {
        if (game.cursorCell(i).Visible) {
            cells.push_back(game.board().boxCellAt(game.state().CurPos, i));
        }
    }
    return cells;
}

// Puts a piece in the cursor at a placement and fixes it, as the buttons would.
inline void fixPiece(Game& game, int piece, int pos, int dir) {
    game.putInCursor(static_cast<std::int16_t>(piece), static_cast<std::int16_t>(pos),
                     static_cast<std::int16_t>(dir));
    game.comFix_Click();
}

// Fixes every piece of the tiling but the one given (-1: all of them).
inline void fixTilingBut(Game& game, const Grid& grid, int skip) {
    const auto places = placementsOf(game.tables(), grid);
    for (int p = 0; p < kPieceCount; ++p) {
        if (p != skip) {
            fixPiece(game, p, places[p].code, places[p].dir);
        }
    }
}

// A puzzle that gives these pieces where the tiling has them.
inline PuzzleSetup puzzleOf(const Tables& tables, const Grid& grid, const std::vector<int>& given,
                            int date = 0) {
    const auto places = placementsOf(tables, grid);
    PuzzleSetup setup;
    setup.date = date;
    for (const int p : given) {
        setup.given.push_back({static_cast<std::int16_t>(p),
                               static_cast<std::int16_t>(places[static_cast<std::size_t>(p)].code),
                               static_cast<std::int16_t>(places[static_cast<std::size_t>(p)].dir)});
    }
    return setup;
}

// Fixes the pieces of the tiling that the puzzle leaves to place, in piece order.
inline void fixTheRest(Game& game, const Grid& grid, const PuzzleSetup& setup) {
    const auto places = placementsOf(game.tables(), grid);
    for (int p = 0; p < kPieceCount; ++p) {
        const bool given = std::any_of(setup.given.begin(), setup.given.end(),
                                       [p](const GivenPiece& g) { return g.piece == p; });
        if (!given) {
            fixPiece(game, p, places[static_cast<std::size_t>(p)].code,
                     places[static_cast<std::size_t>(p)].dir);
        }
    }
}

// Counts the finished normal games that the core hands on.
struct EndCounter : GameEnd {
    int completed = 0;
    void normalGameCompleted() override { ++completed; }
};

// The puzzle core alone over a fake toolkit: the state's owner and read-only views of it.
struct CoreWorld {
    FakeToolkit tk;
    Game game{tk};
    EndCounter ends;
    const GameState& g = game.state();
    const MainForm& f = game.form();
    const Tables& tables = game.tables();

    CoreWorld() { game.setGameEnd(&ends); }

    // The load sequence's part on the state, with the stored mode and style.
    void load(std::int16_t mode = 0, std::int16_t style = 0) {
        game.loadBoard(mode, style);
        game.InitTables();
    }

    std::vector<int> cursorCells() const { return test::cursorCells(game); }
    void fix(int piece, int pos, int dir) { fixPiece(game, piece, pos, dir); }
};

}  // namespace vuxa::test
