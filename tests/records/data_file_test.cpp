#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "records/data_file.h"
#include "tests/records/file_faults.h"
#include "tests/support/files.h"
#include "tests/support/fixture.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;
using test::entriesOf;
using test::readAll;
using test::writeAll;

class DataFileTest : public ::testing::Test {
protected:
    fs::path at(const std::string& name) const { return dir.path() / name; }

    test::TempDir dir;
};

// Whatever lies at the name a temporary file might take is left alone: the save makes a file
// of its own.
TEST_F(DataFileTest, TemporaryFileIsCreatedNewNotOpenedByName) {
    struct Case {
        const char* name;
        void (*plant)(const fs::path& temp, const fs::path& victim);
    };
    const Case cases[] = {
        {"a link to another file",
         [](const fs::path& temp, const fs::path& victim) { fs::create_symlink(victim, temp); }},
        {"a link to nowhere",
         [](const fs::path& temp, const fs::path& victim) {
             fs::create_symlink(victim.parent_path() / "created-through-link", temp);
         }},
        {"a directory", [](const fs::path& temp, const fs::path&) { fs::create_directory(temp); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir d;
        const fs::path file = d.path() / "VUXA.log";
        const fs::path victim = d.path() / "victim";
        writeAll(file, "old\r\n");
        writeAll(victim, "precious");
        c.plant(d.path() / "VUXA.log.tmp", victim);
        const auto before = entriesOf(d.path());

        EXPECT_TRUE(writeFileReplacing(file, "new\r\n"));
        EXPECT_EQ(readAll(file), "new\r\n");
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(readAll(victim), "precious");
        EXPECT_EQ(entriesOf(d.path()), before) << "nothing created, nothing left behind";
    }
}

// A score file kept elsewhere through a link stays linked: the link's target is replaced.
TEST_F(DataFileTest, LinkedFileKeepsItsLink) {
    struct Case {
        const char* name;
        fs::path linkTarget;  // as written into the link
    };
    const Case cases[] = {
        {"relative", "data/real.log"},
        {"absolute", dir.path() / "data/real.log"},
        {"through a second link", "second.log"},
    };
    fs::create_directory(at("data"));
    fs::create_symlink("data/real.log", at("second.log"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(at("data/real.log"), "old\r\n");
        fs::remove(at("VUXA.log"));
        fs::create_symlink(c.linkTarget, at("VUXA.log"));

        EXPECT_TRUE(writeFileReplacing(at("VUXA.log"), "new\r\n"));
        EXPECT_TRUE(fs::is_symlink(at("VUXA.log")));
        EXPECT_EQ(fs::read_symlink(at("VUXA.log")), c.linkTarget);
        EXPECT_EQ(readAll(at("data/real.log")), "new\r\n");
        EXPECT_EQ(entriesOf(at("data")), std::vector<std::string>{"real.log"});
        EXPECT_EQ(entriesOf(dir.path()),
                  (std::vector<std::string>{"VUXA.log", "data", "second.log"}));
    }
}

// Where a data file's name leads somewhere a save must not write, the save writes nothing: a
// link is followed only when the player made it to an existing regular file of the player's,
// and a file the player made read only is not saved over. The tests may run as root, whom no
// mode bit stops, so the cases hold for root too; those that need another user's file are
// planted by root's chown and skipped for anyone else.
TEST_F(DataFileTest, SavesWriteOnlyThroughThePlayersOwnLinksAndNeverOverAReadOnlyFile) {
    struct Case {
        const char* name;
        void (*plant)(const fs::path& dir);  // makes "VUXA.log" in dir, and what it leads to
        bool asRoot;
    };
    const Case cases[] = {
        {"a link to nowhere",
         [](const fs::path& d) { fs::create_symlink("data/new.log", d / "VUXA.log"); }, false},
        {"a link to a directory",
         [](const fs::path& d) { fs::create_symlink("data", d / "VUXA.log"); }, false},
        {"a link to a FIFO",
         [](const fs::path& d) {
             ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
             fs::create_symlink("fifo", d / "VUXA.log");
         },
         false},
        {"a loop of links",
         [](const fs::path& d) { fs::create_symlink("VUXA.log", d / "VUXA.log"); }, false},
        {"a read-only file",
         [](const fs::path& d) {
             writeAll(d / "VUXA.log", "old\r\n");
             fs::permissions(d / "VUXA.log", fs::perms::owner_read | fs::perms::group_read |
                                                 fs::perms::others_read);
         },
         false},
        {"a link to a read-only file",
         [](const fs::path& d) {
             writeAll(d / "data/real.log", "old\r\n");
             fs::permissions(d / "data/real.log", fs::perms::owner_read);
             fs::create_symlink("data/real.log", d / "VUXA.log");
         },
         false},
        {"a link to another user's file",
         [](const fs::path& d) {
             writeAll(d / "data/theirs.log", "theirs\r\n");
             ASSERT_EQ(::chown((d / "data/theirs.log").c_str(), 65534, 65534), 0);
             fs::create_symlink("data/theirs.log", d / "VUXA.log");
         },
         true},
        {"another user's link to our file",
         [](const fs::path& d) {
             writeAll(d / "data/real.log", "old\r\n");
             fs::create_symlink("data/real.log", d / "VUXA.log");
             ASSERT_EQ(::lchown((d / "VUXA.log").c_str(), 65534, 65534), 0);
         },
         true},
        {"our link to another user's link to our file",
         [](const fs::path& d) {
             writeAll(d / "data/real.log", "old\r\n");
             fs::create_symlink("real.log", d / "data/theirs.log");
             ASSERT_EQ(::lchown((d / "data/theirs.log").c_str(), 65534, 65534), 0);
             fs::create_symlink("data/theirs.log", d / "VUXA.log");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asRoot && ::geteuid() != 0) {
            std::cout << "skipped, needs root: " << c.name << "\n";
            continue;
        }
        test::TempDir d;
        fs::create_directory(d.path() / "data");
        c.plant(d.path());
        const fs::path file = d.path() / "VUXA.log";
        const auto before = test::treeOf(d.path());

        const auto readAny = [](LineReader&) { return true; };
        const auto oneLine = [] { return std::optional<std::vector<std::string>>({"new"}); };
        EXPECT_EQ(rewriteLines(file, LockWait{}, {}, readAny, oneLine),
                  Rewrite::NotWritten);
        EXPECT_FALSE(writeFileReplacing(file, "new\r\n"));
        EXPECT_FALSE(LockedFile(file, LockWait{}).append("new"));
        EXPECT_FALSE(appendLine(file, "new"));
        EXPECT_EQ(test::treeOf(d.path()), before) << "nothing written, created or removed";
    }
}

TEST_F(DataFileTest, FailedReplaceKeepsTheOldFileAndLeavesNothingBehind) {
    writeAll(at("VUXA.log"), "old\r\n");
    {
        const std::string big(4096, 'x');
        test::FileSizeLimit limit(1000);  // the disk fills up during the write
        EXPECT_FALSE(writeFileReplacing(at("VUXA.log"), big));
    }
    EXPECT_EQ(readAll(at("VUXA.log")), "old\r\n");
    EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"VUXA.log"});

    fs::create_directories(at("PATERN.log/inside"));  // a directory cannot be renamed over
    EXPECT_FALSE(writeFileReplacing(at("PATERN.log"), "new\r\n"));
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"PATERN.log", "VUXA.log"}));
}

