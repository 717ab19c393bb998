// The score file as another program (or a damaged disk) may leave it: the list is shown, then a
// finished game enters a time and a name and the table is saved. Whatever the file held, the
// saved one must be a table this program can read back whole.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "fuzz/fuzz_support.h"
#include "records/data_file.h"
#include "records/scores.h"
#include "records/sjis.h"
#include "tests/support/fake_toolkit.h"

namespace {

using vuxa::fuzz::check;

// The clock stops where the five-byte field, with its sign place, is full.
constexpr int kMaxTime = vuxa::kMaxElapsedSec;

// Names as a player might type them: cut at 20 bytes in the middle of a character, look-alikes,
// controls, characters code page 932 cannot hold, quotes and commas, a cancel.
const std::array<const char*, 14> kNames = {
    "山田太郎",
    "ＡＢＣＤＥＦＧＨＩＪＫ",
    "abcdefghijklmnopqrstuvwxyz",
    "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅ",
    "a漢字漢字漢字漢字漢字",
    "\"quoted\", comma",
    " 空白",
    "tab\there\r\nbreak\x7f",
    "波〜線−‖",
    "\xF0\x9F\x98\x80 smile",
    "x\xE2\x80\x8By\xEF\xBB\xBF",
    "\xC2\xAD\xEF\xB8\x8F",
    "\xEF\xBF\xB0",
    "",
};

std::vector<std::string> fileLines(const std::string& content) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            out.push_back(content.substr(start));
            break;
        }
        out.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool isDigits(const std::string& s) {
    return s.find_first_not_of("0123456789") == std::string::npos;
}

// The name field holds whole characters and nothing that could break or shift the line.
bool wholeCharacters(const std::string& name) {
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (vuxa::sjis::isLeadByte(b)) {
            if (i + 1 >= name.size()) {
                return false;
            }
            i += 2;
        } else {
            if (b < 0x20 || b == 0x7F) {
                return false;
            }
            ++i;
        }
    }
    return vuxa::sjis::toUtf8(name).find("\xEF\xBF\xBD") == std::string::npos;
}

std::string blankControls(std::string s) {
    for (char& c : s) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return s;
}

