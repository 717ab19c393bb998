#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/core_world.h"
#include "tests/support/tiling.h"

namespace vuxa {
namespace {

using test::CoreWorld;

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { game.InitTables(); }

    void put(int piece, int pos, int dir) {
        game.putInCursor(static_cast<std::int16_t>(piece), static_cast<std::int16_t>(pos),
                         static_cast<std::int16_t>(dir));
    }

    CoreWorld w;
    Game& game = w.game;
};

// The edge test accepts a placement exactly when every covered cell lies on the board in the
// rows of the box, for every code, piece and orientation.
TEST_F(BoardTest, EdgeTestAcceptsExactlyTheGeometricPlacements) {
    for (int p = 0; p < kPieceCount; ++p) {
        for (int d = 0; d < kOrientationCount; ++d) {
            for (int code = -45; code <= 70; ++code) {
                int column = ((code % 10) + 10) % 10;
                if (column > 7) {
                    column -= 10;
                }
                const int row = (code - column) / 10;
                bool onBoard = true;
                for (int i = 0; i < kBoxCells; ++i) {
                    if (w.tables.covers(p, d, i)) {
                        const int r = row + i / 5;
                        const int c = column + i % 5;
                        onBoard = onBoard && r >= 0 && r <= 5 && c >= 0 && c <= 9;
                    }
                }
                EXPECT_EQ(placementFits(kStandardBoard, w.tables, p, d, code), onBoard)
                    << p << "/" << d << " at " << code;
            }
        }
    }
}

struct PlacementCase {
    int piece, pos, dir;
    std::vector<int> cells;
    float left, top;
};

TEST_F(BoardTest, ShowPieceCoversTheCellsOfTheCode) {
    const PlacementCase cases[] = {
        {0, 13, 0, {25, 34, 35, 36, 46}, 1440, 480}, {2, -21, 0, {0, 1, 2, 10, 11}, -480, -960},
        {0, 16, 0, {28, 37, 38, 39, 49}, 2880, 480}, {4, -4, 0, {8, 17, 18, 19, 28}, 2880, -480},
        {6, 23, 0, {43, 44, 45, 46, 47}, 1440, 960}, {6, 7, 1, {9, 19, 29, 39, 49}, 3360, 0},
        {6, 8, 1, {10, 20, 30, 40, 50}, -960, 480},
    };
    for (const auto& c : cases) {
        put(c.piece, c.pos, c.dir);
        EXPECT_EQ(w.cursorCells(), c.cells) << c.piece << " at " << c.pos;
        EXPECT_EQ(game.cursorCell(0).Left, c.left);
        EXPECT_EQ(game.cursorCell(0).Top, c.top);
        EXPECT_EQ(game.cursorCell(24).Left, c.left + 4 * 480);
        EXPECT_EQ(w.f.LabelMsg.text(), "");
        EXPECT_EQ(w.g.MoveBlocked, 0);
    }
    for (int p = 0; p < kPieceCount; ++p) {
        put(p, 13, 0);
        EXPECT_EQ(w.g.MoveBlocked, 0) << "every piece fits at 13";
    }
}

struct StepCase {
    const char* name;
    int piece, pos, dir;
    bool turn;  // ComMove2 instead of ComMove1
    int index;
    int posAfter, dirAfter;
    bool refused;
};

TEST_F(BoardTest, MoveAndTurnButtons) {
    const StepCase cases[] = {
        {"P corner left", 2, -21, 0, false, 1, -21, 0, true},
        {"P corner up", 2, -21, 0, false, 0, -21, 0, true},
        {"P corner right", 2, -21, 0, false, 2, -20, 0, false},
        {"P corner down", 2, -21, 0, false, 3, -11, 0, false},
        {"F right into next row", 0, 16, 0, false, 2, 16, 0, true},
        {"X right over the edge", 4, -4, 0, false, 2, -4, 0, true},
        {"lying I cannot stand at the bottom", 6, 23, 0, true, 0, 23, 0, true},
        {"standing I stays at 7", 6, 7, 1, false, 2, 7, 1, false},
        {"standing I stays at 8", 6, 8, 1, false, 1, 8, 1, false},
        {"rotate in the open", 0, 13, 0, true, 0, 13, 1, false},
        {"flip in the open", 0, 13, 1, true, 1, 13, 5, false},
    };
    for (const auto& c : cases) {
        put(c.piece, c.pos, c.dir);
        game.setMessage("old");
        if (c.turn) {
            game.ComMove2_Click(static_cast<std::int16_t>(c.index));
        } else {
            game.ComMove1_Click(static_cast<std::int16_t>(c.index));
        }
        EXPECT_EQ(w.g.CurPos, c.posAfter) << c.name;
        EXPECT_EQ(w.g.CurDir, c.dirAfter) << c.name;
        EXPECT_EQ(w.g.MoveBlocked, c.refused ? 1 : 0) << c.name;
        EXPECT_EQ(w.f.LabelMsg.text(), c.refused ? msg::kCannotMove : "") << c.name;
        EXPECT_EQ(w.cursorCells().size(), 5u) << c.name << ": the box is shown where it stays";
    }
}

// A quarter turn of a piece lying on a board too low for it standing passes over the standing
// orientations: on every board the turn buttons, pressed wherever the piece lies, reach each
// orientation that some place of the board holds, starting from the guide's.
TEST_F(BoardTest, TurnsReachEveryOrientationTheBoardHolds) {
    for (const BoardChoice& choice : kBoardChoices) {
        SCOPED_TRACE(choice.name);
        const Board& board = *choice.board;
        ASSERT_TRUE(game.chooseBoard(board));
        for (int p = 0; p < kPieceCount; ++p) {
            std::array<std::vector<int>, kOrientationCount> lies;  // the codes where it fits
            std::set<int> holds;
            for (int d = 0; d < kOrientationCount; ++d) {
                for (int row = -2; row < board.rows(); ++row) {
                    for (int column = -2; column <= board.columns() - 3; ++column) {
                        if (placementFits(board, w.tables, p, d, board.code(row, column))) {
                            lies[d].push_back(board.code(row, column));
                            holds.insert(d);
                        }
                    }
                }
            }
            std::set<int> reached{0};
            std::vector<int> open{0};
            while (!open.empty()) {
                const int d = open.back();
                open.pop_back();
                for (const int code : lies[d]) {
                    for (const std::int16_t button : {0, 1}) {
                        put(p, code, d);
                        game.ComMove2_Click(button);
                        if (w.g.MoveBlocked == 0 && reached.insert(w.g.CurDir).second) {
                            open.push_back(w.g.CurDir);
                        }
                    }
                }
            }
            EXPECT_EQ(reached, holds) << kPieceLetters[p];
        }
    }
    // The lying L on the 3 x 20 turns by half; on the 6 x 10 by a quarter, as ever.
    ASSERT_TRUE(game.chooseBoard(kBoard3x20));
    put(7, kBoard3x20.code(-1, 5), 0);
    game.ComMove2_Click(0);
    EXPECT_EQ(w.g.CurDir, 2);
    EXPECT_EQ(w.g.MoveBlocked, 0);
    ASSERT_TRUE(game.chooseBoard(kStandardBoard));
    put(7, 13, 0);
    game.ComMove2_Click(0);
    EXPECT_EQ(w.g.CurDir, 1);
}

// A piece's first place: on the board's cells, none left out; the 6 x 10's row 1, column 3
// wherever the piece lies there so; else the nearest such place (the box's top-left cell's
// distance), the first in reading order among places as near. Every piece and orientation on
// every board, against all the places the board has.
TEST_F(BoardTest, FirstPlaceIsTheNearestOnFreeCells) {
    const auto onFreeCells = [&](const Board& board, int p, int d, int code) {
        const auto cells = board.pieceCells(w.tables, p, d, code);
        return cells && (*cells & board.blocked()) == 0;
    };
    for (const BoardChoice& choice : kBoardChoices) {
        SCOPED_TRACE(choice.name);
        const Board& board = *choice.board;
        for (int p = 0; p < kPieceCount; ++p) {
            for (int d = 0; d < kOrientationCount; ++d) {
                SCOPED_TRACE(std::string(1, kPieceLetters[p]) + "/" + std::to_string(d));
                const std::optional<int> first = board.firstPlace(w.tables, p, d);
                ASSERT_EQ(first.has_value(), board.hasRoomFor(w.tables, p, d));
                if (!first) {
                    continue;
                }
                EXPECT_TRUE(onFreeCells(board, p, d, *first));
                const auto distance = [&](int code) {
                    const int dr = board.codeRow(code) - 1;
                    const int dc = board.codeColumn(code) - 3;
                    return dr * dr + dc * dc;
                };
                if (onFreeCells(board, p, d, board.code(1, 3))) {
                    EXPECT_EQ(*first, board.code(1, 3));
                }
                for (int row = -4; row < board.rows() + 2; ++row) {
                    for (int column = -2; column <= board.columns() - 3; ++column) {
                        const int code = board.code(row, column);
                        if (onFreeCells(board, p, d, code)) {
                            EXPECT_TRUE(distance(code) > distance(*first) ||
                                        (distance(code) == distance(*first) && code >= *first))
                                << "nearer, or as near and earlier: " << code;
                        }
                    }
                }
            }
        }
    }
    // Orientation 0, as a piece comes from the guide: the 6 x 10's 13 for every piece; on the
    // 8 x 8 the centre moves all but the Z up a row or to the right.
    for (int p = 0; p < kPieceCount; ++p) {
        EXPECT_EQ(kStandardBoard.firstPlace(w.tables, p, 0), 13) << kPieceLetters[p];
    }
    struct Case {
        const Board* board;
        char piece;
        int row, column;
    };
    const Case cases[] = {
        {&kBoard8x8, 'F', 0, 3},  {&kBoard8x8, 'U', 1, 4},   {&kBoard8x8, 'Z', 1, 3},
        {&kBoard8x8, 'X', 0, 3},  {&kBoard8x8, 'T', 1, 4},   {&kBoard5x12, 'F', 1, 3},
        {&kBoard4x15, 'F', 0, 3}, {&kBoard3x20, 'F', -1, 3}, {&kBoard3x20, 'I', 0, 3},
    };
    for (const Case& c : cases) {
        const int p = static_cast<int>(
            std::find(kPieceLetters.begin(), kPieceLetters.end(), c.piece) - kPieceLetters.begin());
        EXPECT_EQ(c.board->firstPlace(w.tables, p, 0), c.board->code(c.row, c.column))
            << c.piece << " on " << boardName(*c.board);
    }
}

TEST_F(BoardTest, NoPieceSelected) {
    // A refused step leaves MoveBlocked set; the fix then leaves no piece current.
    w.load();
    w.tk.randoms.push_back(0.0);
    game.ComStart_Click();
    for (int i = 0; i < 5; ++i) {
        game.ComMove1_Click(0);  // up to the top edge and refused there
    }
    ASSERT_EQ(w.g.MoveBlocked, 1);
    const std::int16_t fixedAt = w.g.CurPos;
    game.comFix_Click();
    ASSERT_EQ(w.g.CurPiece, -1);
    const CursorCell before = game.cursorCell(7);
    game.ComMove1_Click(3);
    game.ComMove1_Click(3);
    EXPECT_EQ(w.g.CurPos, fixedAt + 20);
    EXPECT_EQ(w.g.MoveBlocked, 1);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kNoPiece);
    EXPECT_EQ(game.cursorCell(7).Visible, before.Visible) << "nothing is drawn";

