// HISTORY.log: the line of a game, the lines that are not ours, the bound, and the care a save
// takes of the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/history.h"
#include "tests/records/file_faults.h"
#include "tests/support/files.h"
#include "tests/support/records_world.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;
using test::readAll;
using test::writeAll;

HistoryLine game(int seconds, HistoryEnd end = HistoryEnd::Completed, std::string board = "6x10") {
    HistoryLine line;
    line.start = {2027, 1, 3, 9, 5};
    line.board = std::move(board);
    line.kind = HistoryKind::Normal;
    line.seconds = seconds;
    line.hints = 1;
    line.undos = 2;
    line.end = end;
    return line;
}

TEST(HistoryLineTest, EveryKindAndEndReadsBackAsWritten) {
    EXPECT_EQ(buildHistoryLine(game(83)), "2027-01-03T09:05 6x10 normal 83 1 2 completed");
    const std::pair<HistoryKind, const char*> kinds[] = {
        {HistoryKind::Normal, "normal"}, {HistoryKind::Practice, "practice"},
        {HistoryKind::Daily, "daily"},   {HistoryKind::Level, "level"},
        {HistoryKind::Shared, "shared"},
    };
    const std::pair<HistoryEnd, const char*> ends[] = {
        {HistoryEnd::Completed, "completed"}, {HistoryEnd::NewStart, "new-start"},
        {HistoryEnd::Viewer, "viewer"},       {HistoryEnd::BoardChoice, "board"},
        {HistoryEnd::EndCommand, "end"},
    };
    for (const auto& [kind, kindToken] : kinds) {
        for (const auto& [end, endToken] : ends) {
            HistoryLine line = game(9999, end, "Q7b2k9");  // a board's code
            line.kind = kind;
            line.start = {2028, 2, 29, 23, 59};
            const std::string text = buildHistoryLine(line);
            EXPECT_EQ(text, std::string("2028-02-29T23:59 Q7b2k9 ") + kindToken + " 9999 1 2 " +
                                endToken);
            EXPECT_EQ(readHistoryLine(text), line) << text;
        }
    }
    HistoryLine many = game(kMaxHistoryCount + 5);
    many.undos = -3;
    EXPECT_EQ(buildHistoryLine(many), "2027-01-03T09:05 6x10 normal 999999 1 0 completed");
}

TEST(HistoryLineTest, LinesThatAreNotOursAreRefused) {
    const std::string bad[] = {
        "",
        "2027-01-03T09:05 6x10 normal 83 1 2",              // a field short
        "2027-01-03T09:05 6x10 normal 83 1 2 completed x",  // a field more
        "2027-01-03T09:05  6x10 normal 83 1 2 completed",   // two blanks
        "2027-01-03T09:05 6x10 normal 83 1 2 completed ",   // a blank at the end
        "2027-01-03T09:05 6x10 normal 83 1 2 completed\t",  // a tab
        "2027-01-03 09:05 6x10 normal 83 1 2 completed",    // the date and time apart
        "2027-1-03T09:05 6x10 normal 83 1 2 completed",     // a short month
        "2027-13-03T09:05 6x10 normal 83 1 2 completed",    // no such month
        "2027-02-29T09:05 6x10 normal 83 1 2 completed",    // no leap year
        "2027-04-31T09:05 6x10 normal 83 1 2 completed",    // no such day
        "2027-01-03T24:00 6x10 normal 83 1 2 completed",    // no such hour
        "2027-01-03T09:60 6x10 normal 83 1 2 completed",    // no such minute
        "0999-01-03T09:05 6x10 normal 83 1 2 completed",    // a year of three digits
        "2027-01-03T09:05 6-10 normal 83 1 2 completed",    // a board of other characters
        "2027-01-03T09:05 6×10 normal 83 1 2 completed",    // the menu's caption
        "2027-01-03T09:05 " + std::string(97, 'b') + " normal 83 1 2 completed",  // too long
        "2027-01-03T09:05 6x10 Normal 83 1 2 completed",                          // a kind not ours
        "2027-01-03T09:05 6x10 normal -83 1 2 completed",                         // a negative time
        "2027-01-03T09:05 6x10 normal 083 1 2 completed",                         // a leading zero
        "2027-01-03T09:05 6x10 normal 1000000 1 2 completed",  // past the count's bound
        "2027-01-03T09:05 6x10 normal 83 1 2x completed",      // not a number
        "2027-01-03T09:05 6x10 normal 83 1 2 complete",        // an end not ours
        "VUXA.log line                 83 270103 0905",        // another file's line
    };
    for (const std::string& line : bad) {
        EXPECT_EQ(readHistoryLine(line), std::nullopt) << line;
    }
    // The longest board token is taken.
    EXPECT_TRUE(
        readHistoryLine("2027-01-03T09:05 " + std::string(96, 'b') + " normal 83 1 2 completed"));
}

class HistoryFileTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }
    fs::path file() const { return w.dir.path() / kHistoryFileName; }
    std::string message() const { return w.f.LabelMsg.text(); }

    test::RecordsWorld w;
};

