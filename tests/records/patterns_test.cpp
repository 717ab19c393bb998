#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "solutions/solutions.h"
#include "tests/records/file_faults.h"
#include "tests/support/files.h"
#include "tests/support/records_world.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

using test::readAll;
using test::writeAll;

constexpr const char* kExampleRecord = "P-112 101 -37-194  30 250-160 300  83  50 222 261";

class PatternsTest : public ::testing::Test {
protected:
    void SetUp() override { w.load(); }

    std::filesystem::path file() const { return w.records.patterns.file(); }

    // Plays a whole normal game of the tiling, with the given orientation for U when set.
    void play(const test::Grid& grid, int uDir = -1) {
        w.tk.randoms.push_back(0.0);
        w.game.ComStart_Click();
        const auto places = test::placementsOf(w.tables, grid);
        for (int p = 0; p < kPieceCount; ++p) {
            const int dir = p == 1 && uDir >= 0 ? uDir : places[p].dir;
            w.fix(p, places[p].code, dir);
        }
    }

    test::RecordsWorld w;
};

TEST_F(PatternsTest, PieceFields) {
    const std::tuple<int, int, const char*> cases[] = {
        {13, 5, " 135"},  {5, 5, "  55"},  {0, 0, "  00"},   {-2, 3, " -23"},
        {-12, 0, "-120"}, {36, 7, " 367"}, {-21, 1, "-211"},
    };
    for (const auto& [pos, dir, field] : cases) {
        EXPECT_EQ(pieceField(static_cast<std::int16_t>(pos), static_cast<std::int16_t>(dir)),
                  field);
    }
    const auto parsed = parseRecord(kExampleRecord, w.tables);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->code(0), -11);
    EXPECT_EQ(parsed->orientation(0), 2);
    EXPECT_EQ(parsed->code(2), -3);
    EXPECT_EQ(parsed->orientation(2), 7);
    EXPECT_EQ(buildRecord(*parsed), kExampleRecord) << "fields read back as written";
}

// The example tiling from a fresh directory: the events in order, the exact record, and
// nothing appended the second time.
TEST_F(PatternsTest, WorkedExampleIsRegisteredOnce) {
    w.tk.inputs.push_back("たろう");
    play(test::kExample);
    EXPECT_EQ(w.tk.events, (std::vector<std::string>{
                               std::string("box:") + msg::kCompleted,
                               std::string("input:") + msg::kNamePrompt,
                               "show:0",  // the main window comes back to the front
                               std::string("box:") + msg::kNewPattern,
                           }));
    EXPECT_EQ(w.tk.boxes.back().title, std::optional<std::string>(msg::kNewPatternTitle));
    EXPECT_EQ(readAll(file()), std::string(kExampleRecord) + "\r\n");
    EXPECT_EQ(readAll(w.records.scores.file()).size(), 39u) << "the score line was written";
    EXPECT_EQ(w.g.CurPiece, 11);

    w.tk.events.clear();
    play(test::kExample, 7);  // U 7 is U 1 by another number
    EXPECT_EQ(
        std::count(w.tk.events.begin(), w.tk.events.end(), std::string("box:") + msg::kNewPattern),
        0);
    EXPECT_EQ(readAll(file()), std::string(kExampleRecord) + "\r\n");
}

TEST_F(PatternsTest, MirrorAndHalfTurnAreNewPatterns) {
    play(test::kExample);
    play(test::mirrored(test::kExample));
    play(test::halfTurned(test::kExample));
    const std::string all = readAll(file());
    EXPECT_EQ(all.size(), 3u * 51u);
    EXPECT_EQ(all.substr(0, 49), kExampleRecord);
    EXPECT_NE(all.substr(51, 49), kExampleRecord);
    EXPECT_NE(all.substr(102, 49), all.substr(51, 49));
}

TEST_F(PatternsTest, AppendBeginsANewLine) {
    writeAll(file(), "P-112 101 -37-194  30 250-160 300  83  50 222 26X");  // no final break
    play(test::kExample);
    EXPECT_EQ(readAll(file()).substr(49), std::string("\r\n") + kExampleRecord + "\r\n");
}

