#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "records/sjis.h"
#include "tests/records/file_faults.h"
#include "tests/support/files.h"
#include "tests/support/records_world.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;
using test::readAll;
using test::writeAll;

class ScoresTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return w.records.scores.file(); }

    // A table of stored times, names "n1", "n2", ...
    void store(const std::vector<int>& times) {
        std::string content;
        for (std::size_t i = 0; i < times.size(); ++i) {
            content += buildScoreLine("n" + std::to_string(i + 1),
                                      static_cast<std::int16_t>(times[i]), w.tk.clock) +
                       "\r\n";
        }
        writeAll(file(), content);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        const std::string all = readAll(file());
        std::size_t start = 0;
        while (start < all.size()) {
            const std::size_t end = all.find("\r\n", start);
            out.push_back(all.substr(start, end - start));
            start = end + 2;
        }
        return out;
    }

    void enter(int seconds, const std::string& name) {
        w.tk.inputs.push_back(name);
        w.records.scores.enterScore(static_cast<std::int16_t>(seconds));
    }

    test::RecordsWorld w;
};

struct RankCase {
    const char* name;
    std::vector<int> stored;
    int time;
    int rank;  // 0: does not enter
    const char* message;
    std::size_t linesAfter;
};

TEST_F(ScoresTest, RankRules) {
    const RankCase cases[] = {
        {"empty table", {}, 100, 1, msg::kNewRecord, 1},
        {"nine lower", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 50, 10, msg::kScoreEntered, 10},
        {"equal to the tenth", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 0, "", 10},
        {"between ninth and tenth", {1, 2, 3, 4, 5, 6, 7, 8, 9, 20}, 9, 10, msg::kScoreEntered, 10},
        {"equal to the best goes behind", {30, 40}, 30, 2, msg::kScoreEntered, 3},
        {"new best", {30, 40}, 29, 1, msg::kNewRecord, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.stored);
        w.game.setMessage("");
        w.tk.prompts.clear();
        const std::string before = readAll(file());
        enter(c.time, "new");
        if (c.rank == 0) {
            EXPECT_TRUE(w.tk.prompts.empty());
            EXPECT_EQ(readAll(file()), before);
            continue;
        }
        ASSERT_EQ(w.tk.prompts.size(), 1u);
        EXPECT_EQ(w.tk.prompts[0].prompt, msg::kNamePrompt);
        EXPECT_EQ(w.tk.prompts[0].title, msg::kNameTitle);
        EXPECT_EQ(w.tk.prompts[0].defaultText, "");
        EXPECT_EQ(w.tk.prompts[0].maxBytes, std::size_t{kNameBytes}) << "the name field's bytes";
        const auto after = lines();
        ASSERT_EQ(after.size(), c.linesAfter);
        EXPECT_EQ(after[c.rank - 1].substr(0, 3), "new");
        EXPECT_EQ(w.f.LabelMsg.text(), "") << "cleared once recorded";
    }
}

