#include "solutions/solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/pieces.h"

namespace vuxa {
namespace {

constexpr int kPieces = 12;
constexpr CellSet kBoard = CellSet::firstCells(60);
constexpr const char* kLetters = "FUPNXVILYZWT";

// A tiling drawn as six rows of ten piece letters.
using Grid = std::array<std::string, 6>;

// A record of the tiling the tests use.
const Grid kExampleGrid = {"FNNNIIIIIP", "FFFNNXZZPP", "YFUUXXXZPP",
                           "YYUWWXVZZT", "YLUUWWVTTT", "YLLLLWVVVT"};
constexpr const char* kExample = "P-112 101 -37-194  30 250-160 300  83  50 222 261";

Grid mirroredLeftRight(Grid g) {
    for (std::string& row : g) {
        std::reverse(row.begin(), row.end());
    }
    return g;
}

Grid halfTurned(Grid g) {
    g = mirroredLeftRight(g);
    std::reverse(g.begin(), g.end());
    return g;
}

CellSet cellsOfLetter(const Grid& grid, char letter) {
    CellSet cells = 0;
    for (int k = 0; k < 60; ++k) {
        if (grid[k / 10][k % 10] == letter) {
            cells |= CellSet{1} << k;
        }
    }
    return cells;
}

// The register record of a grid: for each piece the lowest orientation and the code that
// cover its letters.
std::string recordOf(const Grid& grid) {
    Placements placements{};
    for (int p = 0; p < kPieces; ++p) {
        const CellSet want = cellsOfLetter(grid, kLetters[p]);
        bool found = false;
        for (int d = 0; d < 8 && !found; ++d) {
            for (int code = -22; code <= 37 && !found; ++code) {
                if (placementCells(p, d, code) == want) {
                    placements.set(p, static_cast<std::int16_t>(code),
                                   static_cast<std::int16_t>(d));
                    found = true;
                }
            }
        }
        EXPECT_TRUE(found) << kLetters[p];
    }
    return recordText(placements);
}

// The cells of a set under a board symmetry, cell by cell.
CellSet mirrored(CellSet cells, int symmetry) {
    CellSet out = 0;
    for (int k = 0; k < 60; ++k) {
        if ((cells >> k & 1) != 0) {
            const int row = (symmetry & kMirrorUpDown) != 0 ? 5 - k / 10 : k / 10;
            const int column = (symmetry & kMirrorLeftRight) != 0 ? 9 - k % 10 : k % 10;
            out |= CellSet{1} << (row * 10 + column);
        }
    }
    return out;
}

PlacedPiece placed(int piece, int orientation, int code) {
    const std::optional<CellSet> cells = placementCells(piece, orientation, code);
    EXPECT_TRUE(cells.has_value()) << piece << " " << orientation << " " << code;
    return {piece, cells.value_or(0)};
}

bool agrees(const Solutions& s, int tiling, const std::vector<PlacedPiece>& fixed) {
    return std::all_of(fixed.begin(), fixed.end(), [&](const PlacedPiece& f) {
        return f.piece >= 0 && f.piece < kPieces && s.cellsOf(tiling, f.piece) == f.cells;
    });
}

class SolutionsTest : public ::testing::Test {
protected:
    // Every test indexes all 9356 tilings.
    void SetUp() override { ASSERT_EQ(s.tilingCount(), Solutions::kTilingCount); }

    // Pieces of the example tiling where they lie in it.
    std::vector<PlacedPiece> fromExample(std::initializer_list<int> pieces) const {
        const int example = s.find(kExample).value();
        std::vector<PlacedPiece> fixed;
        for (const int p : pieces) {
            fixed.push_back({p, s.cellsOf(example, p)});
        }
        return fixed;
    }

