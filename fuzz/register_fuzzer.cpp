// The register as another program (or a damaged disk) may leave it, pressed through with the
// viewer from its first line to past its end. Whatever a line holds, the viewer paints only
// whole pieces on the board's 60 cells, names each line in turn, and ends where the file ends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "fuzz/fuzz_support.h"
#include "records/data_file.h"
#include "records/patterns.h"
#include "tests/support/fake_toolkit.h"

namespace {

using vuxa::fuzz::check;

// Pressing through a long register costs a read of the file per press; the presses in the
// middle of one differ only in which line they draw, so they are skipped.
constexpr int kPressesAtEachEnd = 40;

using Tags = std::array<std::int16_t, vuxa::kBoardCells>;

Tags tagsOf(const vuxa::MainForm& f) {
    Tags tags;
    for (int i = 0; i < vuxa::kBoardCells; ++i) {
        tags[i] = f.ImageBase[i].Tag;
    }
    return tags;
}

// The board after drawing: each piece's five cells, a translation of its shape that lies on the
// board without running over an edge into the next row, painted in piece order.
Tags expectedDrawing(const vuxa::Tables& tables, const Tags& before,
                     const vuxa::Placements& placements) {
    Tags tags = before;
    for (int p = 0; p < vuxa::kPieceCount; ++p) {
        const int code = placements[p];
        const int dir = placements[p + 12];
        check(dir >= 0 && dir < vuxa::kOrientationCount, "a drawn orientation is 0 to 7");
        int cells = 0;
        int rowShift = 0;
        int colShift = 0;
        for (int k = 0; k < vuxa::kBoxCells; ++k) {
            if (!tables.covers(p, dir, k)) {
                continue;
            }
            const int n = code + 10 * (k / 5) + k % 5;
            check(n >= 0 && n < vuxa::kBoardCells, "a drawn piece lies on the board");
            if (cells++ == 0) {
                rowShift = n / 10 - k / 5;
                colShift = n % 10 - k % 5;
            }
            check(n / 10 - k / 5 == rowShift && n % 10 - k % 5 == colShift,
                  "a drawn piece keeps its shape");
            tags[n] = static_cast<std::int16_t>(p);
        }
        check(cells == 5, "a drawn piece has five cells");
    }
    return tags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vuxa::fuzz::ScratchDir dir;
    dir.clear();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = dir.path() / vuxa::kRegisterFileName;
    vuxa::fuzz::writeAll(file, input);

    int lineCount = 0;
    for (const char c : input) {
        lineCount += c == '\n';
    }
    if (!input.empty() && input.back() != '\n') {
        ++lineCount;
    }

    vuxa::test::FakeToolkit tk;
    vuxa::Game game(tk);
    game.InitTables();
    game.loadBoard(0, 0);
    const vuxa::GameState& g = game.state();
    const vuxa::MainForm& f = game.form();
    vuxa::Patterns patterns(game, tk, file);

    patterns.menuPatern_Click();
    check(patterns.viewIndex() == 0 && f.ComPatern.Visible, "the viewer starts at 0");

    const std::string endText = vuxa::msg::kPatternsEnd;
    for (int press = 1; press <= lineCount + 1; ++press) {
        if (press == kPressesAtEachEnd + 1 && lineCount + 1 - press > kPressesAtEachEnd) {
            press = lineCount + 1 - kPressesAtEachEnd;
            patterns.setViewIndex(static_cast<std::int16_t>(press - 1));
        }
        const Tags before = tagsOf(f);
        const vuxa::Placements placementsBefore = g.Placement;
        patterns.ComPatern_Click();
        check(patterns.viewIndex() == press, "one press, one record further");
        check(f.ImagePic == vuxa::Picture{vuxa::PictureKind::Normal}, "the plain tile underneath");

        const std::string text = f.LabelMsg.text();
        const std::string shown = vuxa::Text(vuxa::msg::kPatternNumber).arg(press).text();
        const std::string skipped = vuxa::Text(vuxa::msg::kBadPattern).arg(press).text();
        const bool last = press == lineCount;
        if (press > lineCount) {
            check(text == endText, "past the end: the end message");
            check(tagsOf(f) == before, "past the end the board stays");
            continue;
        }
        const bool unreadable = text == (last ? skipped + endText : skipped);
        check(unreadable || text == (last ? endText : shown), "each line names itself in turn");
        if (unreadable) {
            check(tagsOf(f) == before, "an unreadable line paints nothing");
            check(g.Placement == placementsBefore, "an unreadable line stores nothing");
        } else {
            check(tagsOf(f) == expectedDrawing(game.tables(), before, g.Placement),
                  "the record as stored");
            for (int k = 0; k < vuxa::kBoxCells; ++k) {
                check(!game.cursorCell(k).Visible, "the cursor is hidden after drawing");
            }
        }
    }
    return 0;
}