// The name box stays open while another copy of the game saves its own score: the save puts the
// line in at its rank in the table as the file holds it then, whatever rank was told.
TEST_F(ScoresTest, SaveTakesTheTableAsItIsThen) {
    struct Case {
        const char* name;
        std::vector<int> meanwhile;  // the other copy's table; none: a directory in its place
        int time;
        const char* told;
        std::vector<int> after;  // the new line among them at the first equal time
        const char* message;
    };
    const std::vector<int> tenBetter{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Case cases[] = {
        {"another line came in", {20, 30}, 35, msg::kScoreEntered, {20, 30, 35}, ""},
        {"a new best no longer", {10, 30}, 20, msg::kNewRecord, {10, 20, 30}, ""},
        {"ten better times came in", tenBetter, 20, msg::kNewRecord, tenBetter, ""},
        {"the file became unreadable", {}, 20, msg::kNewRecord, {}, msg::kScoreNotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file());
        store({30});
        std::string told;
        w.tk.onInput = [&](const test::FakeToolkit::Prompt&) {
            told = w.f.LabelMsg.text();
            if (c.meanwhile.empty()) {
                fs::remove(file());
                fs::create_directory(file());
            } else {
                store(c.meanwhile);
            }
        };
        enter(c.time, "new");
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(w.f.LabelMsg.text(), c.message);
        if (c.meanwhile.empty()) {
            EXPECT_TRUE(fs::is_directory(file()));
            continue;
        }
        std::vector<int> times;
        int newAt = -1;
        for (const std::string& line : lines()) {
            if (line.substr(0, 3) == "new") {
                newAt = static_cast<int>(times.size());
            }
            times.push_back(*readScoreTime(line));
        }
        EXPECT_EQ(times, c.after);
        const auto place = std::find(c.after.begin(), c.after.end(), c.time);
        EXPECT_EQ(newAt, place == c.after.end() ? -1 : place - c.after.begin());
    }
}

TEST_F(ScoresTest, MessageBeforeThePromptAndCancelRecordsNothing) {
    store({30});
    std::string messageAtPrompt;
    w.tk.inputs.push_back("");
    w.records.scores.enterScore(10);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNewRecord) << "the message stays after a cancel";
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(ScoresTest, LinesAreShiftJisBytesCheckedByteForByte) {
    w.tk.clock = {2001, 3, 5, 14, 25};
    enter(75, "山田太郎");
    w.tk.clock = {2026, 12, 20, 21, 5};
    enter(3600, "ABあいう");
    w.tk.clock = {2026, 1, 2, 0, 9};
    enter(0, "ＡＢＣＤＥＦＧＨＩＪ");  // exactly 20 bytes: no blanks
    const std::string expected =
        std::string(
            "\x82\x60\x82\x61\x82\x62\x82\x63\x82\x64\x82\x65\x82\x66\x82\x67\x82\x68\x82\x69") +
        "    0 260102 0009\r\n" + "\x8E\x52\x93\x63\x91\xBE\x98\x59" + std::string(12, ' ') +
        "   75 010305 1425\r\n" + "AB\x82\xA0\x82\xA2\x82\xA4" + std::string(12, ' ') +
        " 3600 261220 2105\r\n";
    EXPECT_EQ(readAll(file()), expected);
    for (const auto& line : lines()) {
        EXPECT_EQ(line.size(), 37u);
    }

    w.records.scores.ShowScores();
    ASSERT_EQ(w.tk.scoreRows.size(), 4u);
    EXPECT_EQ(w.tk.scoreRows[0], msg::kScoreHeader);
    EXPECT_EQ(w.tk.scoreRows[2], "  2  山田太郎" + std::string(12, ' ') + "   75 010305 1425");
    EXPECT_EQ(w.tk.shown.back(), Window::Sucor);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kTopTen);
    EXPECT_EQ(sjis::fromUtf8(w.tk.scoreRows[0])->size(), 42u);
}

TEST_F(ScoresTest, NamesThatDoNotFitAreMadeToFit) {
    struct Case {
        const char* typed;
        std::string stored;  // the name's bytes
    };
    const Case cases[] = {
        {"あいうえおかきくけこさ",
         "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF\x82\xB1"},
        {"aあいうえおかきくけこ",
         "a\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF "},
        {"〜", "\x81\x60"},  // the wave dash is stored as Windows stores it
        {"a\tb\nc", "a b c"},
        {"\"x, y\"", "\"x, y\""},
        {" lead", " lead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        writeAll(file(), "");
        enter(10, c.typed);
        const auto stored = lines();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].substr(0, c.stored.size()), c.stored);
        EXPECT_EQ(stored[0].substr(20, 5), "   10") << "the time keeps bytes 21 to 25";
        EXPECT_EQ(readScoreTime(stored[0]), 10);
    }
}

TEST_F(ScoresTest, UnstorableCharacterAsksAgain) {
    w.tk.inputs = {"한글太郎", "太郎"};
    w.records.scores.enterScore(10);
    ASSERT_EQ(w.tk.prompts.size(), 2u);
    EXPECT_EQ(w.tk.prompts[1].defaultText, "太郎");
    ASSERT_EQ(w.tk.boxes.size(), 1u);
    EXPECT_EQ(w.tk.boxes[0].text, msg::kNameUnmappable);
    EXPECT_EQ(lines().at(0).substr(0, 4), "\x91\xBE\x98\x59");
}

