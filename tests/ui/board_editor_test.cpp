/*
 * Drives the board editor directly, without a window: cells are set by mouse strokes, by the
 * keyboard cursor, from a loaded region or from a code, and the texts and refusals it then gives
 * are compared word for word. The editor does not count tilings itself. It offers a region through
 * countWanted, the test counts it with Solutions, and countDone hands the result back with the
 * revision it was asked for.
 */
#include "ui/board_editor.h"

#include <gtest/gtest.h>

#include "core/board_library.h"
#include "solutions/solutions.h"

namespace vuxa {
namespace {

// Draws a region's rows at the grid's top left, cell by cell with the keyboard.
void drawByKeys(BoardEditor& e, const Board& region) {
    // Needs an empty editor: the cells are toggled, so one already set would be cleared.
    for (int r = 0; r < region.rows(); ++r) {
        for (int c = 0; c < region.columns(); ++c) {
            if (!region.isBlocked(region.cellAt(r, c))) {
                e.setCursor(r, c);
                e.toggleAtCursor();
            }
        }
    }
}

RegionCount counted(const Board& region) {
    const Solutions s(region, 0);
    return {s.tilingCount(), s.classCount()};
}

TEST(BoardEditorTest, AStrokeSetsOrClearsAsItsFirstCellDecides) {
    BoardEditor e;
    EXPECT_TRUE(e.press(2, 3));
    EXPECT_TRUE(e.dragTo(2, 7)) << "a drag carries the set over every cell on the way";
    e.release();
    EXPECT_EQ(e.cellCount(), 5);
    // The region does not depend on where the stroke lay: five cells in row 2, columns 3 to 7,
    // equal a plain board of five by one.
    EXPECT_EQ(e.region(), Board(5, 1));
    // A stroke that starts on a cell clears, passing over gaps without setting them.
    EXPECT_TRUE(e.press(2, 5));
    EXPECT_FALSE(e.dragTo(6, 5)) << "a clearing stroke sets none of the gaps it passes";
    // The line starts at (6, 5), where the last drag ended, and reaches row 2 only at column 7. So
    // (2, 6) stays set, and 5 - 2 = 3 cells are left.
    EXPECT_TRUE(e.dragTo(2, 7));
    e.release();
    EXPECT_EQ(e.cellCount(), 3);
    EXPECT_FALSE(e.cell(3, 5));
    // A quick diagonal stroke leaves no gap between its reports.
    e.clear();
    e.press(0, 0);
    // Eight columns are crossed and only four rows, so the line has one cell per column: 8 + 1 =
    // 9.
    e.dragTo(4, 8);
    EXPECT_EQ(e.cellCount(), 9);
    // Off the grid: nothing, and a drag without a press does nothing.
    e.release();
    EXPECT_FALSE(e.press(-1, 3));
    EXPECT_FALSE(e.dragTo(5, 5));
    EXPECT_FALSE(e.press(0, BoardEditor::kSide));
}

TEST(BoardEditorTest, TheCursorStaysOnTheGridAndSpaceToggles) {
    BoardEditor e;
    e.moveCursor(-1, -1);
    EXPECT_EQ(std::pair(e.cursorRow(), e.cursorColumn()), std::pair(0, 0));
    // Each axis is held on its own: row 0 + 25 stops at 19, while the column still moves by 3.
    e.moveCursor(25, 3);
    EXPECT_EQ(std::pair(e.cursorRow(), e.cursorColumn()), std::pair(19, 3));
    const std::uint64_t before = e.revision();
    EXPECT_TRUE(e.toggleAtCursor());
    EXPECT_TRUE(e.cell(19, 3));
    EXPECT_NE(e.revision(), before);
    EXPECT_TRUE(e.toggleAtCursor());
    EXPECT_FALSE(e.cell(19, 3));
}

TEST(BoardEditorTest, TheCellsAndTheCountAreSaid) {
    BoardEditor e;
    const Board sixByTen = kStandardBoard;
    drawByKeys(e, sixByTen);
    // One cell too few, one too many.
    e.setCursor(0, 0);
    e.toggleAtCursor();
    EXPECT_EQ(e.cellsText().text(), "59 マス：あと 1 マス");
    EXPECT_TRUE(e.countText().empty());
    EXPECT_FALSE(e.countWanted());
    EXPECT_EQ(e.playRefusal()->text(), "60 マスの盤だけが遊べます（いまは 59 マス）");
    e.toggleAtCursor();
    e.setCursor(15, 15);
    e.toggleAtCursor();
    EXPECT_EQ(e.cellsText().text(), "61 マス：1 マス多すぎます");
    // The cursor is still at (15, 15), so this takes the extra cell away again and leaves sixty.
    e.toggleAtCursor();

    // Sixty: counted off the editor, taken for its revision only.
    EXPECT_EQ(e.cellsText().text(), "60 マス");
    ASSERT_TRUE(e.countWanted());
    EXPECT_EQ(*e.countWanted(), sixByTen);
    EXPECT_EQ(e.countText().text(), "解を数えています…");
    EXPECT_EQ(e.playRefusal()->text(), "解を数え終わるまでお待ちください");
    const std::uint64_t asked = e.revision();
    EXPECT_FALSE(e.countDone(asked - 1, sixByTen, counted(sixByTen))) << "a stale count is dropped";
    EXPECT_TRUE(e.countWanted());
    EXPECT_TRUE(e.countDone(asked, sixByTen, counted(sixByTen)));
    EXPECT_FALSE(e.countWanted());
    // The rectangle maps onto itself in four ways, so 4 x 2339 = 9356.
    EXPECT_EQ(e.countText().text(), "解：9356 通り（鏡像と回転を除くと 2339 通り）");
    EXPECT_FALSE(e.playRefusal());
    // A cell cleared and set again finds its count kept.
    e.setCursor(0, 0);
    // In between the board has 59 cells, for which no count is wanted, so the result must outlast
    // that state.
    e.toggleAtCursor();
    e.toggleAtCursor();
    EXPECT_FALSE(e.countWanted());
    EXPECT_FALSE(e.playRefusal());
}

TEST(BoardEditorTest, WhyARegionHasNoTiling) {
    struct Row {
        const char* what;
        std::vector<std::string> rows;
        const char* said;
        // True if only a count can show that there is no tiling; false if the sizes of the parts
        // already do.
        bool counts;
    };
    // All three have sixty cells. The first two split into 4 + 56 and 1 + 59, which pieces of five
    // cannot fill. The third is in one part, so it passes that check, but a piece covering the tip
    // of an arm one cell wide and five long must run straight down it, and there is only one I.
    const std::vector<Row> rows{
        {"a part of 4 and one of 56",
         {"##########....", "##########.##.", "##########.##.", "##########....", "########......",
          "########......"},
         "5 の倍数でない部分があります",
         false},
        {"one cell alone",
         {"#.#########", "..#########", "..#########", "..#########", "..#########", "...########",
          "....######"},
         "5 の倍数でない部分があります",
         false},
        {"two arms that each only the I fills",
         {"#........#", "#........#", "#........#", "#........#", "#........#", "##########",
          "##########", "##########", "##########", "##########"},
         "解はありません",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string why;
        const std::optional<Board> region = regionFromRows(row.rows, &why);
        ASSERT_TRUE(region) << why;
        BoardEditor e;
        e.load(*region);
        ASSERT_EQ(e.cellCount(), 60);
        EXPECT_EQ(hasPartNotOfFives(*region), !row.counts);
        if (row.counts) {
            ASSERT_TRUE(e.countWanted());
            e.countDone(e.revision(), *region, counted(*region));
        }
        EXPECT_FALSE(e.countWanted());
        EXPECT_EQ(e.countText().text(), row.said);
        EXPECT_EQ(e.playRefusal()->text(), "解のない盤は遊べません");
        EXPECT_FALSE(e.saveRefusal()) << "a board without a tiling may still be kept";
    }
}

TEST(BoardEditorTest, ACodeOpensItsBoardOrIsRefusedWithItsReason) {
    BoardEditor e;
    const Board shape = libraryBoard(libraryShapes()[3]);
    // An empty result means the code was opened. The turned copy's code gives the shape as the
    // library has it.
    EXPECT_FALSE(e.openCode(regionCode(regionImage(shape, 5))));
    EXPECT_EQ(e.region(), shape);
    EXPECT_EQ(e.code(), regionCode(shape));

    std::string wrong = regionCode(shape);
    // Swaps the last character for one that surely differs, whatever the right one is.
    wrong.back() = wrong.back() == '2' ? '3' : '2';
    const std::string small = regionCode(Board(3, 3));
    // Each entry is meant to reach a different reason, except that blanks and a hyphen alone count
    // as no code. The 3 x 3 code is well formed and fails only by its size.
    const std::pair<std::string, const char*> bad[] = {
        {"", "コードが入力されていません"},
        {"  - ", "コードが入力されていません"},
        {"7722#", "コードに使えない文字があります（使えるのは英字と数字です）"},
        {regionCode(shape).substr(0, 5), "コードの長さが盤の大きさと合いません"},
        {wrong, "コードの最後の文字が合いません（打ち間違いがあるようです）"},
        {small, "60 マスの盤のコードではありません"},
        {"ZZ00", "20×20 より大きい盤のコードです"},
    };
    for (const auto& [code, said] : bad) {
        SCOPED_TRACE(code);
        const std::uint64_t before = e.revision();
        const std::optional<Text> refused = e.openCode(code);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->text(), said);
        EXPECT_EQ(e.revision(), before) << "nothing changes";
        EXPECT_EQ(e.region(), shape);
    }
}

}  // namespace
}  // namespace vuxa