    // Presses without end never leave 16 bits.
    for (int i = 0; i < 5000; ++i) {
        game.ComMove1_Click(3);
    }
    EXPECT_GT(w.g.CurPos, 32000);
    EXPECT_LE(w.g.CurPos, std::numeric_limits<std::int16_t>::max());
    for (int i = 0; i < 10000; ++i) {
        game.ComMove1_Click(0);
    }
    EXPECT_LT(w.g.CurPos, -32000);
}

TEST_F(BoardTest, AcceptedStepClearsTheRefusal) {
    put(0, 16, 0);
    game.ComMove1_Click(2);
    EXPECT_EQ(w.f.LabelMsg.text(), msg::kCannotMove);
    game.ComMove1_Click(1);
    EXPECT_EQ(w.f.LabelMsg.text(), "");
    EXPECT_EQ(w.g.CurPos, 15);
}

TEST_F(BoardTest, SeparatingLinesFollowTheTags) {
    MainForm board;
    for (auto& cell : board.ImageBase) {
        cell.Tag = -1;
    }
    // Two pieces side by side in row 0 (cells 0-1 piece 3, cell 2 piece 5) and one below.
    board.ImageBase[0].Tag = 3;
    board.ImageBase[1].Tag = 3;
    board.ImageBase[2].Tag = 5;
    board.ImageBase[10].Tag = 5;
    board.ImageBase[12].Tag = 5;
    const BorderLines lines = computeBorderLines(kStandardBoard, board);
    BorderLines expected{};
    expected[2] = kLeftLine;  // between 1 (piece 3) and 2 (piece 5)
    expected[10] = kTopLine;  // between 0 and 10
    EXPECT_EQ(lines, expected) << "no line towards free cells or inside a piece";

    // A full tiling: every edge between two pieces, 104 at most, none inside one.
    for (int k = 0; k < kBoardCells; ++k) {
        board.ImageBase[k].Tag = static_cast<std::int16_t>(
            std::string("FUPNXVILYZWT").find(test::kExample[k / 10][k % 10]));
    }
    int count = 0;
    const BorderLines full = computeBorderLines(kStandardBoard, board);
    for (int k = 0; k < kBoardCells; ++k) {
        const char here = test::kExample[k / 10][k % 10];
        const bool top = k >= 10 && test::kExample[k / 10 - 1][k % 10] != here;
        const bool left = k % 10 >= 1 && test::kExample[k / 10][k % 10 - 1] != here;
        EXPECT_EQ(full[k], (top ? kTopLine : 0) | (left ? kLeftLine : 0)) << k;
        count += top + left;
    }
    EXPECT_GT(count, 0);

    // The half-second redraw reports new lines once: the second time nothing changed.
    w.load();
    w.tk.randoms.push_back(0.0);
    game.ComStart_Click();
    const auto places = test::placementsOf(w.tables, test::kExample);
    for (int p = 0; p < 3; ++p) {
        w.fix(p, places[p].code, places[p].dir);
    }
    game.takeChanges();
    game.DrawPieceBorders();
    EXPECT_TRUE(game.takeChanges().has(Change::Lines));
    game.DrawPieceBorders();
    EXPECT_FALSE(game.takeChanges().has(Change::Lines)) << "nothing new to draw the second time";
}

}  // namespace
}  // namespace vuxa