// Characters that take no room on screen still have no code in the file: the player is told
// and asked again with them removed, as for any other such character.
TEST_F(ScoresTest, InvisibleCharactersAreNotDroppedSilently) {
    struct Case {
        const char* name;
        std::string typed;
        std::string askedAgainWith;
    };
    const Case cases[] = {
        {"zero width space", "太\u200B郎", "太郎"},
        {"byte order mark and soft hyphen", "\uFEFF太\u00AD郎", "太郎"},
        {"variation selector", "葛\U000E0100", "葛"},
        {"nothing else", "\u200B\uFEFF\uFE0F\uFFF0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(file(), "");
        w.tk.prompts.clear();
        w.tk.boxes.clear();
        w.tk.inputs = {c.typed, ""};
        w.records.scores.enterScore(10);
        ASSERT_EQ(w.tk.boxes.size(), 1u);
        EXPECT_EQ(w.tk.boxes[0].text, msg::kNameUnmappable);
        ASSERT_EQ(w.tk.prompts.size(), 2u);
        EXPECT_EQ(w.tk.prompts[1].defaultText, c.askedAgainWith);
        EXPECT_EQ(readAll(file()), "") << "nothing stored until a name is given";
    }
}

TEST_F(ScoresTest, FilesWeDidNotWrite) {
    std::string content;
    for (int i = 0; i < 12; ++i) {
        content += buildScoreLine("x", static_cast<std::int16_t>(100 + i), w.tk.clock) + "\r\n";
    }
    const std::string foreign =
        "short\r\n"                                  // no time field: skipped
        "12345678901234567890  7\r\n"                // short but with a time: read
        "12345678901234567890 12a3 010101 0101\r\n"  // not a number: skipped
        "1234567890123456789099999 010101 0101\r\n"  // does not fit 16 bits: skipped
        "12345678901234567890-9999 010101 0101\r\n"  // no time is negative: skipped
        "12345678901234567890   -1 010101 0101\r\n"  // nor this
        "\xFF\xFE\x80"
        "bad bytes          \r\n";  // a time of blanks reads 0 as ever
    writeAll(file(), foreign + content + "no final break");
    Scores& s = w.records.scores;
    ASSERT_TRUE(s.LoadScores());
    EXPECT_EQ(s.count(), 10) << "at most ten lines are taken";
    EXPECT_EQ(s.time(1), 7);
    EXPECT_EQ(s.time(2), 0);
    EXPECT_EQ(s.line(2),
              "\xFF\xFE\x80"
              "bad bytes          ");
    EXPECT_EQ(s.time(3), 100);

    s.ShowScores();
    EXPECT_EQ(w.tk.scoreRows.size(), 11u);
    EXPECT_NE(w.tk.scoreRows[2].find("\xEF\xBF\xBD"), std::string::npos) << "shown as U+FFFD";

    // A new entry rewrites ten lines and keeps foreign bytes as they were.
    enter(1, "a");
    const auto after = lines();
    ASSERT_EQ(after.size(), 10u);
    for (const std::string& line : after) {
        EXPECT_GE(readScoreTime(line).value_or(-1), 0) << line;
    }
    EXPECT_EQ(after[2],
              "\xFF\xFE\x80"
              "bad bytes          ");
}

TEST_F(ScoresTest, HugeFileIsReadWithinBounds) {
    std::string big(8 * 1024 * 1024, 'x');
    big += "\r\n";
    writeAll(file(), big + buildScoreLine("y", 5, w.tk.clock) + "\r\n");
    ASSERT_TRUE(w.records.scores.LoadScores());
    EXPECT_EQ(w.records.scores.count(), 1) << "the giant line has no time and is passed over";
    EXPECT_EQ(w.records.scores.time(1), 5);
}

TEST_F(ScoresTest, FailedSaveKeepsTheOldFileAndSaysSo) {
    store({30, 40});
    const std::string before = readAll(file());
    {
        test::FileSizeLimit limit(before.size() + 10);  // the disk fills up during the save
        enter(10, "new");
    }
    EXPECT_EQ(readAll(file()), before);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kScoreNotSaved);
    EXPECT_EQ(test::entriesOf(w.dir.path()), std::vector<std::string>{kScoreFileName})
        << "no temporary file is left behind";
}