    const Solutions& s = Solutions::shared();
};

// ---- Placements on the board ----

TEST(PlacementCellsTest, CoversTheCellsThatShowPieceWouldShow) {
    struct Case {
        const char* what;
        int piece, orientation, code;
        std::vector<int> cells;  // empty: refused
    };
    const Case cases[] = {
        {"F at 13", 0, 0, 13, {25, 34, 35, 36, 46}},
        {"P in the top-left corner", 2, 0, -21, {0, 1, 2, 10, 11}},
        {"P one further left", 2, 0, -22, {}},
        {"P one further up", 2, 0, -31, {}},
        {"F at 16", 0, 0, 16, {28, 37, 38, 39, 49}},
        {"F at 17 would wrap into column 0", 0, 0, 17, {}},
        {"X at -4", 4, 0, -4, {8, 17, 18, 19, 28}},
        {"X at -3 would wrap", 4, 3, -3, {}},
        {"standing I at 7", 6, 1, 7, {9, 19, 29, 39, 49}},
        {"standing I at 8", 6, 5, 8, {10, 20, 30, 40, 50}},
        {"standing I below the board", 6, 1, 23, {}},
        {"no such orientation", 0, 8, 13, {}},
        {"no such piece", 12, 0, 13, {}},
    };
    for (const Case& c : cases) {
        CellSet want = 0;
        for (const int cell : c.cells) {
            want |= CellSet{1} << cell;
        }
        const std::optional<CellSet> got = placementCells(c.piece, c.orientation, c.code);
        if (c.cells.empty()) {
            EXPECT_FALSE(got.has_value()) << c.what;
        } else {
            EXPECT_EQ(got, want) << c.what;
        }
    }
}

// ---- The enumeration ----

TEST_F(SolutionsTest, EveryTilingCoversEachCellOnceWithEachPieceOnce) {
    std::set<std::string> records;
    for (int t = 0; t < Solutions::kTilingCount; ++t) {
        const Placements pl = s.placements(t);
        CellSet covered = 0;
        for (int p = 0; p < kPieces; ++p) {
            const CellSet cells = s.cellsOf(t, p);
            ASSERT_EQ(cells.count(), 5) << t;
            ASSERT_EQ(cells & covered, 0u) << t;
            covered |= cells;
            // The piece really is that piece, in a canonical orientation, where its code says.
            ASSERT_EQ(placementCells(p, pl.orientation(p), pl.code(p)), cells) << t << " " << p;
            ASSERT_EQ(canonicalOrientation(static_cast<std::int16_t>(p), pl.orientation(p)),
                      pl.orientation(p));
        }
        ASSERT_EQ(covered, kBoard) << t;
        records.insert(s.record(t));
    }
    EXPECT_EQ(records.size(), 9356u);
}

TEST_F(SolutionsTest, EachClassIsFourDistinctImagesOfItsRepresentative) {
    for (int c = 1; c <= Solutions::kClassCount; ++c) {
        const int representative = Solutions::tilingOf({c, kIdentity});
        std::set<std::string> members;
        for (int k = 0; k < 4; ++k) {
            const int t = Solutions::tilingOf({c, k});
            ASSERT_EQ(Solutions::nameOf(t), (TilingName{c, k}));
            for (int p = 0; p < kPieces; ++p) {
                ASSERT_EQ(s.cellsOf(t, p), mirrored(s.cellsOf(representative, p), k))
                    << "class " << c << " image " << k;
            }
            members.insert(s.record(t));
        }
        ASSERT_EQ(members.size(), 4u) << "class " << c;
    }
}

TEST_F(SolutionsTest, ClassesAreNumberedByTheirLeastRecord) {
    for (int c = 1; c <= Solutions::kClassCount; ++c) {
        const std::string representative = s.record(Solutions::tilingOf({c, kIdentity}));
        for (int k = 1; k < 4; ++k) {
            ASSERT_LT(representative, s.record(Solutions::tilingOf({c, k}))) << c;
        }
        if (c > 1) {
            ASSERT_LT(s.record(Solutions::tilingOf({c - 1, kIdentity})), representative) << c;
        }
    }
    // Pinned, so that a change of order shows.
    EXPECT_EQ(s.record(0), "P  00  90-125 -47 220  43-160 271 290 150 -92 240");
    EXPECT_EQ(s.record(Solutions::tilingOf({Solutions::kClassCount, kIdentity})),
              "P -77-210 -33 -81 -10 190 340 224 140 -50 101 261");
}

TEST_F(SolutionsTest, TheNumberingDoesNotDependOnTheThreads) {
    const Solutions oneThread(1);
    const Solutions several(5);
    for (int t = 0; t < Solutions::kTilingCount; ++t) {
        ASSERT_EQ(oneThread.record(t), s.record(t)) << t;
        ASSERT_EQ(several.record(t), s.record(t)) << t;
    }
}

// ---- Records ----

TEST_F(SolutionsTest, EveryRecordFindsItsTiling) {
    for (int t = 0; t < Solutions::kTilingCount; ++t) {
        const std::string record = s.record(t);
        ASSERT_EQ(record.size(), 49u);
        ASSERT_EQ(s.find(record), t) << record;
        ASSERT_EQ(readRecordText(record), s.placements(t)) << record;
    }
}

TEST_F(SolutionsTest, WorkedExampleAndItsImagesAreOneClass) {
    ASSERT_EQ(recordOf(kExampleGrid), kExample);
    const std::optional<int> example = s.find(kExample);
    ASSERT_TRUE(example.has_value());
    EXPECT_EQ(s.record(*example), kExample);
    const TilingName name = Solutions::nameOf(*example);
    EXPECT_EQ(name, (TilingName{1376, kMirrorLeftRight}));  // pinned

    const std::optional<int> mirror = s.find(recordOf(mirroredLeftRight(kExampleGrid)));
    const std::optional<int> turned = s.find(recordOf(halfTurned(kExampleGrid)));
    ASSERT_TRUE(mirror.has_value());
    ASSERT_TRUE(turned.has_value());
    EXPECT_EQ(Solutions::nameOf(*mirror), (TilingName{name.classNumber, kIdentity}));
    EXPECT_EQ(Solutions::nameOf(*turned), (TilingName{name.classNumber, kMirrorUpDown}));
    EXPECT_EQ(Solutions::imageOf(*example, kMirrorLeftRight), *mirror);
    EXPECT_EQ(Solutions::imageOf(*example, kHalfTurn), *turned);
}

TEST_F(SolutionsTest, AnyOrientationWithTheRightCellsIsTheSameTiling) {
    // U in orientation 7 covers what its canonical orientation 1 covers.
    std::string line = kExample;
    ASSERT_EQ(line.substr(5, 4), " 101");
    line[8] = '7';
    EXPECT_EQ(s.find(line), s.find(kExample));
}

TEST_F(SolutionsTest, LinesThatAreNoTilingAreKnownAsSuch) {
    const std::string example = kExample;
    const auto withField = [&](int piece, const char* field) {
        return example.substr(0, 1 + 4 * piece) + field + example.substr(5 + 4 * piece);
    };
    struct Case {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"too short", example.substr(0, 48)},
        {"too long", example + "0"},
        {"bad digit", withField(0, "-1x2")},
        {"orientation 8", withField(0, "-118")},
        {"X moved onto the Z", withField(4, "  40")},
        {"F off the left edge", withField(0, "-122")},
        {"I below the board", withField(6, " 600")},
        {"T wrapped into column 0", withField(11, " 271")},
        {"Z and W trading places", withField(9, " 222").replace(41, 4, "  50")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(s.find(c.line).has_value()) << c.what << ": " << c.line;
    }
}

// ---- Queries ----

TEST_F(SolutionsTest, CountsAgreeWithFilteringEveryTiling) {
    const int example = s.find(kExample).value();
    struct Case {
        const char* what;
        std::vector<PlacedPiece> fixed;
        int expected;  // -1: only compared with the filter
    };
    const std::vector<Case> cases = {
        {"nothing fixed", {}, 9356},
        {"the example's X", fromExample({4}), -1},
        {"the example's X and F", fromExample({4, 0}), -1},
        {"the example's I, L and T", fromExample({6, 7, 11}), -1},
        {"all but the T of the example", fromExample({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1},
        {"the whole example", fromExample({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 1},
        {"X walling in the corner cell", {placed(4, 0, -11)}, 0},
        {"I in the top-left corner", {placed(6, 0, -20)}, -1},
        {"F twice at different places", {placed(0, 0, 13), placed(0, 0, 14)}, 0},
        {"F twice at one place", {placed(0, 0, 13), placed(0, 0, 13)}, -1},
        {"two pieces overlapping", {placed(4, 0, 13), placed(6, 0, 12)}, 0},
        {"a piece at cells of another shape", {{4, s.cellsOf(example, 0)}}, 0},
        {"no such piece", {{12, s.cellsOf(example, 0)}}, 0},
    };
    for (const Case& c : cases) {
        int filtered = 0;
        for (int t = 0; t < Solutions::kTilingCount; ++t) {
            filtered += agrees(s, t, c.fixed) ? 1 : 0;
        }
        if (c.expected >= 0) {
            EXPECT_EQ(filtered, c.expected) << c.what;
        }
        EXPECT_EQ(s.count(c.fixed), filtered) << c.what;
        const std::optional<int> hint = s.anyAgreeing(c.fixed);
        EXPECT_EQ(hint.has_value(), filtered > 0) << c.what;
        if (hint) {
            EXPECT_TRUE(agrees(s, *hint, c.fixed)) << c.what;
        }
    }
}

TEST_F(SolutionsTest, TheHintIsTheFirstAgreeingTilingForBoardsOfEverySize) {
    // Pieces taken from tilings across the table, in a changing order, plus one piece moved
    // from another tiling so that some boards agree with nothing.
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int t = 0; t < Solutions::kTilingCount; t += 97) {
        std::rotate(order.begin(), order.begin() + 5, order.end());
        const int stranger = (t * 7 + 3) % Solutions::kTilingCount;
        for (int n = 1; n <= 5; ++n) {
            std::vector<PlacedPiece> fixed;
            for (int i = 0; i < n; ++i) {
                const int from = i == 4 ? stranger : t;
                fixed.push_back({order[i], s.cellsOf(from, order[i])});
            }
            int first = -1;
            int filtered = 0;
            for (int u = 0; u < Solutions::kTilingCount; ++u) {
                if (agrees(s, u, fixed)) {
                    first = first < 0 ? u : first;
                    ++filtered;
                }
            }
            ASSERT_EQ(s.count(fixed), filtered) << t << " " << n;
            ASSERT_EQ(s.anyAgreeing(fixed).value_or(-1), first) << t << " " << n;
        }
    }
}

TEST_F(SolutionsTest, TheHintCoversTheFirstFreeCellAsItsTilingDoes) {
    struct Case {
        const char* what;
        std::vector<PlacedPiece> fixed;
        int firstFree;  // -1: no hint
    };
    const std::vector<Case> cases = {
        {"empty board", {}, 0},
        {"F and N fixed", fromExample({0, 3}), 4},
        {"F, N and I fixed", fromExample({0, 3, 6}), 9},
        {"all but the T", fromExample({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 39},
        {"full board", fromExample({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), -1},
        {"X walling in the corner cell", {placed(4, 0, -11)}, -1},
    };
    for (const Case& c : cases) {
        const std::optional<Hint> hint = s.hint(c.fixed);
        ASSERT_EQ(hint.has_value(), c.firstFree >= 0) << c.what;
        if (!hint) {
            continue;
        }
        EXPECT_TRUE(agrees(s, hint->tiling, c.fixed)) << c.what;
        const std::optional<CellSet> cells =
            placementCells(hint->piece, hint->orientation, hint->position);
        ASSERT_TRUE(cells.has_value()) << c.what;
        EXPECT_EQ(*cells, s.cellsOf(hint->tiling, hint->piece)) << c.what;
        EXPECT_NE(*cells >> c.firstFree & 1, 0u) << c.what;
        for (const PlacedPiece& f : c.fixed) {
            EXPECT_NE(f.piece, hint->piece) << c.what;
        }
    }
}

TEST_F(SolutionsTest, PieceAtNamesTheCoveringPiece) {
    const int example = s.find(kExample).value();
    for (int k = 0; k < 60; ++k) {
        EXPECT_EQ(kLetters[s.pieceAt(example, k)], kExampleGrid[k / 10][k % 10]) << k;
    }
}

TEST_F(SolutionsTest, TheTableIsSmall) {
    EXPECT_LT(s.memoryBytes(), 8u << 20);
}

// ---- Every board Board describes ----

struct BoardCase {
    const char* name;
    Board board;
    int classes;
    int symmetries;
};
const BoardCase kBoards[] = {
    {"6x10", kStandardBoard, 2339, 4},
    {"5x12", kBoard5x12, 1010, 4},
    {"4x15", kBoard4x15, 368, 4},
    {"3x20", kBoard3x20, 2, 4},
    {"8x8 without its centre", kBoard8x8, 65, 8},
};

// A board's table, built once in this program (the 10 x 6's is the shared one).
const Solutions& tableOf(const Board& board) {
    if (board == kStandardBoard) {
        return Solutions::shared();
    }
    static std::vector<std::unique_ptr<Solutions>> built;
    for (const auto& table : built) {
        if (table->board() == board) {
            return *table;
        }
    }
    built.push_back(std::make_unique<Solutions>(board));
    return *built.back();
}

// The first agreeing tiling and the number of them, by looking at every tiling.
std::pair<int, int> filter(const Solutions& s, const std::vector<PlacedPiece>& fixed) {
    int first = -1;
    int n = 0;
    for (int t = 0; t < s.tilingCount(); ++t) {
        if (agrees(s, t, fixed)) {
            first = first < 0 ? t : first;
            ++n;
        }
    }
    return {first, n};
}

TEST(BoardsTest, EveryTilingFoundCoversTheFreeCellsOnceAndItsRecordFindsIt) {
    const Tables& tables = sharedTables();
    for (const BoardCase& c : kBoards) {
        SCOPED_TRACE(c.name);
        const Solutions& s = tableOf(c.board);
        ASSERT_EQ(s.board(), c.board);
        ASSERT_EQ(s.symmetryCount(), c.symmetries);
        ASSERT_EQ(s.classCount(), c.classes);
        ASSERT_EQ(s.tilingCount(), c.classes * c.symmetries);
        EXPECT_EQ(s.symmetricClassCount(), 0);
        std::set<std::string> records;
        for (int t = 0; t < s.tilingCount(); ++t) {
            const Placements pl = s.placements(t);
            CellSet covered = 0;
            for (int p = 0; p < kPieces; ++p) {
                const CellSet cells = s.cellsOf(t, p);
                ASSERT_EQ(cells & covered, 0u) << t;
                covered |= cells;
                // The board's own position code and a canonical orientation give these cells.
                ASSERT_EQ(c.board.pieceCells(tables, p, pl.orientation(p), pl.code(p)), cells) << t;
                ASSERT_EQ(canonicalOrientation(static_cast<std::int16_t>(p), pl.orientation(p)),
                          pl.orientation(p));
            }
            ASSERT_EQ(covered, c.board.freeCells()) << t;
            // The record holds the board's codes: it reads back and finds this tiling.
            const std::string record = s.record(t);
            ASSERT_EQ(readRecordText(record), pl) << record;
            ASSERT_EQ(s.find(record), t) << record;
            records.insert(record);
        }
        EXPECT_EQ(static_cast<int>(records.size()), s.tilingCount());
    }
}

TEST(BoardsTest, TheImagesOfAClassAreItsRepresentativeUnderEachSymmetryInOrder) {
    for (const BoardCase& c : kBoards) {
        SCOPED_TRACE(c.name);
        const Solutions& s = tableOf(c.board);
        std::string previous;
        for (int cls = 1; cls <= s.classCount(); ++cls) {
            const int representative = s.tilingNumber({cls, kIdentity});
            const std::string least = s.record(representative);
            ASSERT_LT(previous, least) << cls;
            previous = least;
            std::set<std::string> members;
            for (int k = 0; k < s.symmetryCount(); ++k) {
                const int t = s.tilingNumber({cls, k});
                ASSERT_EQ(t, c.symmetries * (cls - 1) + k);
                ASSERT_EQ(s.tilingName(t), (TilingName{cls, k}));
                for (int p = 0; p < kPieces; ++p) {
                    ASSERT_EQ(s.cellsOf(t, p), c.board.mapCells(s.cellsOf(representative, p), k))
                        << "class " << cls << " image " << k;
                }
                for (int m = 0; m < s.symmetryCount(); ++m) {
                    const int image = s.tilingImage(t, m);
                    ASSERT_EQ(s.tilingName(image).classNumber, cls);
                    ASSERT_EQ(s.cellsOf(image, 0), c.board.mapCells(s.cellsOf(t, 0), m));
                    if (c.symmetries == 4) {
                        ASSERT_EQ(image, Solutions::imageOf(t, m));
                    }
                }
                members.insert(s.record(t));
                ASSERT_LE(least, s.record(t));
            }
            ASSERT_EQ(static_cast<int>(members.size()), s.symmetryCount()) << "class " << cls;
        }
    }
}

TEST(BoardsTest, CountsAndHintsOnTheThreeByTwenty) {
    const Solutions& s = tableOf(kBoard3x20);
    const auto of = [&](int tiling, std::initializer_list<int> pieces) {
        std::vector<PlacedPiece> fixed;
        for (const int p : pieces) {
            fixed.push_back({p, s.cellsOf(tiling, p)});
        }
        return fixed;
    };
    const auto x = [&](int code) {
        return PlacedPiece{4, kBoard3x20.pieceCells(sharedTables(), 4, 0, code).value()};
    };
    struct Case {
        const char* what;
        std::vector<PlacedPiece> fixed;
        int expected;
    };
    const std::vector<Case> cases = {
        {"nothing fixed", {}, 8},
        {"the X of tiling 0: both classes and their up-down images", of(0, {4}), 4},
        {"its X and P", of(0, {4, 2}), 2},
        {"its F", of(0, {0}), 1},
        {"all but its V", of(0, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}), 1},
        {"an X where no tiling has it", {x(-16)}, 0},
    };
    for (const Case& c : cases) {
        const auto [first, filtered] = filter(s, c.fixed);
        EXPECT_EQ(filtered, c.expected) << c.what;
        EXPECT_EQ(s.count(c.fixed), c.expected) << c.what;
        EXPECT_EQ(s.anyAgreeing(c.fixed).value_or(-1), first) << c.what;
        const std::optional<Hint> hint = s.hint(c.fixed);
        ASSERT_EQ(hint.has_value(), c.expected > 0) << c.what;
        if (!hint) {
            continue;
        }
        EXPECT_EQ(hint->tiling, first) << c.what;
        CellSet covered = 0;
        for (const PlacedPiece& f : c.fixed) {
            covered |= f.cells;
            EXPECT_NE(f.piece, hint->piece) << c.what;
        }
        const CellSet cells = s.cellsOf(hint->tiling, hint->piece);
        EXPECT_EQ(
            kBoard3x20.pieceCells(sharedTables(), hint->piece, hint->orientation, hint->position),
            cells)
            << c.what;
        EXPECT_TRUE(cells.contains(covered.firstMissing())) << c.what;
    }
}

TEST(BoardsTest, TheHintPassesOverBlockedCells) {
    const Solutions& s = tableOf(kBoard8x8);
    // A piece lying wholly after the blocked centre in reading order (cells 27, 28, 35, 36): with
    // the rest fixed, the first cell no piece covers is blocked and must be passed over.
    int tiling = -1;
    int last = -1;
    for (int t = 0; t < s.tilingCount() && last < 0; ++t) {
        for (int p = 0; p < kPieces && last < 0; ++p) {
            if (s.cellsOf(t, p).first() > 36) {
                tiling = t;
                last = p;
            }
        }
    }
    ASSERT_GE(last, 0);
    std::vector<PlacedPiece> fixed;
    for (int p = 0; p < kPieces; ++p) {
        if (p != last) {
            fixed.push_back({p, s.cellsOf(tiling, p)});
        }
    }
    const std::optional<Hint> hint = s.hint(fixed);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->tiling, tiling);
    EXPECT_EQ(hint->piece, last);
    fixed.push_back({last, s.cellsOf(tiling, last)});
    EXPECT_EQ(s.count(fixed), 1);
    EXPECT_FALSE(s.hint(fixed).has_value()) << "no cell left";
    // A piece on the centre lies in no tiling.
    const PlacedPiece onCentre{4, kBoard8x8.pieceCells(sharedTables(), 4, 0, 18).value()};
    EXPECT_NE(onCentre.cells & kBoard8x8.blocked(), 0u);
    EXPECT_EQ(s.count({&onCentre, 1}), 0);
}

// ---- The shared table ----

TEST(SharedSolutionsTest, BuiltOnceForAllCallers) {
    Solutions::startSharedBuild();
    Solutions::startSharedBuild();
    std::array<const Solutions*, 4> seen{};
    std::vector<std::thread> callers;
    for (const Solutions*& slot : seen) {
        callers.emplace_back([&slot] { slot = &Solutions::shared(); });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    for (const Solutions* p : seen) {
        EXPECT_EQ(p, &Solutions::shared());
    }
    EXPECT_EQ(Solutions::sharedIfReady(), &Solutions::shared());
    EXPECT_EQ(Solutions::shared().count({}), Solutions::kTilingCount);
}

}  // namespace
}  // namespace vuxa
