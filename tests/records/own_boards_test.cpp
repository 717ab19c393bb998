/*
 * Checks the file that holds a player's own boards, one line each: the region's code, a blank, the
 * name. Line reading and name clean-up are tested as plain functions. The other tests change a
 * file in a temporary directory through OwnBoards, comparing its raw bytes as well as list(),
 * because list() hides lines that a rewrite must keep. The failure tests cause a full disk or
 * plant something unreadable, then check that the directory is unchanged. The last test forks, so
 * that two processes change one file under a waiting lock.
 */
#include "records/own_boards.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "core/board_library.h"
#include "core/region.h"
#include "tests/records/file_faults.h"
#include "tests/support/files.h"
#include "tests/support/records_world.h"

namespace vuxa {
namespace {

namespace fs = std::filesystem;
using test::readAll;
using test::writeAll;

// k must be an index into libraryShapes(). The tests use 0 to 3 and count on these having
// different codes.
Board shape(int k) {
    return libraryBoard(libraryShapes()[static_cast<std::size_t>(k)]);
}
std::string code(int k) {
    return regionCode(shape(k));
}

class OwnBoardsTest : public ::testing::Test {
protected:
    fs::path file() const { return dir.path() / kOwnBoardsFileName; }
    // Leaves out list().read, so a test that must tell an absent file from a failed read has to
    // look at that flag itself.
    std::vector<OwnBoard> listed() const { return boards.list().boards; }

