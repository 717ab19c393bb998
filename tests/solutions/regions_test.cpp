// Boards of any form: a region's identity under its eight images, its code, and the counts of
// the classic shapes against the published figures.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/board_library.h"
#include "core/region.h"
#include "solutions/solutions.h"

namespace vuxa {
namespace {

// A refused region is recorded as a failure with its reason, and the empty board returned in its
// place lets the calling test run on instead of reading an optional without a value.
Board fromRows(const std::vector<std::string>& rows) {
    std::string why;
    const std::optional<Board> board = regionFromRows(rows, &why);
    EXPECT_TRUE(board.has_value()) << why;
    return board.value_or(Board(0, 0));
}

// A random region of `cells` cells in a box of at most columns x rows, grown from one cell so
// that it is mostly in one piece, with now and then a cell anywhere.
Board randomRegion(std::mt19937& random, int columns, int rows, int cells) {
    std::vector<std::string> grid(static_cast<std::size_t>(rows),
                                  std::string(static_cast<std::size_t>(columns), '.'));
    std::uniform_int_distribution<int> row(0, rows - 1);
    std::uniform_int_distribution<int> column(0, columns - 1);
    int r = row(random), c = column(random), n = 0;
    // Counts newly filled cells, so a step onto a filled one adds nothing. The loop can end only
    // if `cells` is no more than columns * rows, which the caller has to ensure.
    while (n < cells) {
        if (grid[r][c] == '.') {
            grid[r][c] = '#';
            ++n;
        }
        // Of the nine outcomes, 0 to 3 step one cell and stop at the box's edge, 4 jumps to a
        // random cell and may start a separate part, and 5 to 8 stay put, so that the next pass
        // just draws again.
        switch (random() % 9) {
            case 0:
                r = std::max(0, r - 1);
                break;
            case 1:
                r = std::min(rows - 1, r + 1);
                break;
            case 2:
                c = std::max(0, c - 1);
                break;
            case 3:
                c = std::min(columns - 1, c + 1);
                break;
            case 4:
                r = row(random);
                c = column(random);
                break;
            default:
                break;
        }
    }
    return fromRows(grid);
}

TEST(RegionTest, EveryImageOfARegionIsOneBoardWithOneCode) {
    std::mt19937 random(20270103);
    for (int trial = 0; trial < 200; ++trial) {
        // Sides run from 1 to 20, the largest box a region may have. The cell count is capped by
        // the box's area as well as by 60: a 1 x 1 box gives random() % 1 = 0, so one cell.
        const int columns = 1 + static_cast<int>(random() % 20);
        const int rows = 1 + static_cast<int>(random() % 20);
        const int cells = 1 + static_cast<int>(random() % std::min(60, columns * rows));
        const Board region = randomRegion(random, columns, rows, cells);
        const Board identity = regionIdentity(region);
        const std::string code = regionCode(region);
        ASSERT_EQ(identity.freeCellCount(), cells);
        // Of a region's images, the identity is one that is at least as wide as it is high.
        EXPECT_GE(identity.columns(), identity.rows());
        for (int s = 0; s < Board::kMaxSymmetries; ++s) {
            const Board image = regionImage(region, s);
            EXPECT_EQ(regionIdentity(image), identity) << trial << " image " << s;
            EXPECT_EQ(regionCode(image), code) << trial << " image " << s;
        }
        // Passing false lifts the demand for sixty cells, which these random regions seldom meet.
        const DecodedRegion decoded = decodeRegionCode(code, false);
        ASSERT_EQ(decoded.error, CodeError::None) << code;
        EXPECT_EQ(*decoded.region, identity) << code;
        // Lower case, blanks and dashes, and the look-alike letters read the same.
        std::string loose;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            loose += c == '0'   ? 'o'
                     : c == '1' ? (i % 2 == 0 ? 'I' : 'l')
                                : static_cast<char>(std::tolower(c));
            // A separator follows each group of four characters, a dash after index 3, a blank
            // after index 7, a dash after index 11 and so on.
            if (i % 4 == 3) {
                loose += i % 8 == 3 ? "-" : " ";
            }
        }
        EXPECT_EQ(decodeRegionCode(loose, false).region, identity) << loose;
    }
}

TEST(RegionTest, TheFiveBoardsAreThemselvesInAnyImage) {
    for (const BoardChoice& choice : kBoardChoices) {
        // The menu's boards must be stored in the very form that regionIdentity picks, or a region
        // drawn by hand would not compare equal to them.
        EXPECT_EQ(regionIdentity(*choice.board), *choice.board) << choice.name;
        for (int s = 0; s < Board::kMaxSymmetries; ++s) {
            // The lookup is compared by address, so it must return the entry of kBoardChoices
            // itself; the loop variable is a reference for the same reason.
            EXPECT_EQ(boardChoiceOf(regionImage(*choice.board, s)), &choice) << choice.name;
        }
        // Drawn with a margin of gaps, as the editor's grid may hold it.
        std::vector<std::string> rows{std::string(22, '.')};
        for (std::string row : regionRows(*choice.board)) {
            rows.push_back(".." + row);
        }
        std::string why;
        const std::optional<Board> drawn = regionFromRows(rows, &why);
        ASSERT_TRUE(drawn.has_value()) << choice.name << why;
        EXPECT_EQ(boardChoiceOf(*drawn), &choice) << choice.name;
    }
    // Twelve cells in a 6 x 2 box match none of the menu's boards, which gives a null pointer.
    EXPECT_EQ(boardChoiceOf(fromRows({"######", "######"})), nullptr);
}

TEST(RegionTest, RowsThatAreNoRegionAreRefused) {
    // One side of 21 is enough for a refusal, whether it is the columns or the rows, and a blank
    // does not count as a gap.
    const struct {
        std::vector<std::string> rows;
        const char* why;
    } cases[] = {
        {{"##x#"}, "a character other than '#' and '.'"},
        {{"## #"}, "a character other than '#' and '.'"},
        {{std::string(21, '#')}, "a box over 20 x 20"},
        {std::vector<std::string>(21, "#"), "a box over 20 x 20"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(regionFromRows(c.rows, &why).has_value()) << c.rows[0];
        EXPECT_EQ(why, c.why) << c.rows[0];
    }
    // Gaps around the cells are no part of the box, even past 20.
    const std::optional<Board> padded =
        regionFromRows({std::string(30, '.'), "...." + std::string(20, '#') + "......"}, nullptr);
    // Of the 30 columns, 4 gaps on the left and 6 on the right fall away, which leaves exactly the
    // permitted 20, and the empty row above goes too. The null second argument shows that a caller
    // may do without the reason.
    ASSERT_TRUE(padded.has_value());
    EXPECT_EQ(*padded, Board(20, 1));
}

TEST(RegionTest, BadCodesAreRefusedAndSayWhy) {
    const std::string good = regionCode(kBoard8x8);
    ASSERT_EQ(decodeRegionCode(good).error, CodeError::None);
    std::string wrongCharacter = good;
    // The replacement is itself a character of the code's alphabet, so the character is accepted
    // and the refusal has to come from the check.
    wrongCharacter[5] = wrongCharacter[5] == 'Z' ? 'Y' : 'Z';
    std::string swapped = good;
    // Starts past the two characters that give the box's size, so the swap leaves the box alone,
    // and looks for neighbours that differ, since swapping equal ones would change nothing.
    std::size_t at = 2;
    while (swapped[at] == swapped[at + 1]) {
        ++at;
    }
    std::swap(swapped[at], swapped[at + 1]);
    ASSERT_NE(swapped, good);
    // A 1 x 60 box has too many columns; a 6 x 10 without one cell is a region, not a board.
    const std::string tooWide = "Z0" + good.substr(2);
    Board missingOne(10, 6, CellSet::single(0));
    // Several codes have more than one thing wrong, and the expected error fixes which is reported
    // first. With "!" added the code is also too long, yet BadCharacter wins. In `tooWide` the Z
    // is 31, one less than the number of columns, and TooLarge comes before any complaint about
    // the length or the check.
    const struct {
        std::string code;
        CodeError error;
    } cases[] = {
        {"", CodeError::Empty},
        {"  - ", CodeError::Empty},
        {good + "!", CodeError::BadCharacter},
        {"77ZZ U", CodeError::BadCharacter},
        {"770", CodeError::BadLength},
        {good.substr(0, good.size() - 1), CodeError::BadLength},
        {good + "0", CodeError::BadLength},
        {tooWide, CodeError::TooLarge},
        {wrongCharacter, CodeError::BadCheck},
        {swapped, CodeError::BadCheck},
        {regionCode(missingOne), CodeError::NotSixtyCells},
        {"0000", CodeError::NotSixtyCells},
    };
    for (const auto& c : cases) {
        const DecodedRegion decoded = decodeRegionCode(c.code);
        EXPECT_EQ(decoded.error, c.error) << c.code;
        EXPECT_FALSE(decoded.region.has_value()) << c.code;
    }
    // The filling past a box's last cell is part of the code: a set bit there is refused. A
    // 2 x 1 box (columns 1, rows 0) fills 2 of its character's 5 bits: 11000 is "R", 11001 "S".
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // Appends the check character: each value times its place counted from 1, summed modulo 31.
    // For "10R" that is 1*1 + 0*2 + 24*3 = 73, and 73 % 31 = 11, which is "B". The weights differ
    // from place to place, so swapping two neighbours shifts the sum by the difference of their
    // values.
    const auto withCheck = [&](std::string code) {
        int sum = 0;
        for (std::size_t i = 0; i < code.size(); ++i) {
            sum = (sum + static_cast<int>(alphabet.find(code[i])) * static_cast<int>(i + 1)) % 31;
        }
        return code + alphabet[static_cast<std::size_t>(sum)];
    };
    EXPECT_EQ(regionCode(Board(2, 1)), withCheck("10R"));
    EXPECT_EQ(decodeRegionCode(withCheck("10R"), false).region, Board(2, 1));
    // The check is computed to match, so the stray filling bit alone causes the refusal, and it is
    // reported as a bad length.
    EXPECT_EQ(decodeRegionCode(withCheck("10S"), false).error, CodeError::BadLength);
    // A box of one gap is no region's code.
    EXPECT_EQ(decodeRegionCode(withCheck("000"), false).error, CodeError::NoCell);
}

// Holes are (row, column) pairs counted from 0 and must lie within 0 to 7, as the indexing is
// unchecked. Four different holes leave the sixty cells that a search needs.
Board eightByEightWithout(std::initializer_list<std::pair<int, int>> holes) {
    std::vector<std::string> rows(8, "########");
    for (const auto& [row, column] : holes) {
        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '.';
    }
    return fromRows(rows);
}

TEST(RegionTest, TheClassicShapesHaveTheirPublishedCounts) {
    const struct {
        const char* what;
        Board board;
        int symmetries;
        int classes;
    } cases[] = {
        {"holes (1,1) (1,6) (6,1) (6,6)", eightByEightWithout({{1, 1}, {1, 6}, {6, 1}, {6, 6}}), 8,
         188},
        {"holes (2,2) (2,5) (5,2) (5,5)", eightByEightWithout({{2, 2}, {2, 5}, {5, 2}, {5, 5}}), 8,
         21},
        {"holes (2,3) (3,5) (4,2) (5,4)", eightByEightWithout({{2, 3}, {3, 5}, {4, 2}, {5, 4}}), 4,
         126},
        {"holes (2,2) .. (5,5)", eightByEightWithout({{2, 2}, {3, 3}, {4, 4}, {5, 5}}), 4, 74},
        {"without its corners", eightByEightWithout({{0, 0}, {0, 7}, {7, 0}, {7, 7}}), 8, 2170},
        {"the centre (the menu's 8 x 8)", kBoard8x8, 8, 65},
    };
    for (const auto& c : cases) {
        const Solutions s(regionIdentity(c.board));
        EXPECT_EQ(s.symmetryCount(), c.symmetries) << c.what;
        EXPECT_EQ(s.classCount(), c.classes) << c.what;
        // The product holds because no class is symmetric, as the next check states: each class
        // then has as many different images as the board has symmetries. For the menu's 8 x 8 that
        // is 65 * 8 = 520.
        EXPECT_EQ(s.tilingCount(), c.classes * c.symmetries) << c.what;
        EXPECT_EQ(s.symmetricClassCount(), 0) << c.what;
    }
}

TEST(RegionTest, TheLibraryListsTwentyDistinctPlayableShapes) {
    std::set<std::string> names;
    std::set<std::string> codes;
    int playable = 0;
    for (const LibraryShape& shape : libraryShapes()) {
        const Board board = libraryBoard(shape);
        EXPECT_EQ(board.freeCellCount(), kBoardCells) << shape.name;
        EXPECT_TRUE(names.insert(shape.name).second) << shape.name;
        // The code is the same for each image of a region, so a shape listed again turned or
        // mirrored is caught here too.
        EXPECT_TRUE(codes.insert(regionCode(board)).second) << shape.name;
        EXPECT_EQ(boardChoiceOf(board), nullptr) << shape.name;
        EXPECT_EQ(libraryShapeOf(regionImage(board, Board::kTranspose)), &shape) << shape.name;
        // Runs a full search for each shape. A shape without a tiling does not fail by itself; it
        // just adds nothing to the count checked after the loop.
        playable += Solutions(board).tilingCount() > 0 ? 1 : 0;
    }
    EXPECT_GE(playable, 20);
}

TEST(RegionTest, ASymmetryOfARegionNumbersItsImages) {
    // Kept only by the half turn: two images, image 1 the half turn.
    const Board board60 = fromRows(
        {"...########", "###########", "###########", "###########", "###########", "########..."});
    // Six rows of 11 make 66 cells, less 3 gaps at the top left and 3 at the bottom right. A half
    // turn exchanges the two gaps, while a mirror image would put them in the other two corners.
    ASSERT_EQ(board60.freeCellCount(), 60);
    ASSERT_EQ(board60.symmetryCount(), 2);
    EXPECT_EQ(board60.symmetry(1), Board::kHalfTurn);
    const Solutions solutions(board60);
    // Without a tiling the loop below would check nothing and still pass.
    ASSERT_GT(solutions.tilingCount(), 0);
    EXPECT_EQ(solutions.symmetryOf(1), Board::kHalfTurn);
    // A step of 7 takes a sample of the tilings, which keeps the piece-by-piece comparison short.
    for (int t = 0; t < solutions.tilingCount(); t += 7) {
        const int image = solutions.tilingImage(t, 1);
        EXPECT_EQ(solutions.tilingName(image).classNumber, solutions.tilingName(t).classNumber);
        for (int piece = 0; piece < kPieceCount; ++piece) {
            // Image 1 of a tiling must hold each piece exactly where the half turn takes it, which
            // ties the numbering of images in Solutions to the board's own symmetries.
            EXPECT_EQ(solutions.cellsOf(image, piece),
                      board60.mapCells(solutions.cellsOf(t, piece), Board::kHalfTurn))
                << t << " " << piece;
        }
    }
}

}  // namespace
}  // namespace vuxa
