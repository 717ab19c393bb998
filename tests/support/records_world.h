#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "records/records.h"
#include "tests/support/core_world.h"
#include "tests/support/fake_toolkit.h"

namespace vuxa::test {

// A temporary data directory, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vuxa-test-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The core and the records over a fake toolkit, with a temporary data directory.
struct RecordsWorld {
    TempDir dir;
    FakeToolkit tk;
    Game game{tk};
    Records records{game, tk, dir.path()};
    const GameState& g = game.state();
    const MainForm& f = game.form();
    const Tables& tables = game.tables();

    RecordsWorld() { game.setGameEnd(&records); }

    // The load sequence's part on the state.
    void load() {
        game.loadBoard(0, 0);
        game.InitTables();
    }
    std::vector<int> cursorCells() const { return test::cursorCells(game); }
    void fix(int piece, int pos, int dir) { fixPiece(game, piece, pos, dir); }
};

}  // namespace vuxa::test