// A disk that fills up during the append leaves the register as it was: no fragment of the
// record stays to spoil the line the next append writes.
TEST_F(PatternsTest, FailedAppendIsReportedAndLeavesNoFragment) {
    const std::string before = std::string(kExampleRecord) + "\r\n";
    writeAll(file(), before);
    {
        test::FileSizeLimit limit(before.size() + 20);
        play(test::mirrored(test::kExample));
    }
    EXPECT_EQ(w.tk.boxes.back().text, msg::kNewPattern) << "the tiling is still announced";
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kPatternNotSaved);
    EXPECT_EQ(readAll(file()), before);

    play(test::mirrored(test::kExample));
    const std::string all = readAll(file());
    ASSERT_EQ(all.size(), 2u * 51u);
    EXPECT_EQ(all.substr(0, 51), before);
    EXPECT_TRUE(parseRecord(all.substr(51, 49), w.tables));
}

// Without reading the register a new tiling cannot be told from a known one, and the viewer
// cannot tell its last record.
TEST_F(PatternsTest, UnreadableRegisterIsReported) {
    std::filesystem::create_directory(file());
    play(test::kExample);
    for (const auto& box : w.tk.boxes) {
        EXPECT_NE(box.text, msg::kNewPattern);
    }
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kRegisterNotRead);
    EXPECT_TRUE(std::filesystem::is_directory(file()));

    w.records.patterns.menuPatern_Click();
    w.records.patterns.ComPatern_Click();
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kRegisterNotRead);
}

TEST_F(PatternsTest, ViewerShowsRecordsOneByOne) {
    const auto a = test::placementsOf(w.tables, test::kExample);
    Placements pa{}, pb{};
    const auto b = test::placementsOf(w.tables, test::mirrored(test::kExample));
    for (int p = 0; p < kPieceCount; ++p) {
        pa.set(p, static_cast<std::int16_t>(a[p].code), static_cast<std::int16_t>(a[p].dir));
        pb.set(p, static_cast<std::int16_t>(b[p].code), static_cast<std::int16_t>(b[p].dir));
    }
    writeAll(file(),
             buildRecord(pa) + "\r\n" + buildRecord(pb) + "\r\n" + buildRecord(pa) + "\r\n");

    w.tk.randoms.push_back(0.0);
    w.game.ComStart_Click();
    w.tk.answers.push_back(Answer::No);
    w.records.patterns.menuPatern_Click();
    EXPECT_EQ(w.g.InGame, 1) << "No leaves the game running";
    EXPECT_TRUE(w.f.Counter.Enabled);

    w.records.patterns.menuPatern_Click();
    EXPECT_EQ(w.tk.boxes.back().text, msg::kViewerQuestion);
    EXPECT_EQ(w.g.InGame, 0);
    EXPECT_FALSE(w.f.Counter.Enabled);
    EXPECT_TRUE(w.f.ComPatern.Visible);
    EXPECT_FALSE(w.f.Label1.Visible);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kViewerHint);

    auto letterAt = [&](int k) { return kPieceLetters[w.f.ImageBase[k].Tag]; };
    const std::pair<const test::Grid*, const char*> presses[] = {
        {&test::kExample, " 1番めの登録パターンです。"},
        {nullptr, " 2番めの登録パターンです。"},
        {&test::kExample, "登録パターンは以上です。"},
        {&test::kExample, "登録パターンは以上です。"},
    };
    const test::Grid mirror = test::mirrored(test::kExample);
    for (std::size_t n = 0; n < std::size(presses); ++n) {
        w.records.patterns.ComPatern_Click();
        const test::Grid& grid = presses[n].first ? *presses[n].first : mirror;
        for (int k = 0; k < kBoardCells; ++k) {
            ASSERT_EQ(letterAt(k), grid[k / 10][k % 10]) << "press " << n + 1 << " cell " << k;
            EXPECT_EQ(w.f.ImageBase[k].picture.kind, PictureKind::Normal);
        }
        EXPECT_EQ(w.f.LabelMsg.text(), presses[n].second);
        EXPECT_EQ(w.f.ImagePic.kind, PictureKind::Normal);
        EXPECT_EQ(w.cursorCells().size(), 0u);
    }
    EXPECT_EQ(w.g.CurPiece, 11);
    EXPECT_EQ(w.g.Placement, pa);
}