// A line that is not ours is passed over by the read and kept by the save.
TEST_F(HistoryFileTest, LinesNotOursAreKeptAndSkipped) {
    const std::string before =
        "2027-01-02T08:00 6x10 normal 70 0 0 completed\r\n"
        "a note of the player's\r\n"
        "2027-01-02T08:00 6x10 normal 70 0 0 completed trailing\r\n"
        "2027-01-02T09:00 5x12 daily 40 0 1 new-start\n"
        "without a line break";
    writeAll(file(), before);
    EXPECT_EQ(w.records.history.append(game(83)), GameHistory::Saved::Appended);
    EXPECT_EQ(readAll(file()), before + "\r\n2027-01-03T09:05 6x10 normal 83 1 2 completed\r\n");
    const HistoryRead read = w.records.history.read();
    EXPECT_TRUE(read.whole);
    EXPECT_EQ(read.skipped, 3u);
    ASSERT_EQ(read.games.size(), 3u);
    EXPECT_EQ(read.games[0].seconds, 70);
    EXPECT_EQ(read.games[1].board, "5x12");
    EXPECT_EQ(read.games[1].kind, HistoryKind::Daily);
    EXPECT_EQ(read.games[2], game(83));
}

// Past its bound the file is rewritten without its oldest lines, down to the part kept; every
// line kept stays whole and in order, ours or not, and the newest is the game just ended.
TEST_F(HistoryFileTest, TheOldestLinesGoPastTheBound) {
    constexpr std::uintmax_t kMax = 1000;
    constexpr std::uintmax_t kKeep = 600;
    GameHistory history(w.game, w.tk, file(), kMax, kKeep);
    writeAll(file(), "a note of the player's\r\n");
    std::vector<std::string> written{"a note of the player's"};
    int trims = 0;
    for (int n = 1; n <= 100; ++n) {
        const GameHistory::Saved saved = history.append(game(n));
        ASSERT_NE(saved, GameHistory::Saved::NotWritten);
        ASSERT_NE(saved, GameHistory::Saved::NotRead);
        trims += saved == GameHistory::Saved::Trimmed;
        written.push_back(buildHistoryLine(game(n)));
        const std::string text = readAll(file());
        ASSERT_LE(text.size(), kMax);
        // What the file holds is the newest of what was written, none cut.
        std::string tail;
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            const std::string longer = *it + "\r\n" + tail;
            if (text.size() < longer.size()) {
                break;
            }
            tail = longer;
        }
        ASSERT_EQ(text, tail) << "after game " << n;
    }
    EXPECT_GE(trims, 5);
    EXPECT_LE(trims, 12) << "a trim leaves room for many appends";
    EXPECT_EQ(history.read().games.back().seconds, 100);
    EXPECT_EQ(test::entriesOf(w.dir.path()), std::vector<std::string>{kHistoryFileName});
}

// A save that fails leaves the file as it was and says so; the trim's rewrite too.
TEST_F(HistoryFileTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    for (const bool trimming : {false, true}) {
        SCOPED_TRACE(trimming ? "trim" : "append");
        std::string before;
        for (int n = 0; n < 20; ++n) {
            before += buildHistoryLine(game(n)) + "\r\n";
        }
        writeAll(file(), before);
        GameHistory history(w.game, w.tk, file(), trimming ? before.size() : 100000, 500);
        w.game.setMessage("");
        {
            test::FileSizeLimit limit(trimming ? 100 : before.size() + 10);
            EXPECT_EQ(history.append(game(83)), GameHistory::Saved::NotWritten);
        }
        EXPECT_EQ(readAll(file()), before);
        EXPECT_EQ(message(), msg::kHistoryNotSaved);
        EXPECT_EQ(test::entriesOf(w.dir.path()), std::vector<std::string>{kHistoryFileName});
    }
}

// Something at the name that is no file of ours to write: nothing is written or created, the
// read blocks on nothing, and the player is told.
TEST_F(HistoryFileTest, WhatIsNoFileOfOursIsLeftAlone) {
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to a missing file", [](const fs::path& p) { fs::create_symlink("gone.log", p); }},
        {"a read-only file",
         [](const fs::path& p) {
             writeAll(p, "2027-01-02T08:00 6x10 normal 70 0 0 completed\r\n");
             fs::permissions(p, fs::perms::owner_read);
         }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(file());
        plant(file());
        const auto before = test::treeOf(w.dir.path());
        w.game.setMessage("");
        const GameHistory::Saved saved = w.records.history.append(game(83));
        EXPECT_TRUE(saved == GameHistory::Saved::NotRead ||
                    saved == GameHistory::Saved::NotWritten);
        EXPECT_EQ(message(), msg::kHistoryNotSaved);
        EXPECT_EQ(test::treeOf(w.dir.path()), before);
        std::error_code ignored;
        fs::permissions(file(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

TEST_F(HistoryFileTest, ALinkOfThePlayersKeepsItsLink) {
    fs::create_directory(w.dir.path() / "data");
    const fs::path real = w.dir.path() / "data" / "games.log";
    writeAll(real, "");
    fs::create_symlink("data/games.log", file());
    w.records.history.append(game(83));
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(readAll(real), buildHistoryLine(game(83)) + "\r\n");
}

// A file of ours not read whole is not trimmed: the lines past a read error would be lost.
TEST_F(HistoryFileTest, AFileTooLargeToReadIsNotRewritten) {
    GameHistory history(w.game, w.tk, file(), 1000, 600);
    std::string big;
    while (big.size() <= GameHistory::kMaxReadBytes) {
        big += std::string(4000, 'x') + "\r\n";
    }
    writeAll(file(), big);
    EXPECT_EQ(history.append(game(83)), GameHistory::Saved::NotRead);
    EXPECT_EQ(fs::file_size(file()), big.size());
    EXPECT_FALSE(history.read().whole);
}

}  // namespace
}  // namespace vuxa
