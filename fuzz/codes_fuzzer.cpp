// Pasted text as a board's code and as a puzzle's code: neither reader may fail on any input, and
// whatever one takes must be a board or a puzzle that writes back to a code that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/region.h"
#include "fuzz/fuzz_support.h"
#include "solutions/puzzle_code.h"

using vuxa::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const bool sixty : {true, false}) {
        const vuxa::DecodedRegion region = vuxa::decodeRegionCode(text, sixty);
        check(region.region.has_value() == (region.error == vuxa::CodeError::None),
              "a board comes exactly when nothing is wrong");
        if (region.region) {
            const vuxa::Board& board = *region.region;
            check(board.columns() <= vuxa::kMaxRegionSide && board.rows() <= vuxa::kMaxRegionSide,
                  "a board's box is at most 20 x 20");
            check(!sixty || board.freeCellCount() == vuxa::kBoardCells, "60 cells when asked");
            check(vuxa::regionIdentity(board) == board, "a board read is its identity");
            const vuxa::DecodedRegion again =
                vuxa::decodeRegionCode(vuxa::regionCode(board), sixty);
            check(again.region == region.region, "its code reads back as itself");
        }
    }

    const vuxa::PuzzleCodeRead puzzle = vuxa::readPuzzleCode(text);
    if (puzzle.puzzle) {
        const std::string code = vuxa::puzzleCode(puzzle.puzzle->board, puzzle.puzzle->given);
        const vuxa::PuzzleCodeRead again = vuxa::readPuzzleCode(code);
        check(again.puzzle.has_value(), "a puzzle's code reads back");
        check(again.puzzle->board == puzzle.puzzle->board, "on the same board");
        check(vuxa::puzzleCode(again.puzzle->board, again.puzzle->given) == code,
              "with the same pieces");
    }
    return 0;
}
