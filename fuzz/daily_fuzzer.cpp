// The file of each date's best time as another program (or a damaged disk) may leave it, with a
// time recorded for one of the dates it names or for another. Whatever it holds, the file is
// either left exactly as it was or keeps every line of other dates as it stood, with one line of
// the date at the place of the first; the message says which.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "fuzz/fuzz_support.h"
#include "records/daily.h"
#include "tests/support/fake_toolkit.h"

namespace {

using vuxa::fuzz::check;
using vuxa::fuzz::linesOf;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vuxa::fuzz::ScratchDir dir;
    dir.clear();
    if (size < 3) {
        return 0;
    }
    // The first byte picks the date (one of the file's lines, or one it may not hold), the next
    // two the time.
    const int seconds = (data[1] << 8 | data[2]) & 0x7FFF;
    const std::string input(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::vector<std::string> before = linesOf(input);
    int date = 20270101;
    if (!before.empty() && data[0] % 2 == 1) {
        if (const auto line = vuxa::readDailyLine(before[data[0] / 2 % before.size()])) {
            date = line->date;
        }
    }
    const std::filesystem::path file = dir.path() / vuxa::kDailyFileName;
    vuxa::fuzz::writeAll(file, input);

    vuxa::test::FakeToolkit tk;
    vuxa::Game game(tk);
    vuxa::DailyBest daily(game, tk, file);
    const std::optional<int> oldBest = daily.best(date);
    daily.recordTime(date, static_cast<std::int16_t>(seconds));
    const std::string message = game.form().LabelMsg.text();
    const std::string after = vuxa::fuzz::readAll(file);
    check(dir.names() == std::vector<std::string>{vuxa::kDailyFileName},
          "no file left beside the daily file");

    if (message == vuxa::msg::kDailyNotRead ||
        message == vuxa::dailyMessage(seconds, oldBest.value_or(-1)).text()) {
        check(after == input, "a file not read, or a time not better, leaves the file as it was");
        check(message == vuxa::msg::kDailyNotRead || (oldBest && *oldBest <= seconds),
              "only a time no better than the best keeps the file");
        return 0;
    }
    check(message == vuxa::dailyMessage(seconds, std::nullopt).text(), "a new best says so");
    check(!oldBest || seconds < *oldBest, "a new best beats the old one");
    std::vector<std::string> want;
    bool placed = false;
    for (const std::string& line : before) {
        const auto read = vuxa::readDailyLine(line);
        if (read && read->date == date) {
            if (!placed) {
                want.push_back(vuxa::buildDailyLine(date, seconds));
                placed = true;
            }
            continue;
        }
        want.push_back(line);
    }
    if (!placed) {
        want.push_back(vuxa::buildDailyLine(date, seconds));
    }
    check(linesOf(after) == want, "every other line stays, in its order, and the date has one");
    check(daily.best(date) == seconds, "the new best reads back");
    return 0;
}