    // Declared before boards, whose initializer calls dir.path(): members are built in order of
    // declaration.
    test::TempDir dir;
    OwnBoards boards{dir.path() / kOwnBoardsFileName};
};

TEST_F(OwnBoardsTest, OnlyOurLinesAreRead) {
    const std::string c = code(0);
    std::string lower = c;
    for (char& ch : lower) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // Swaps the last character for one that surely differs: '0' becomes '1', anything else becomes
    // '0'.
    std::string wrongCheck = c;
    wrongCheck.back() = wrongCheck.back() == '0' ? '1' : '0';
    // The second value is the name expected, or nothing where the whole line must be refused.
    const std::pair<std::string, std::optional<std::string>> rows[] = {
        {c + " 穴あき", "穴あき"},
        {c + " Ünïcödé 🧩 name", "Ünïcödé 🧩 name"},
        {c + " two  blanks inside", "two  blanks inside"},
        {c, {}},                     // no name
        {c + " ", {}},               // an empty name
        {c + "  lead", {}},          // a blank the name would not keep
        {c + " tail ", {}},          //
        {c + " tab\there", {}},      // a control character
        {c + " bad \xff byte", {}},  // not UTF-8
        {c + " \xc0\xaf overlong", {}},
        {" " + c + " lead blank", {}},
        {lower + " lower case", {}},  // reads as a code, but not as we write it
        {wrongCheck + " typo", {}},
        {"22 an empty region", {}},
        {"# comment", {}},
        {"", {}},
        {c + " " + std::string(61, 'x'), {}},  // longer than a name is kept
        {c + " " + std::string(60, 'x'), std::string(60, 'x')},
    };
    for (const auto& [line, name] : rows) {
        SCOPED_TRACE(line);
        const std::optional<OwnBoard> read = readOwnBoardLine(line);
        // An assertion that stops the test, because *name below may be read only when both sides
        // hold a value.
        ASSERT_EQ(read.has_value(), name.has_value());
        if (read) {
            EXPECT_EQ(read->code, c);
            EXPECT_EQ(read->name, *name);
            // A line taken must build back byte for byte, which is why a name with blanks at its
            // ends is refused and not trimmed.
            EXPECT_EQ(buildOwnBoardLine(*read), line);
        }
    }
    // A region of another size is no board: the editor keeps none.
    EXPECT_FALSE(readOwnBoardLine(regionCode(Board(3, 2)) + " small"));
}

TEST_F(OwnBoardsTest, NamesAreKeptAsAPlayerTypesThem) {
    // A control character inside a name becomes one blank, so "\r\n" leaves two; at either end it
    // goes along with plain and wide blanks. A byte that is not UTF-8 becomes U+FFFD. The literal
    // before "b" is split because a hex escape would take the b as one more digit.
    const std::pair<std::string, std::string> rows[] = {
        {"  盤  ", "盤"},
        {"\xe3\x80\x80全角の空白\xe3\x80\x80", "全角の空白"},
        {"two\nlines", "two lines"},
        {"cr\r\nlf", "cr  lf"},
        {"bad\xffpart", "bad\xEF\xBF\xBDpart"},
        {std::string(70, 'y'), std::string(60, 'y')},
        {"del\x7f", "del"},
        {"a\x03\xe3\x80\x80", "a"},  // a control before a wide blank: both go
        {"\xe3\x80\x80 \xe3\x80\x80" "b", "b"},
        {"\t\n", ""},
    };
    for (const auto& [typed, kept] : rows) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(boardNameKept(typed), kept);
    }
    // Sixty characters, not sixty bytes: a name of kana is cut at a character.
    std::string kana;
    for (int i = 0; i < 65; ++i) {
        kana += "あ";
    }
    // Each kana here takes three bytes, so 195 bytes go in and 180 stay; a cut at sixty bytes
    // would leave twenty characters.
    EXPECT_EQ(boardNameKept(kana).size(), 60u * 3);
}

TEST_F(OwnBoardsTest, AddRenameAndDelete) {
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(boards.list().read) << "no file is no boards";
    EXPECT_EQ(boards.add(shape(0), "first"), Rewrite::Replaced);
    EXPECT_EQ(boards.add(regionImage(shape(1), Board::kHalfTurn), "second"), Rewrite::Replaced);
    EXPECT_EQ(listed(), (std::vector<OwnBoard>{{code(0), "first"}, {code(1), "second"}}))
        << "a board turned is kept as its identity";
    EXPECT_EQ(readAll(file()), code(0) + " first\r\n" + code(1) + " second\r\n");

    EXPECT_EQ(boards.add(shape(0), "first"), Rewrite::Left) << "the same name changes nothing";
    // A code already in the file takes the new name on its own line: the list below still has this
    // board first and only once.
    EXPECT_EQ(boards.add(shape(0), "again"), Rewrite::Replaced);
    EXPECT_EQ(boards.rename(code(1), "  渡された名前 "), Rewrite::Replaced);
    EXPECT_EQ(listed(), (std::vector<OwnBoard>{{code(0), "again"}, {code(1), "渡された名前"}}));
    EXPECT_EQ(boards.rename(code(1), "  "), Rewrite::Left) << "no name is no rename";
    EXPECT_EQ(boards.rename(code(2), "none"), Rewrite::Left);

    EXPECT_EQ(boards.remove(code(0)), Rewrite::Replaced);
    EXPECT_EQ(boards.remove(code(0)), Rewrite::Left);
    EXPECT_EQ(listed(), (std::vector<OwnBoard>{{code(1), "渡された名前"}}));
    EXPECT_EQ(boards.remove(code(1)), Rewrite::Replaced);
    EXPECT_TRUE(listed().empty());
}

TEST_F(OwnBoardsTest, LinesNotOursAreSkippedAndKept) {
    const std::string others = "# a line of a later version\r\nnot a board\r\n\r\n";
    writeAll(file(), code(0) + " one\r\n" + others + code(0) + " duplicate\n" + code(1) + " two\n");
    EXPECT_EQ(listed(), (std::vector<OwnBoard>{{code(0), "one"}, {code(1), "two"}}));
    EXPECT_EQ(boards.add(shape(2), "three"), Rewrite::Replaced);
    // The rewrite ends every line with "\r\n", also those that came with "\n", and puts the new
    // board last. The duplicate stays because this change was to another board.
    EXPECT_EQ(readAll(file()), code(0) + " one\r\n" + others + code(0) + " duplicate\r\n" +
                                   code(1) + " two\r\n" + code(2) + " three\r\n");
    // A change of the board drops its second line.
    EXPECT_EQ(boards.rename(code(0), "uno"), Rewrite::Replaced);
    EXPECT_EQ(readAll(file()),
              code(0) + " uno\r\n" + others + code(1) + " two\r\n" + code(2) + " three\r\n");
}

TEST_F(OwnBoardsTest, AFailedSaveKeepsTheOldFile) {
    const std::string before = code(0) + " one\r\n";
    writeAll(file(), before);
    {
        // Room for the old line and four bytes more, so a rewrite fails part way and not at its
        // first byte. The limit binds the whole process, hence the block that lifts it before the
        // checks.
        test::FileSizeLimit limit(before.size() + 4);  // the disk fills up during the save
        EXPECT_EQ(boards.add(shape(1), "a long name the disk has no room for"),
                  Rewrite::NotWritten);
    }
    EXPECT_EQ(readAll(file()), before);
    // A half-written file left beside the old one would show up as a second name.
    EXPECT_EQ(test::entriesOf(dir.path()), std::vector<std::string>{kOwnBoardsFileName});
    EXPECT_EQ(ownBoardsFailure(Rewrite::NotWritten), Text(msg::kOwnBoardsNotSaved));
    EXPECT_EQ(ownBoardsFailure(Rewrite::NotRead), Text(msg::kOwnBoardsNotRead));
    EXPECT_FALSE(ownBoardsFailure(Rewrite::Replaced));
}

// A file that cannot be read whole is never rewritten: the boards not read would be lost.
TEST_F(OwnBoardsTest, AnUnreadableFileIsNeverReplaced) {
    const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"a line too long",
         [](const fs::path& p) {
             writeAll(p, code(0) + " kept\r\n" + std::string(OwnBoards::kMaxLineBytes + 1, 'x'));
         }},
        {"too many lines",
         [](const fs::path& p) {
             std::string lines;
             // Runs from 0 to kMaxLines inclusive, which makes one line more than the bound.
             for (std::size_t i = 0; i <= OwnBoards::kMaxLines; ++i) {
                 lines += "x\r\n";
             }
             writeAll(p, lines);
         }},
        {"a link to nothing",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nowhere", p); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Clears what the previous case planted, be it a directory, a file or a link.
        fs::remove_all(file());
        make(file());
        const auto before = test::treeOf(dir.path());
        const Rewrite done = boards.add(shape(3), "new");
        EXPECT_TRUE(done == Rewrite::NotRead || done == Rewrite::NotWritten);
        EXPECT_TRUE(ownBoardsFailure(done));
        // Links are compared by their target text, and a file created at "nowhere" would appear as
        // a new name.
        EXPECT_EQ(test::treeOf(dir.path()), before);
    }
}

