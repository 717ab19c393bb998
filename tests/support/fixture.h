#pragma once

#include <string>
#include <vector>

#include "tests/support/records_world.h"
#include "ui/form_main.h"

namespace vuxa::test {

// The whole program without a window: the state's owner, records and the front over a fake
// toolkit.
struct World {
    TempDir dir;
    FakeToolkit tk;
    Game game{tk};
    Records records{game, tk, dir.path()};
    FormMain form{game, records, tk, dir.path().string()};
    const GameState& g = game.state();
    const MainForm& f = game.form();
    const Tables& tables = game.tables();

    World() { game.setGameEnd(&records); }

    // The load sequence, as at start-up.
    void load() { form.Form_Load(); }

    std::vector<int> cursorCells() const { return test::cursorCells(game); }
    void fix(int piece, int pos, int dir) { fixPiece(game, piece, pos, dir); }

    // A handler as the window runs it: the handler, then afterEvent.
    template <typename Step>
    void run(Step step) {
        step();
        form.afterEvent();
    }
    // Start, the random source giving the first piece.
    void start() {
        tk.randoms.push_back(0.0);
        run([&] { form.ComStart_Click(); });
    }
    // Takes the piece into the cursor where the example tiling has it and fixes it there.
    void fixAsExample(int piece) {
        const auto places = placementsOf(tables, kExample);
        run([&] {
            game.putInCursor(static_cast<std::int16_t>(piece),
                             static_cast<std::int16_t>(places[piece].code),
                             static_cast<std::int16_t>(places[piece].dir));
            form.comFix_Click();
        });
    }
};

}  // namespace vuxa::test
