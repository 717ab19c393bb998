#include <gtest/gtest.h>

#include "tests/records/file_faults.h"
#include "tests/support/files.h"
#include "tests/support/records_world.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;
using test::readAll;
using test::writeAll;

constexpr int kDate = 20270101;

class DailyTest : public ::testing::Test {
protected:
    fs::path file() const { return w.records.daily.file(); }
    void record(int seconds, int date = kDate) {
        w.records.daily.recordTime(date, static_cast<std::int16_t>(seconds));
    }
    std::string message() const { return w.f.LabelMsg.text(); }

    test::RecordsWorld w;
};

TEST_F(DailyTest, OnlyOurLinesAreRead) {
    const std::pair<const char*, std::optional<int>> rows[] = {
        {"20270101 95", 95},       {"20270101    7", 7},   {"20270101 0", 0},
        {"20270101 32767", 32767}, {"20270101 32768", {}}, {"2027010 95", {}},
        {"20270101", {}},          {"20270101 ", {}},      {"20270101 9x", {}},
        {"x0270101 5", {}},        {"20270101\t5", {}},    {"20270101 -5", {}},
    };
    for (const auto& [line, seconds] : rows) {
        SCOPED_TRACE(line);
        const std::optional<DailyLine> read = readDailyLine(line);
        ASSERT_EQ(read.has_value(), seconds.has_value());
        if (read) {
            EXPECT_EQ(read->date, kDate);
            EXPECT_EQ(read->seconds, *seconds);
        }
    }
    // Written in eight digits, any date reads back as itself.
    EXPECT_EQ(buildDailyLine(1261262, 49), "01261262 49");
    EXPECT_EQ(readDailyLine(buildDailyLine(1261262, 49))->date, 1261262);
}

// Each row: what the file holds, the time played, the message, what the file holds after.
TEST_F(DailyTest, ABetterTimeReplacesTheBestAWorseOneDoesNot) {
    struct Row {
        const char* what;
        std::optional<std::string> stored;
        int seconds;
        std::string message;
        std::string after;
        int best;
    };
    const std::string others = "20261231 50\r\nnot ours, kept\r\n";
    const std::vector<Row> rows{
        {"no file", std::nullopt, 95, "今日の問題：95 秒、最高記録です！", "20270101 95\r\n", 95},
        {"first of the date", others, 95, "今日の問題：95 秒、最高記録です！",
         others + "20270101 95\r\n", 95},
        {"worse", "20270101 90\r\n", 95, "今日の問題：95 秒（これまでの最高 90 秒）",
         "20270101 90\r\n", 90},
        {"a tie keeps the old", "20270101 90\r\n", 90, "今日の問題：90 秒（これまでの最高 90 秒）",
         "20270101 90\r\n", 90},
        {"better, in its place", "20261231 50\r\n20270101 90\r\nnot ours, kept\r\n", 80,
         "今日の問題：80 秒、最高記録です！", "20261231 50\r\n20270101 80\r\nnot ours, kept\r\n",
         80},
        {"two lines of the date: the best counts", "20270101 90\n20270101 70\n", 80,
         "今日の問題：80 秒（これまでの最高 70 秒）", "20270101 90\n20270101 70\n", 70},
        {"better than both: one line stays", "20270101 90\n19991231 1\n20270101 70\n", 60,
         "今日の問題：60 秒、最高記録です！", "20270101 60\r\n19991231 1\r\n", 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(file());
        if (row.stored) {
            writeAll(file(), *row.stored);
        }
        record(row.seconds);
        EXPECT_EQ(message(), row.message);
        EXPECT_EQ(readAll(file()), row.after);
        EXPECT_EQ(w.records.daily.best(kDate), row.best);
    }
}

TEST_F(DailyTest, FailedSaveKeepsTheOldFileAndSaysSo) {
    const std::string before = "20261231 50\r\n20270101 90\r\n";
    writeAll(file(), before);
    {
        test::FileSizeLimit limit(before.size() - 4);  // the disk fills up during the save
        record(10);
    }
    EXPECT_EQ(readAll(file()), before);
    EXPECT_EQ(message(), msg::kDailyNotSaved);
    EXPECT_EQ(test::entriesOf(w.dir.path()), std::vector<std::string>{kDailyFileName})
        << "no temporary file is left behind";
}

// A file that cannot be read whole is not a file without dates: rewriting it would lose them.
TEST_F(DailyTest, UnreadableFileIsReportedAndNeverReplaced) {
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        {"a directory in its place", [](const fs::path& p) { fs::create_directory(p); }},
        {"a read error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }},
        {"a line longer than ours can be",
         [](const fs::path& p) { writeAll(p, "20261231 5\r\n" + std::string(5000, 'x')); }},
        {"more lines than dates can fill",
         [](const fs::path& p) {
             std::string many;
             for (std::size_t i = 0; i <= DailyBest::kMaxLines; ++i) {
                 many += "19990101 5\r\n";
             }
             writeAll(p, many);
         }},
        {"more bytes than dates can fill, in few lines",
         [](const fs::path& p) {
             std::string big;
             while (big.size() <= DailyBest::kMaxBytes) {
                 big += std::string(DailyBest::kMaxLineBytes, 'x') + "\r\n";
             }
             writeAll(p, big);
         }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(file());
        plant(file());
        const fs::file_type type = fs::symlink_status(file()).type();
        const auto size = type == fs::file_type::regular ? fs::file_size(file()) : 0;
        record(10);
        EXPECT_EQ(message(), msg::kDailyNotRead);
        EXPECT_EQ(fs::symlink_status(file()).type(), type);
        if (type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(file()), size);
        }
        EXPECT_EQ(test::entriesOf(w.dir.path()), std::vector<std::string>{kDailyFileName});
        EXPECT_EQ(w.records.daily.best(kDate), std::nullopt);
    }
}

// A file at the bound is read and saved; a save that would take it past the bound is refused, so
// that the next game can still read it.
TEST_F(DailyTest, FileAtItsBoundIsKeptThere) {
    std::string full = "20270101 90\r\n";
    const std::string filler = std::string(1000, 'x') + "\r\n";
    while (full.size() + filler.size() <= DailyBest::kMaxBytes) {
        full += filler;
    }
    full += std::string(DailyBest::kMaxBytes - full.size() - 2, 'y') + "\r\n";
    ASSERT_EQ(full.size(), DailyBest::kMaxBytes);
    writeAll(file(), full);

    record(80);  // the same length: the file stays at the bound
    EXPECT_EQ(message(), "今日の問題：80 秒、最高記録です！");
    std::string after = full;
    after.replace(0, 11, "20270101 80");
    EXPECT_EQ(readAll(file()), after);

    record(7, 20270102);  // a new date's line would pass it
    EXPECT_EQ(message(), msg::kDailyNotSaved);
    EXPECT_EQ(readAll(file()), after);
}

TEST_F(DailyTest, LinkedFileKeepsItsLink) {
    fs::create_directory(w.dir.path() / "data");
    const fs::path real = w.dir.path() / "data" / "real.log";
    writeAll(real, "20270101 90\r\n");
    fs::create_symlink("data/real.log", file());
    record(30);
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(readAll(real), "20270101 30\r\n");
}

// A finished puzzle: the completion box, no name prompt and no score line, the tiling in the
// register, and for a date's puzzle its best time.
class PuzzleEndTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }

    void play(int date, int seconds, bool hinted = false) {
        const PuzzleSetup setup = test::puzzleOf(w.tables, test::kExample, {0, 3, 6, 2, 4}, date);
        w.tk.answers.push_back(Answer::Yes);
        ASSERT_TRUE(w.game.startPuzzle(setup));
        if (hinted) {
            w.game.giveHint(w.g.CurPiece, w.g.CurPos, w.g.CurDir);
        }
        for (int s = 0; s < seconds; ++s) {
            w.game.Counter_Timer();
        }
        test::fixTheRest(w.game, test::kExample, setup);
        ASSERT_EQ(w.g.InGame, 0);
    }
    fs::path dataFile(const char* name) const { return w.dir.path() / name; }

    test::RecordsWorld w;
};