// The new file is as readable as any file the user makes, and a replaced one keeps its mode.
TEST_F(DataFileTest, ReplacedFileHasTheUsualPermissions) {
    const mode_t mask = ::umask(022);
    const bool created = writeFileReplacing(at("VUXA.log"), "a");
    const fs::perms fresh = fs::status(at("VUXA.log")).permissions();
    fs::permissions(at("VUXA.log"), fs::perms::owner_read | fs::perms::owner_write);
    const bool replaced = writeFileReplacing(at("VUXA.log"), "b");
    const fs::perms kept = fs::status(at("VUXA.log")).permissions();
    ::umask(mask);

    ASSERT_TRUE(created && replaced);
    EXPECT_EQ(fresh, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::others_read);
    EXPECT_EQ(kept, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readAll(at("VUXA.log")), "b");
}

// An append that fails part-way leaves the file as it was, so no fragment of a record stays in
// it and the next append starts where the last whole line ended.
TEST_F(DataFileTest, FailedAppendLeavesNoTornLine) {
    const std::string record = "P-112 101 -37-194  30 250-160 300  83  50 222 261";
    struct Case {
        const char* name;
        std::string before;
        std::size_t room;  // bytes that still fit
    };
    const Case cases[] = {
        {"no room at all", record + "\r\n", 0},
        {"room for a part", record + "\r\n", 20},
        {"room for all but the line end", record + "\r\n", 50},
        {"room for half the line break we add", record, 1},
        {"room for the line break we add", record, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(at("PATERN.log"), c.before);
        {
            test::FileSizeLimit limit(c.before.size() + c.room);
            EXPECT_FALSE(appendLine(at("PATERN.log"), record));
        }
        EXPECT_EQ(readAll(at("PATERN.log")), c.before);
        EXPECT_TRUE(appendLine(at("PATERN.log"), record));
        const std::string joined = c.before.size() == record.size() ? "\r\n" : "";
        EXPECT_EQ(readAll(at("PATERN.log")), c.before + joined + record + "\r\n");
    }
}

// A save killed before its rename leaves its temporary file, as large as the data file; the next
// save of that file, holding its lock, removes every one of them and nothing else.
TEST_F(DataFileTest, SaveRemovesTemporariesThatKilledSavesLeft) {
    fs::create_directory(at("data"));
    fs::create_symlink("data/VUXA.log", at("VUXA.log"));  // kept elsewhere through a link
    writeAll(at("data/VUXA.log"), "old\r\n");
    writeAll(at("precious"), "precious");
    enum Kind { File, Link, Directory };
    struct Planted {
        const char* name;
        Kind kind;
        bool removed;
    };
    const Planted planted[] = {
        {"VUXA.log.tmp-a1b2c3d4", File, true},       {"VUXA.log.tmp-zzzzzzzz", File, true},
        {"VUXA.log.tmp-a1b2c3d", File, false},       {"VUXA.log.tmp-a1b2c3d4e", File, false},
        {"VUXA.log.tmp-A1B2C3D4", File, false},      {"VUXA.log.tmp", File, false},
        {"PATERN.log.tmp-a1b2c3d4", File, false},    {"VUXA.log.tmp-linklink", Link, false},
        {"VUXA.log.tmp-dirdirdi", Directory, false},
    };
    std::vector<std::string> left{"VUXA.log"};
    for (const Planted& p : planted) {
        const fs::path path = at("data") / p.name;
        if (p.kind == File) {
            writeAll(path, "stale");
        } else if (p.kind == Link) {
            fs::create_symlink("../precious", path);
        } else {
            fs::create_directory(path);
        }
        if (!p.removed) {
            left.push_back(p.name);
        }
    }
    std::sort(left.begin(), left.end());
    writeAll(at("VUXA.log.tmp-a1b2c3d4"), "beside the link, not the file");

    LockedFile file(at("VUXA.log"));
    ASSERT_TRUE(file.locked());
    EXPECT_TRUE(file.replace("new\r\n"));
    EXPECT_EQ(entriesOf(at("data")), left);
    EXPECT_EQ(readAll(at("data/VUXA.log")), "new\r\n");
    EXPECT_EQ(readAll(at("precious")), "precious");
    EXPECT_EQ(readAll(at("VUXA.log.tmp-a1b2c3d4")), "beside the link, not the file");
}

// Another copy of the game creates the register and writes its record between our look for the
// file and our create: the create must not cut what that copy wrote.
TEST_F(DataFileTest, EnsureFileNeverCutsAFileThatIsThere) {
    const fs::path file = at("PATERN.log");
    const std::string record = "P-112 101 -37-194  30 250-160 300  83  50 222 261";
    constexpr int kRounds = 2000;
    std::atomic<bool> done{false};
    int cut = 0;
    std::thread other([&] {
        for (int r = 0; r < kRounds; ++r) {
            ::unlink(file.c_str());
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
            cut += fd < 0 ||
                   ::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size());
            ::close(fd);
            std::this_thread::yield();
            cut += readAll(file) != record;
        }
        done = true;
    });
    while (!done) {
        EnsureFile(file);
    }
    other.join();
    EXPECT_EQ(cut, 0) << "records cut of " << kRounds;
}

TEST_F(DataFileTest, ReaderTellsAFailedReadFromTheEnd) {
    writeAll(at("good.log"), "one\r\ntwo");
    fs::create_directory(at("directory.log"));
    fs::create_symlink("/proc/self/mem", at("io-error.log"));  // reads fail with EIO
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool failed;
    };
    const std::pair<const char*, Case> cases[] = {
        {"good.log", {"a file", {"one", "two"}, false}},
        {"missing.log", {"a missing file", {}, false}},
        {"directory.log", {"a directory", {}, true}},
        {"io-error.log", {"a read error", {}, true}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader(at(name));
        std::vector<std::string> lines;
        std::string line;
        while (reader.next(line)) {
            lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(reader.failed(), c.failed);
    }
}

}  // namespace
}  // namespace vuxa