std::string rtrim(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vuxa::fuzz::ScratchDir dir;
    dir.clear();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = dir.path() / vuxa::kScoreFileName;
    vuxa::fuzz::writeAll(file, input);

    vuxa::fuzz::Choices choose(data, size);
    vuxa::test::FakeToolkit tk;
    tk.clock = {static_cast<int>(1990 + choose.below(120)), static_cast<int>(1 + choose.below(12)),
                static_cast<int>(1 + choose.below(31)), static_cast<int>(choose.below(24)),
                static_cast<int>(choose.below(60))};
    vuxa::Game game(tk);
    const vuxa::MainForm& f = game.form();
    vuxa::Scores scores(game, tk, file);

    // The list: the header, then one row per line the table took, all of it readable text.
    scores.ShowScores();
    check(!tk.scoreRows.empty() && tk.scoreRows[0] == vuxa::msg::kScoreHeader, "list header");
    check(scores.count() >= 0 && scores.count() <= vuxa::kMaxScores, "at most ten rows");
    check(tk.scoreRows.size() == static_cast<std::size_t>(scores.count()) + 1, "one row a line");
    for (const std::string& row : tk.scoreRows) {
        check(vuxa::fuzz::validUtf8(row), "list rows are UTF-8");
    }
    std::vector<std::string> before;
    for (int r = 1; r <= scores.count(); ++r) {
        before.push_back(scores.line(r));
    }
    std::vector<int> beforeTimes;
    for (const std::string& line : before) {
        const std::optional<std::int16_t> time = vuxa::readScoreTime(line);
        check(time.has_value(), "the table takes only lines with a time");
        check(*time >= 0, "no time in the table is negative");
        beforeTimes.push_back(*time);
    }

    // A time near a stored one, at a boundary, or anywhere in range.
    int t;
    switch (choose.below(3)) {
        case 0:
            t = beforeTimes.empty() ? 0
                                    : beforeTimes[choose.below(beforeTimes.size())] - 1 +
                                          static_cast<int>(choose.below(3));
            break;
        case 1: {
            const int boundaries[] = {0, 1, 59, 60, 3599, 3600, 3601, kMaxTime};
            t = boundaries[choose.below(std::size(boundaries))];
            break;
        }
        default:
            t = static_cast<int>(choose.below(kMaxTime + 1));
    }
    t = std::clamp(t, 0, kMaxTime);

    const std::size_t pick = choose.below(kNames.size() + 1);
    // The last choice is a name taken from the file itself, whatever it decodes to.
    const std::string name =
        pick < kNames.size() ? kNames[pick] : vuxa::sjis::toUtf8(input.substr(0, choose.below(32)));
    tk.inputs = {name, choose.below(4) == 0 ? "" : "次の名前"};
    const std::deque<std::string> script = tk.inputs;

    scores.enterScore(static_cast<std::int16_t>(t));

    // The rank rule: behind every stored time not greater than the new one.
    std::size_t rank = 0;
    while (rank < beforeTimes.size() && beforeTimes[rank] <= t) {
        ++rank;
    }
    const bool enters = rank < beforeTimes.size() || beforeTimes.size() < vuxa::kMaxScores;
    check(enters == !tk.prompts.empty(), "a name is asked exactly when the time enters");

    // The answer of the last prompt decides: a name there was taken, an empty one cancelled.
    const std::size_t asked = tk.prompts.size();
    const std::string answer = asked >= 1 && asked <= script.size() ? script[asked - 1] : "";
    const bool saved = enters && !answer.empty();

    const std::string after = vuxa::fuzz::readAll(file);
    const std::vector<std::string> names = dir.names();
    check(names.size() == 1 && names[0] == vuxa::kScoreFileName, "no file left beside the table");
    if (!saved) {
        check(after == input, "the file is untouched unless a name is given");
        return 0;
    }
    check(f.LabelMsg.empty(), "the save succeeds in a writable directory");

    // Every line ends with CR LF, and the file reads back as the same table.
    check(after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0, "ends with CR LF");
    std::vector<std::string> lines = fileLines(after);
    for (std::string& line : lines) {
        check(!line.empty() && line.back() == '\r', "every line ends with CR LF");
        line.pop_back();
    }
    check(lines.size() <= static_cast<std::size_t>(vuxa::kMaxScores), "at most ten lines");
    check(lines.size() == std::min(before.size() + 1, std::size_t{10}), "one line more");

    vuxa::Scores reread(game, tk, file);
    check(reread.LoadScores(), "the saved file reads");
    check(reread.count() == static_cast<std::int16_t>(lines.size()), "every line reads back");
    for (std::size_t r = 0; r < lines.size(); ++r) {
        check(reread.line(r + 1) == lines[r], "lines read back unchanged");
        check(vuxa::readScoreTime(lines[r]).has_value(), "every line keeps its time at 21-25");
    }

    // The new line sits at its rank, the old lines keep their order, the tenth drops out.
    check(rank < lines.size(), "the new line is in the table");
    for (std::size_t r = 0; r < lines.size(); ++r) {
        if (r < rank) {
            check(lines[r] == before[r], "lines above the new one stay");
        } else if (r > rank) {
            check(lines[r] == before[r - 1], "lines below the new one move down one");
        }
    }
    const std::string& added = lines[rank];
    check(added.size() == 37, "the new line is 37 bytes");
    check(vuxa::readScoreTime(added) == t, "the new line keeps the time");
    check(added[20] == ' ', "the time has its sign place");
    check(added[25] == ' ' && added[32] == ' ', "blanks between the fields");
    check(isDigits(added.substr(26, 6)) && isDigits(added.substr(33, 4)), "date and time digits");
    check(wholeCharacters(added.substr(0, 20)), "the name field holds whole characters");

    // Nothing of the name is lost but what does not fit: it reads back as typed (controls as
    // blanks, look-alikes as stored on Windows), cut only when the whole would be too long.
    const std::string typed = vuxa::sjis::mapLookAlikes(blankControls(answer));
    const std::string stored = rtrim(vuxa::sjis::toUtf8(added.substr(0, 20)));
    check(rtrim(typed).compare(0, stored.size(), stored) == 0, "the stored name is what was typed");
    if (stored.size() < rtrim(typed).size()) {
        const std::optional<std::string> whole = vuxa::sjis::fromUtf8(typed);
        check(whole && whole->size() > 20, "a name is cut only when it does not fit");
    }
    return 0;
}
