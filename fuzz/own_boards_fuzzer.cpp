// The file of the player's boards as another program (or a damaged disk) may leave it, with one
// change made to it: a board added, one of its boards renamed or deleted. Whatever it holds, the
// file is either left exactly as it was or keeps every line but the changed board's as it stood,
// in its order; the list reads back what the change made.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/board_library.h"
#include "core/region.h"
#include "fuzz/fuzz_support.h"
#include "records/own_boards.h"

namespace {

using vuxa::fuzz::check;
using vuxa::fuzz::linesOf;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vuxa::fuzz::ScratchDir dir;
    dir.clear();
    if (size < 2) {
        return 0;
    }
    // The first byte picks the change and its board (a line's board, or a library shape), the
    // second the length of the new name taken from the input's end.
    const int what = data[0] % 3;
    const std::size_t nameLength = std::min<std::size_t>(data[1] % 80, size - 2);
    const std::string input(reinterpret_cast<const char*>(data + 2), size - 2 - nameLength);
    const std::string name(reinterpret_cast<const char*>(data + size - nameLength), nameLength);
    const std::vector<std::string> before = linesOf(input);
    const std::filesystem::path file = dir.path() / vuxa::kOwnBoardsFileName;
    vuxa::fuzz::writeAll(file, input);

    vuxa::OwnBoards boards(file);
    const vuxa::OwnBoards::Listed listed = boards.list();
    std::string code = vuxa::regionCode(
        vuxa::libraryBoard(vuxa::libraryShapes()[data[0] / 3 % vuxa::libraryShapes().size()]));
    if (!listed.boards.empty() && data[0] / 3 % 2 == 1) {
        code = listed.boards[data[0] / 6 % listed.boards.size()].code;
    }
    const std::string kept = vuxa::boardNameKept(name);
    const vuxa::Rewrite done = what == 0   ? boards.add(*vuxa::decodeRegionCode(code).region, name)
                               : what == 1 ? boards.rename(code, name)
                                           : boards.remove(code);
    const std::string after = vuxa::fuzz::readAll(file);
    check(dir.names() == std::vector<std::string>{vuxa::kOwnBoardsFileName},
          "no file left beside the boards' file");
    if (done != vuxa::Rewrite::Replaced) {
        check(after == input, "a change not made leaves the file as it was");
        return 0;
    }
    check(listed.read, "only a file read whole is rewritten");
    // Every other line as it stood, the board's first line changed in its place (or one added
    // at the end), its other lines gone.
    std::vector<std::string> want;
    bool found = false;
    for (const std::string& line : before) {
        const auto b = vuxa::readOwnBoardLine(line);
        if (!b || b->code != code) {
            want.push_back(line);
        } else if (!found) {
            found = true;
            if (what != 2) {
                want.push_back(vuxa::buildOwnBoardLine({code, kept}));
            }
        }
    }
    if (!found && what == 0) {
        want.push_back(vuxa::buildOwnBoardLine({code, kept}));
    }
    check(linesOf(after) == want, "every other line stays, in its order");
    bool listedAfter = false;
    for (const vuxa::OwnBoard& b : boards.list().boards) {
        if (b.code == code) {
            listedAfter = true;
            check(b.name == kept, "the board reads back under its new name");
        }
    }
    check(listedAfter == (what != 2), "the board is listed unless deleted");
    return 0;
}