TEST_F(PuzzleEndTest, RegisteredNotScoredAndTheBestKept) {
    play(kDate, 12);
    EXPECT_TRUE(w.tk.prompts.empty()) << "no name is asked for";
    EXPECT_EQ(readAll(dataFile(kScoreFileName)), "");
    EXPECT_EQ(readAll(dataFile(kRegisterFileName)),
              "P-112 101 -37-194  30 250-160 300  83  50 222 261\r\n");
    EXPECT_EQ(readAll(dataFile(kDailyFileName)), "20270101 12\r\n");
    EXPECT_EQ(w.f.LabelMsg.text(), "今日の問題：12 秒、最高記録です！");
    const std::vector<std::string> boxes{w.tk.boxes.at(0).text, w.tk.boxes.at(1).text};
    EXPECT_EQ(boxes, (std::vector<std::string>{msg::kCompleted, msg::kNewPattern}));
    EXPECT_EQ(w.tk.registerChanges, 1);

    play(kDate, 20);
    EXPECT_EQ(w.f.LabelMsg.text(), "今日の問題：20 秒（これまでの最高 12 秒）");
    EXPECT_EQ(readAll(dataFile(kDailyFileName)), "20270101 12\r\n");
    EXPECT_EQ(w.tk.registerChanges, 1) << "a known tiling is not registered twice";
    play(kDate, 7);
    EXPECT_EQ(readAll(dataFile(kDailyFileName)), "20270101 7\r\n");
    EXPECT_EQ(readAll(dataFile(kScoreFileName)), "");
}

TEST_F(PuzzleEndTest, LevelAndHintedPuzzlesKeepNoTime) {
    play(0, 12);
    EXPECT_FALSE(fs::exists(dataFile(kDailyFileName)));
    EXPECT_EQ(readAll(dataFile(kScoreFileName)), "");
    EXPECT_EQ(w.f.LabelMsg.text(), "");

    play(kDate, 12, true);
    EXPECT_FALSE(fs::exists(dataFile(kDailyFileName)));
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kHintedPuzzleNotKept);
}

}  // namespace
}  // namespace vuxa