// Distinct boards, the same in every process: an 8 x 8 without four cells drawn at random.
std::vector<Board> distinctRegions(int count) {
    std::vector<Board> out;
    std::set<std::string> codes;
    // A fixed seed and unsigned arithmetic that wraps at 64 bits give the same sequence on each
    // run.
    std::uint64_t x = 12345;
    while (static_cast<int>(out.size()) < count) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        CellSet holes;
        for (int k = 0; k < 4; ++k) {
            // The shift binds before the mask, so this is six bits, a cell from 0 to 63. Shifts of
            // 20, 28, 36 and 44 take separate bits, and pass over the lowest ones, which repeat
            // soonest in such a generator.
            holes.set(static_cast<int>(x >> (8 * k + 20) & 63));
        }
        const Board region = croppedRegion(Board(8, 8, holes));
        // Fewer than four distinct holes leave more than 60 cells, so that draw is dropped; a code
        // seen before is dropped too.
        if (region.freeCellCount() == 60 && codes.insert(regionCode(region)).second) {
            out.push_back(region);
        }
    }
    return out;
}

// Two copies of the game keep boards into one file at once: every board either keeps stays.
TEST_F(OwnBoardsTest, TwoCopiesLoseNothing) {
    const int perCopy = 40;
    const std::vector<Board> regions = distinctRegions(2 * perCopy);
    const auto regionOf = [&](bool childSide, int i) {
        // The parent takes the even places and the child the odd ones: i = 5 gives 10 and 11. No
        // board belongs to both.
        return regions[static_cast<std::size_t>(2 * i + (childSide ? 1 : 0))];
    };
    const auto nameOf = [](bool childSide, int i) {
        return (childSide ? "子 " : "親 ") + std::to_string(i);
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const bool isChild = child == 0;
    // Ends a child that hangs, so the parent's waitpid cannot block for good.
    if (isChild) {
        ::alarm(120);
    }
    // Each copy keeps its own boards, renames each and removes every fourth, all interleaved
    // with the other copy's changes.
    // A copy that finds the file held waits for it, as the player would in the busy box.
    const LockWait wait = [](const std::function<bool()>& attempt) {
        while (!attempt()) {
            ::usleep(1000);
        }
        return true;
    };
    OwnBoards mine(file(), wait);
    // Counted, not asserted: a failure noted by the child's copy of the test framework would never
    // reach the parent.
    int failures = 0;
    for (int i = 0; i < perCopy; ++i) {
        const Board region = regionOf(isChild, i);
        // The copies add their boards turned differently, yet rename and remove find them by the
        // code of the unturned region.
        failures +=
            mine.add(regionImage(region, isChild ? 1 : 3), "first name") != Rewrite::Replaced;
        failures += mine.rename(regionCode(region), nameOf(isChild, i)) != Rewrite::Replaced;
        // Removes i = 3, 7, ... 39, ten of the forty, so thirty boards of each copy stay.
        if (i % 4 == 3) {
            failures += mine.remove(regionCode(region)) != Rewrite::Replaced;
        }
    }
    // The child leaves here without returning into the test runner, and its exit status carries
    // the result.
    if (isChild) {
        ::_exit(failures == 0 ? 0 : 1);
    }
    EXPECT_EQ(failures, 0);
    int status = 0;
    // The file may be read only after this, since the child could still be changing it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::set<std::string> want;
    for (const bool childSide : {false, true}) {
        for (int i = 0; i < perCopy; ++i) {
            if (i % 4 != 3) {
                want.insert(
                    buildOwnBoardLine({regionCode(regionOf(childSide, i)), nameOf(childSide, i)}));
            }
        }
    }
    // Sets, because the order of the lines depends on how the two copies interleaved. The size
    // check after them catches a board listed twice, which a set would hide.
    std::set<std::string> have;
    for (const OwnBoard& b : listed()) {
        have.insert(buildOwnBoardLine(b));
    }
    EXPECT_EQ(have, want);
    EXPECT_EQ(listed().size(), want.size());
}

}  // namespace
}  // namespace vuxa
