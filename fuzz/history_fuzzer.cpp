// HISTORY.log as another program (or a damaged disk) may leave it, and a game's line appended
// to it under a bound the first byte chooses. Whatever it holds, the file is left as it was, or
// holds it with the line after it, or, past the bound, its newest whole lines and the line;
// and every line the read takes reads back as it is written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "fuzz/fuzz_support.h"
#include "records/history.h"
#include "tests/support/fake_toolkit.h"

namespace {

using vuxa::fuzz::check;
using vuxa::fuzz::linesOf;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vuxa::fuzz::ScratchDir dir;
    dir.clear();
    if (size < 1) {
        return 0;
    }
    const std::uintmax_t maxBytes = data[0] % 2 == 0 ? 256 + data[0] * 4 : 1 << 20;
    const std::uintmax_t keepBytes = maxBytes / 2;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::filesystem::path file = dir.path() / vuxa::kHistoryFileName;
    vuxa::fuzz::writeAll(file, input);

    vuxa::test::FakeToolkit tk;
    vuxa::Game game(tk);
    vuxa::GameHistory history(game, tk, file, maxBytes, keepBytes);
    for (const vuxa::HistoryLine& line : history.read().games) {
        check(vuxa::readHistoryLine(vuxa::buildHistoryLine(line)) == line,
              "a line read writes back as itself");
    }
    vuxa::HistoryLine game0;
    game0.board = "6x10";
    game0.seconds = static_cast<int>(size);
    const std::string line = vuxa::buildHistoryLine(game0);
    const vuxa::GameHistory::Saved saved = history.append(game0);
    const std::string after = vuxa::fuzz::readAll(file);
    check(dir.names() == std::vector<std::string>{vuxa::kHistoryFileName},
          "no file left beside the history");
    switch (saved) {
        case vuxa::GameHistory::Saved::NotRead:
        case vuxa::GameHistory::Saved::NotWritten:
            check(after == input, "a save that failed leaves the file as it was");
            check(game.form().LabelMsg.text() == vuxa::msg::kHistoryNotSaved, "and says so");
            return 0;
        case vuxa::GameHistory::Saved::Appended: {
            const bool ended = input.empty() || input.back() == '\n';
            check(after == input + (ended ? "" : "\r\n") + line + "\r\n",
                  "an append keeps every byte and adds the line");
            check(after.size() <= maxBytes, "within the bound");
            return 0;
        }
        case vuxa::GameHistory::Saved::Trimmed: {
            const std::vector<std::string> before = linesOf(input);
            const std::vector<std::string> kept = linesOf(after);
            check(!kept.empty() && kept.back() == line, "the game's line is the newest");
            check(kept.size() - 1 <= before.size(), "no line made up");
            for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
                check(kept[k] == before[before.size() - (kept.size() - 1) + k],
                      "the newest whole lines stay, in order");
            }
            check(after.size() <= std::max<std::uintmax_t>(keepBytes, line.size() + 2),
                  "cut to the part kept");
            return 0;
        }
    }
    return 0;
}
