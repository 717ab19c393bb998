#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "records/records.h"
#include "tests/support/fake_toolkit.h"
#include "ui/form_main.h"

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

// The whole program without a window: state, rules, records and form logic over a fake toolkit.
struct World {
    TempDir dir;
    FakeToolkit tk;
    GameState g;
    MainForm f;
    Tables tables;
    Game game{g, f, tables, tk};
    Records records{game, tk, dir.path()};
    FormMain form{game, records, tk, dir.path().string()};

    World() { game.setGameEnd(&records); }

    // The load sequence, as at start-up.
    void load() { form.Form_Load(); }

    // Board cells covered by the visible cursor cells.
    std::vector<int> cursorCells() const {
        std::vector<int> cells;
        for (int i = 0; i < kBoxCells; ++i) {
            if (f.PicturePeace[i].Visible) {
                cells.push_back(g.CurPos + 10 * (i / 5) + i % 5);
            }
        }
        return cells;
    }

    // Puts a piece in the cursor at a placement and fixes it, as the buttons would.
    void fix(int piece, int pos, int dir) {
        g.CurPiece = static_cast<std::int16_t>(piece);
        g.CurPos = static_cast<std::int16_t>(pos);
        g.CurDir = static_cast<std::int16_t>(dir);
        g.OldPos = g.CurPos;
        g.OldDir = g.CurDir;
        game.ShowPiece();
        game.comFix_Click();
    }
};

}  // namespace vuxa::test