TEST_F(PatternsTest, ViewerSkipsLinesItCannotDraw) {
    const std::string lines[] = {
        "P-112 101 -37-194  30 250-160 300  83  50 222 2",    // too short
        "P-112 101 -37-194  30 250-160 300  83  50 222 291",  // T at 29 runs off the right
        "P-112 101 -37-194  30 250-160 300  83  50 222 268",  // orientation 8
        "X-112 101 -37-194  30 250-160 300  83  50 222 261",  // not a record
    };
    std::string content;
    for (const auto& l : lines) {
        content += l + "\r\n";
    }
    writeAll(file(), content);
    w.records.patterns.menuPatern_Click();
    for (int n = 1; n <= 4; ++n) {
        const auto before = w.f.ImageBase;
        w.records.patterns.ComPatern_Click();
        for (int k = 0; k < kBoardCells; ++k) {
            EXPECT_EQ(w.f.ImageBase[k].Tag, before[k].Tag) << "nothing painted";
        }
        // The last line also says the register ends there, on the same line.
        const std::string expected = Text(msg::kBadPattern).arg(n).text();
        EXPECT_EQ(w.f.LabelMsg.text(), n < 4 ? expected : expected + msg::kPatternsEnd);
    }
}

// Beyond the 6 x 10 the viewer shows a line only when it is a tiling of the board: a record
// whose pieces overlap, or cover the 8 x 8's left-out centre, is skipped as unreadable. The
// 6 x 10's viewer paints an overlapping record as ever.
TEST_F(PatternsTest, ViewerOfTheOtherBoardsShowsOnlyTilings) {
    for (const BoardChoice& choice : kBoardChoices) {
        SCOPED_TRACE(choice.name);
        const Board& board = *choice.board;
        ASSERT_TRUE(w.game.chooseBoard(board));
        w.records.setBoard(board);
        const Solutions& solutions = Solutions::shared(board);
        const Placements tiling = solutions.placements(0);
        // The X moved off its place: onto cells of other pieces, or onto the left-out centre.
        const auto movedX = [&](bool ontoCentre) -> std::optional<std::string> {
            for (int code = -2 * board.columns() - 2; code < board.cellCount(); ++code) {
                const std::optional<CellSet> cells = board.pieceCells(w.tables, 4, 0, code);
                if (code != tiling.code(4) && cells &&
                    ((*cells & board.blocked()) != 0) == ontoCentre) {
                    Placements moved = tiling;
                    moved.set(4, static_cast<std::int16_t>(code), 0);
                    return buildRecord(moved);
                }
            }
            return std::nullopt;
        };
        struct Line {
            std::string text;
            bool shown;
        };
        std::vector<Line> lines = {{buildRecord(tiling), true}};
        lines.push_back({*movedX(false), board == kStandardBoard});
        if (board.blocked() != 0) {
            lines.push_back({*movedX(true), false});
        }
        std::string content;
        for (const Line& line : lines) {
            content += line.text + "\r\n";
        }
        writeAll(file(), content);
        w.records.patterns.menuPatern_Click();
        for (std::size_t n = 1; n <= lines.size(); ++n) {
            SCOPED_TRACE(lines[n - 1].text);
            const auto before = w.f.ImageBase;
            w.records.patterns.ComPatern_Click();
            const bool last = n == lines.size();
            const Text number = Text(msg::kPatternNumber).arg(static_cast<int>(n));
            const Text skipped = Text(msg::kBadPattern).arg(static_cast<int>(n));
            if (lines[n - 1].shown) {
                EXPECT_EQ(w.f.LabelMsg.text(),
                          last ? std::string(msg::kPatternsEnd) : number.text());
            } else {
                EXPECT_EQ(w.f.LabelMsg.text(),
                          last ? skipped.text() + msg::kPatternsEnd : skipped.text());
                for (int k = 0; k < kMaxBoardCells; ++k) {
                    EXPECT_EQ(w.f.ImageBase[k].Tag, before[k].Tag) << "nothing painted";
                }
            }
        }
    }
}

TEST_F(PatternsTest, EmptyRegister) {
    w.records.patterns.menuPatern_Click();
    w.records.patterns.ComPatern_Click();
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kPatternsEnd);
    EXPECT_TRUE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace vuxa