// A file-size limit fails the save as a full disk does; it does not end the game. The save runs
// in a child process that starts with the signal as any new process has it.
TEST_F(ScoresTest, FileSizeLimitFailsTheSaveWithoutEndingTheGame) {
    store({30, 40});
    const std::string before = readAll(file());
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            ignoreFileSizeSignal();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            enter(10, "new");
            std::_Exit(w.f.LabelMsg.text() == msg::kScoreNotSaved ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readAll(file()), before);
    EXPECT_EQ(test::entriesOf(w.dir.path()), std::vector<std::string>{kScoreFileName})
        << "no temporary file is left behind";
}

// A file that cannot be read is not an empty table: saving one line over it would lose the
// ten it holds.
TEST_F(ScoresTest, UnreadableFileIsReportedAndNeverReplaced) {
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        {"a directory in its place", [](const fs::path& p) { fs::create_directory(p); }},
        {"a read error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(file());
        plant(file());
        const fs::file_type type = fs::symlink_status(file()).type();
        w.tk.prompts.clear();
        enter(10, "new");
        EXPECT_TRUE(w.tk.prompts.empty()) << "no name is asked for a score that cannot be kept";
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kScoreNotRead);
        EXPECT_EQ(fs::symlink_status(file()).type(), type);
        EXPECT_EQ(test::entriesOf(w.dir.path()), std::vector<std::string>{kScoreFileName});

        w.records.scores.ShowScores();
        EXPECT_EQ(w.tk.scoreRows, std::vector<std::string>{msg::kScoreHeader});
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kScoreNotRead);
    }
}

// A score file kept elsewhere through a link goes on receiving the scores.
TEST_F(ScoresTest, LinkedFileKeepsItsLink) {
    fs::create_directory(w.dir.path() / "data");
    const fs::path real = w.dir.path() / "data" / "real.log";
    writeAll(real, buildScoreLine("old", 30, w.tk.clock) + "\r\n");
    fs::create_symlink("data/real.log", file());
    enter(10, "new");
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    EXPECT_TRUE(fs::is_symlink(file()));
    const auto stored = lines();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].substr(0, 3), "new");
    EXPECT_EQ(stored[1].substr(0, 3), "old");
}

// A save that may not write where the name leads says so and writes nothing: a link to
// nowhere creates no file at its target, a link to another user's file (as root, say to
// /etc/passwd) leaves that file as it was, and a file made read only stays as it is.
TEST_F(ScoresTest, SaveThatMayNotWriteSaysSoAndWritesNothing) {
    const fs::path data = w.dir.path() / "data";
    const std::pair<const char*, void (*)(const fs::path& file, const fs::path& data)> cases[] = {
        {"a link to nowhere",
         [](const fs::path& file, const fs::path& data) {
             fs::create_symlink(data / "new.log", file);
         }},
        {"a read-only file",
         [](const fs::path& file, const fs::path&) {
             writeAll(file, buildScoreLine("old", 30, {}) + "\r\n");
             fs::permissions(
                 file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
        {"a link to another user's file",
         [](const fs::path& file, const fs::path& data) {
             writeAll(data / "theirs", "root:x:0:0:root:/root:/bin/bash\n");
             ASSERT_EQ(::chown((data / "theirs").c_str(), 65534, 65534), 0);
             fs::create_symlink(data / "theirs", file);
         }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        if (std::string_view(name) == "a link to another user's file" && ::geteuid() != 0) {
            std::cout << "skipped, needs root to give a file away: " << name << "\n";
            continue;
        }
        fs::remove_all(file());
        fs::remove_all(data);
        fs::create_directory(data);
        plant(file(), data);
        const auto before = test::treeOf(w.dir.path());
        enter(10, "new");
        EXPECT_EQ(w.f.LabelMsg.text(), msg::kScoreNotSaved);
        EXPECT_EQ(test::treeOf(w.dir.path()), before);
    }
}

TEST_F(ScoresTest, EnsureFileCreatesOnlyWhatIsMissing) {
    EXPECT_FALSE(std::filesystem::exists(file()));
    w.records.scores.ShowScores();
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_EQ(w.tk.scoreRows, std::vector<std::string>{msg::kScoreHeader});
    writeAll(file(), "keep");
    EnsureFile(file());
    EXPECT_EQ(readAll(file()), "keep");
    EnsureFile(w.dir.path() / "missing-dir" / "x.log");  // ignored, no throw
}

}  // namespace
}  // namespace vuxa
