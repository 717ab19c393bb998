#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/files.h"
#include "tests/support/records_world.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;

constexpr int kDate = 20270101;

// A score line of the fake toolkit's clock.
std::string score(const char* name, int seconds) {
    return buildScoreLine(name, static_cast<std::int16_t>(seconds), test::FakeToolkit{}.now());
}

// The lines of a table of scores, each ended CR LF or by `end`.
std::string scores(int from, int to, const char* end = "\r\n") {
    std::string out;
    for (int t = from; t <= to; ++t) {
        out += score(("n" + std::to_string(t)).c_str(), t) + end;
    }
    return out;
}

// Every byte each data file holds after one save, from files as other programs, older copies or
// a damaged disk may leave them. VUXA.log is a table: its first ten readable score lines, the
// rest dropped. DAILY.log keeps every line that is not the date's best as it stood.
TEST(SavedBytesTest, EachFileKeepsItsOwnLines) {
    struct Row {
        const char* what;
        const char* file;
        std::optional<std::string> before;  // none: no file
        int seconds;                        // a score named "new", or the date's time
        std::string after;
    };
    const std::string nul("a\0b", 3);
    const std::string longLine = score("a", 20) + std::string(5000, 'x');
    const Row rows[] = {
        {"no score file", kScoreFileName, std::nullopt, 10, score("new", 10) + "\r\n"},
        {"LF endings and no final break", kScoreFileName, score("a", 20) + "\n" + score("b", 40),
         30, score("a", 20) + "\r\n" + score("new", 30) + "\r\n" + score("b", 40) + "\r\n"},
        {"lines without a time are dropped", kScoreFileName,
         "short\r\n" + score("a", 20) + "\r\n\r\n12345678901234567890 12a3\r\n" + score("b", 40),
         30, score("a", 20) + "\r\n" + score("new", 30) + "\r\n" + score("b", 40) + "\r\n"},
        {"ten readable lines are the table", kScoreFileName,
         scores(1, 9) + "junk\n" + scores(10, 12), 0, score("new", 0) + "\r\n" + scores(1, 9)},
        {"a CR inside a line and foreign bytes stay", kScoreFileName,
         score("a", 20) + "\r\r\n" + score("\xFF\x80", 40) + nul + "\r\n", 30,
         score("a", 20) + "\r\r\n" + score("new", 30) + "\r\n" + score("\xFF\x80", 40) + nul +
             "\r\n"},
        {"a line is cut at the reader's cap", kScoreFileName, longLine + "\r\n", 30,
         longLine.substr(0, 4096) + "\r\n" + score("new", 30) + "\r\n"},
        {"not among the ten: the file stays as it was", kScoreFileName, scores(1, 11, "\n") + "x",
         50, scores(1, 11, "\n") + "x"},

        {"no daily file", kDailyFileName, std::nullopt, 95, "20270101 95\r\n"},
        {"LF endings and no final break", kDailyFileName, "20261231 50\nnot ours", 95,
         "20261231 50\r\nnot ours\r\n20270101 95\r\n"},
        {"empty lines, a CR inside a line and NUL bytes stay", kDailyFileName,
         "\n\r\nx\r\r\n" + nul + "\n", 95, "\r\n\r\nx\r\r\n" + nul + "\r\n20270101 95\r\n"},
        {"lines like ours that are not ours stay", kDailyFileName,
         "20270101 9x\n2027010 95\n20270101\t5\n20270101 -5\n", 95,
         "20270101 9x\r\n2027010 95\r\n20270101\t5\r\n20270101 -5\r\n20270101 95\r\n"},
        {"the date's lines become one, at the first", kDailyFileName,
         "20270101 90\n20261231 1\n20270101   70\n", 60, "20270101 60\r\n20261231 1\r\n"},
        {"not better: the file stays as it was", kDailyFileName, "x\n20270101  90\ny", 95,
         "x\n20270101  90\ny"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.file) + ": " + row.what);
        test::RecordsWorld w;
        const fs::path file = w.dir.path() / row.file;
        if (row.before) {
            test::writeAll(file, *row.before);
        }
        if (row.file == std::string(kScoreFileName)) {
            w.tk.inputs.push_back("new");
            w.records.scores.enterScore(static_cast<std::int16_t>(row.seconds));
        } else {
            w.records.daily.recordTime(kDate, static_cast<std::int16_t>(row.seconds));
        }
        EXPECT_EQ(test::readAll(file), row.after);
    }
}

}  // namespace
}  // namespace vuxa
