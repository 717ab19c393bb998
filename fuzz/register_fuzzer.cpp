// The register as another program (or a damaged disk) may leave it, pressed through with the
// viewer from its first line to past its end, on each of the boards. Whatever a line holds, the
// viewer paints only whole pieces on the board's cells, names each line in turn, and ends where
// the file ends; on every board but the 6 x 10 it paints only a tiling, the twelve pieces on the
// board's free cells each once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/board.h"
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

using Tags = std::array<std::int16_t, vuxa::kMaxBoardCells>;

Tags tagsOf(const vuxa::MainForm& f) {
    Tags tags;
    for (int i = 0; i < vuxa::kMaxBoardCells; ++i) {
        tags[i] = f.ImageBase[i].Tag;
    }
    return tags;
}

// The board after drawing: each piece's five cells, a translation of its shape that lies on the
// board without running over an edge into the next row, painted in piece order; beyond the
// 6 x 10, on free cells only and each once.
Tags expectedDrawing(const vuxa::Board& board, const vuxa::Tables& tables, const Tags& before,
                     const vuxa::Placements& placements) {
    const int columns = board.columns();
    Tags tags = before;
    vuxa::CellSet covered = 0;
    for (int p = 0; p < vuxa::kPieceCount; ++p) {
        const int code = placements.code(p);
        const int dir = placements.orientation(p);
        check(dir >= 0 && dir < vuxa::kOrientationCount, "a drawn orientation is 0 to 7");
        int cells = 0;
        int rowShift = 0;
        int colShift = 0;
        for (int k = 0; k < vuxa::kBoxCells; ++k) {
            if (!tables.covers(p, dir, k)) {
                continue;
            }
            const int n = code + columns * (k / 5) + k % 5;
            check(n >= 0 && n < board.cellCount(), "a drawn piece lies on the board");
            if (cells++ == 0) {
                rowShift = n / columns - k / 5;
                colShift = n % columns - k % 5;
            }
            check(n / columns - k / 5 == rowShift && n % columns - k % 5 == colShift,
                  "a drawn piece keeps its shape");
            if (board != vuxa::kStandardBoard) {
                check(!board.isBlocked(n), "no piece is drawn on a left-out cell");
                check((covered >> n & 1U) == 0, "no cell is drawn twice");
            }
            covered |= vuxa::CellSet{1} << n;
            tags[n] = static_cast<std::int16_t>(p);
        }
        check(cells == 5, "a drawn piece has five cells");
    }
    if (board != vuxa::kStandardBoard) {
        check(covered == board.freeCells(), "a drawn record covers every free cell");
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

    // The board is the first byte's remainder by five: "P", which begins a record, gives the
    // 6 x 10, and a seed for another board begins with a line of its own ("3" the 5 x 12, "4"
    // the 4 x 15, "5" the 3 x 20, "1" the 8 x 8).
    const vuxa::Board& board =
        *vuxa::kBoardChoices[input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 5].board;

    vuxa::test::FakeToolkit tk;
    vuxa::Game game(tk);
    game.InitTables();
    game.loadBoard(0, 0, board);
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
            check(tagsOf(f) == expectedDrawing(board, game.tables(), before, g.Placement),
                  "the record as stored");
            for (int k = 0; k < vuxa::kBoxCells; ++k) {
                check(!game.cursorCell(k).Visible, "the cursor is hidden after drawing");
            }
        }
    }
    return 0;
}
