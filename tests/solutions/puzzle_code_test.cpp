#include "solutions/puzzle_code.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <string>
#include <vector>

#include "core/board_library.h"
#include "core/region.h"
#include "solutions/puzzles.h"

namespace vuxa {
namespace {

// The format written out apart from the library, as ARCHITECTURE.md gives it: a kind digit, the
// bits five to a digit, a check digit that brings h := 2h + x over GF(32) to zero.
struct CodeBits {
    std::string bits;  // '0' and '1'

    void put(unsigned value, int width) {
        for (int b = width - 1; b >= 0; --b) {
            bits += (value >> b & 1U) != 0 ? '1' : '0';
        }
    }
    // A given piece: its orientation and its first cell.
    void piece(int orientation, int cell) {
        put(static_cast<unsigned>(orientation), 3);
        put(static_cast<unsigned>(cell), 6);
    }
    void pieces(unsigned mask) {
        for (int p = 0; p < kPieceCount; ++p) {
            put(mask >> p & 1U, 1);
        }
    }
};

std::string digitsOf(const std::string& bits) {
    std::string out;
    for (std::size_t i = 0; i < bits.size(); i += 5) {
        int v = 0;
        for (std::size_t b = i; b < i + 5; ++b) {
            v = v * 2 + (b < bits.size() && bits[b] == '1' ? 1 : 0);
        }
        out += kCodeAlphabet[static_cast<std::size_t>(v)];
    }
    return out;
}

char checkOf(const std::string& digits) {
    int h = 0;
    const auto step = [&](int x) {
        h <<= 1;
        if (h >= 32) {
            h ^= 0b100101;
        }
        h ^= x;
    };
    for (const char c : digits) {
        step(static_cast<int>(kCodeAlphabet.find(c)));
    }
    step(0);
    return kCodeAlphabet[static_cast<std::size_t>(h)];
}

std::string withCheck(const std::string& digits) {
    return digits + checkOf(digits);
}

std::string codeOf(char kind, const CodeBits& bits) {
    return withCheck(std::string(1, kind) + digitsOf(bits.bits));
}

// The pieces' cells, which say what a puzzle is whatever orientation number names them.
std::vector<std::pair<int, CellSet>> cellsOf(const Board& board,
                                             const std::vector<GivenPiece>& given) {
    std::vector<std::pair<int, CellSet>> out;
    for (const GivenPiece& p : given) {
        out.emplace_back(p.piece,
                         board.pieceCells(sharedTables(), p.piece, p.orientation, p.position)
                             .value_or(CellSet{0}));
    }
    return out;
}

// Every level's puzzles and the day's on every board: the code reads back as the same board and
// the same pieces at the same cells, leaving the one tiling; the code is the documented one,
// readable aloud and short.
TEST(PuzzleCodeTest, EveryLevelsPuzzlesRoundTripOnEveryBoard) {
    for (const BoardChoice& choice : kBoardChoices) {
        SCOPED_TRACE(choice.name);
        const Board& board = *choice.board;
        const Solutions& solutions = Solutions::shared(board);
        std::vector<Puzzle> puzzles;
        for (const PuzzleLevel level :
             {PuzzleLevel::Easy, PuzzleLevel::Medium, PuzzleLevel::Hard}) {
            for (const std::uint64_t seed : {1ULL, 2ULL, 0x9E3779B97F4A7C15ULL}) {
                puzzles.push_back(drawPuzzle(solutions, level, seed));
            }
        }
        puzzles.push_back(dailyPuzzle(solutions, 20270103));
        for (const Puzzle& puzzle : puzzles) {
            const std::vector<GivenPiece> given = givenPlacements(solutions, puzzle);
            const std::string code = puzzleCode(board, given);
            SCOPED_TRACE(code);
            CodeBits bits;
            unsigned mask = 0;
            for (const int p : puzzle.givenPieces) {
                mask |= 1U << p;
            }
            bits.pieces(mask);
            const auto cells = cellsOf(board, given);
            for (std::size_t i = 0; i < given.size(); ++i) {
                bits.piece(canonicalOrientation(given[i].piece, given[i].orientation),
                           cells[i].second.first());
            }
            EXPECT_EQ(code, codeOf(code[0], bits));
            EXPECT_EQ(code[0], kCodeAlphabet[static_cast<std::size_t>(&choice - kBoardChoices)]);
            // Eleven given pieces on the 8 x 8 at the most: 25 digits.
            EXPECT_LE(code.size(), 25U);
            EXPECT_EQ(code.find_first_not_of(kCodeAlphabet), std::string::npos);

            const PuzzleCodeRead read = readPuzzleCode(code);
            ASSERT_TRUE(read.puzzle);
            EXPECT_EQ(read.puzzle->board, board);
            EXPECT_EQ(cellsOf(board, read.puzzle->given), cellsOf(board, given));
            std::vector<PlacedPiece> placed;
            for (const auto& [piece, cells] : cellsOf(board, read.puzzle->given)) {
                placed.push_back({piece, cells});
            }
            EXPECT_EQ(solutions.count(placed), 1);
            EXPECT_EQ(puzzleCode(board, read.puzzle->given), code) << "one code per puzzle";
        }
    }
}

// A board of the player's own travels with its puzzle: "R", the region's own code, the pieces
// with their cells numbered in the region's box.
TEST(PuzzleCodeTest, ARegionsPuzzlesRoundTripWithItsCode) {
    // The square without its corners (pieces' cells in an 8 x 8 box) and the two 5 x 6 with a
    // gap between (a 13 x 5 box: cells past 64).
    for (const std::size_t which : {std::size_t{4}, std::size_t{8}}) {
        const Board region = libraryBoard(libraryShapes()[which]);
        SCOPED_TRACE(regionCode(region));
        ASSERT_EQ(boardChoiceOf(region), nullptr);
        const Solutions& solutions = Solutions::shared(region);
        ASSERT_GT(solutions.tilingCount(), 0);
        for (const PuzzleLevel level : {PuzzleLevel::Easy, PuzzleLevel::Hard}) {
            const Puzzle puzzle = drawPuzzle(solutions, level, 5);
            const std::vector<GivenPiece> given = givenPlacements(solutions, puzzle);
            const std::string code = puzzleCode(region, given);
            SCOPED_TRACE(code);
            ASSERT_FALSE(code.empty());
            const std::string regionPart = regionCode(region);
            EXPECT_EQ(code.substr(0, 1 + regionPart.size()), "R" + regionPart);
            CodeBits bits;
            unsigned mask = 0;
            for (const int p : puzzle.givenPieces) {
                mask |= 1U << p;
            }
            bits.pieces(mask);
            const auto cells = cellsOf(region, given);
            const int cellBits = std::bit_width(static_cast<unsigned>(region.cellCount() - 1));
            for (std::size_t i = 0; i < given.size(); ++i) {
                bits.put(static_cast<unsigned>(
                             canonicalOrientation(given[i].piece, given[i].orientation)),
                         3);
                bits.put(static_cast<unsigned>(cells[i].second.first()), cellBits);
            }
            EXPECT_EQ(code, withCheck("R" + regionPart + digitsOf(bits.bits)));
            const PuzzleCodeRead read = readPuzzleCode(code);
            ASSERT_TRUE(read.puzzle);
            EXPECT_EQ(read.puzzle->board, region);
            EXPECT_EQ(cellsOf(region, read.puzzle->given), cells);

            // The region's code mistyped, its check and the whole's made to agree again: the
            // region's own check refuses it.
            std::string wrong = code.substr(0, code.size() - 1);
            wrong[3] = wrong[3] == 'Z' ? 'Y' : 'Z';
            EXPECT_FALSE(readPuzzleCode(withCheck(wrong)).puzzle);
        }
    }
    // A region of another size than 60 cells has no puzzle, nor a board that is no region's
    // identity.
    EXPECT_EQ(puzzleCode(Board(7, 7), {}), "");
    const Board region = libraryBoard(libraryShapes()[4]);
    CodeBits oneX;
    oneX.pieces(1U << 4);
    oneX.piece(0, 1);
    EXPECT_TRUE(readPuzzleCode(withCheck("R" + regionCode(region) + digitsOf(oneX.bits))).puzzle);
    const std::string sevenBySeven = regionCode(Board(7, 7));
    const PuzzleCodeRead other =
        readPuzzleCode(withCheck("R" + sevenBySeven + digitsOf(oneX.bits)));
    EXPECT_FALSE(other.puzzle);
    EXPECT_EQ(other.refusal, CodeRefusal::Unreadable);
}

// The code of the same puzzle read as a player may type it: small letters, the look-alikes,
// blanks and hyphens between groups.
TEST(PuzzleCodeTest, ReadsTheCodeAsAPlayerTypesIt) {
    const Solutions& solutions = Solutions::shared();
    std::string code;
    // A puzzle whose code holds a 0 and a 1, to be typed as O and I or L.
    for (int date = 20270101;
         code.find('0', 1) == std::string::npos || code.find('1', 1) == std::string::npos; ++date) {
        ASSERT_LT(date, 20270200);
        code = puzzleCode(kStandardBoard, givenPlacements(solutions, dailyPuzzle(solutions, date)));
    }
    const auto want = readPuzzleCode(code).puzzle;
    ASSERT_TRUE(want);
    std::string typed;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i > 0 && i % 4 == 0) {
            typed += i % 8 == 0 ? " " : "-";
        }
        const char c = code[i];
        typed += c == '0'   ? 'o'
                 : c == '1' ? (i % 2 == 0 ? 'I' : 'l')
                            : static_cast<char>(std::tolower(c));
    }
    SCOPED_TRACE(typed);
    const auto read = readPuzzleCode(" " + typed + " ").puzzle;
    ASSERT_TRUE(read);
    EXPECT_EQ(cellsOf(kStandardBoard, read->given), cellsOf(kStandardBoard, want->given));
}

TEST(PuzzleCodeTest, RefusesCodesThatAreNotOurs) {
    const Solutions& solutions = Solutions::shared();
    const std::string good =
        puzzleCode(kStandardBoard, givenPlacements(solutions, dailyPuzzle(solutions, 20270103)));
    ASSERT_TRUE(readPuzzleCode(good).puzzle);
    const std::string body = good.substr(0, good.size() - 1);
    const auto changed = [&](std::size_t at) {
        std::string s = good;
        s[at] = s[at] == 'Z' ? 'Y' : 'Z';
        return s;
    };
    std::string swapped = good;
    std::size_t at = 1;
    while (swapped[at] == swapped[at + 1]) {
        ++at;
    }
    std::swap(swapped[at], swapped[at + 1]);

    // The I (piece 6) lying along the top row from cell 0; the X (piece 4) with its first cell 1
    // (its cross's top) covers 11, as does the I across row 1 from cell 10.
    const auto twoPieces = [](int cellX, int iOrientation, int cellI) {
        CodeBits bits;
        bits.pieces(1U << 4 | 1U << 6);
        bits.piece(0, cellX);
        bits.piece(iOrientation, cellI);
        return bits;
    };
    // The orientations of the I along a row and down a column.
    int across = 0;
    while (boxExtent(sharedTables(), 6, across).height() != 1) {
        ASSERT_LT(++across, kOrientationCount);
    }
    const int down = rotateStep(static_cast<std::int16_t>(across));
    const CodeBits fits = twoPieces(1, across, 30);
    ASSERT_TRUE(readPuzzleCode(codeOf('0', fits)).puzzle) << "the fixture's pieces fit";
    CodeBits oneOnly;
    oneOnly.pieces(1U << 4);
    oneOnly.piece(0, 1);
    CodeBits none;
    none.pieces(0);
    CodeBits all;
    all.pieces((1U << kPieceCount) - 1);
    for (int p = 0; p < kPieceCount; ++p) {
        all.piece(0, 0);
    }
    CodeBits paddedWrong = oneOnly;
    paddedWrong.put(1, 1);  // a one in the bits that fill the last digit
    // On the 8 x 8 the X with its top at cell 19 has its centre on cell 27, in the hole.
    CodeBits inTheHole;
    inTheHole.pieces(1U << 4);
    inTheHole.piece(0, 19);
    CodeBits besideTheHole = inTheHole;
    besideTheHole.bits.replace(12 + 3, 6, "000001");

    const struct {
        const char* why;
        std::string code;
        CodeRefusal refusal;
    } bad[] = {
        {"empty", "", CodeRefusal::Unreadable},
        {"blanks only", "  - ", CodeRefusal::Unreadable},
        {"the check alone", good.substr(0, 3), CodeRefusal::Unreadable},
        {"a wrong check digit", body + (good.back() == '0' ? '1' : '0'), CodeRefusal::Unreadable},
        {"a wrong kind digit", changed(0), CodeRefusal::Unreadable},
        {"a wrong digit inside", changed(good.size() / 2), CodeRefusal::Unreadable},
        {"two digits swapped", swapped, CodeRefusal::Unreadable},
        {"a digit left out, checked again", withCheck(body.substr(0, body.size() - 1)),
         CodeRefusal::Unreadable},
        {"a digit more, checked again", withCheck(body + "0"), CodeRefusal::Unreadable},
        {"a U, in no alphabet", body.substr(0, 3) + "U" + body.substr(4), CodeRefusal::Unreadable},
        {"a star", body + "*", CodeRefusal::Unreadable},
        {"an unknown board", withCheck("7" + body.substr(1)), CodeRefusal::UnknownBoard},
        {"a kind no board has yet", withCheck("S" + body.substr(1)), CodeRefusal::UnknownBoard},
        {"a region's kind without a region's code", withCheck("R" + body.substr(1)),
         CodeRefusal::Unreadable},
        {"a region's code cut short",
         withCheck("R" + regionCode(libraryBoard(libraryShapes()[4])).substr(0, 5)),
         CodeRefusal::Unreadable},
        {"no piece given", codeOf('0', none), CodeRefusal::Unreadable},
        {"every piece given", codeOf('0', all), CodeRefusal::Unreadable},
        {"filling bits set", codeOf('0', paddedWrong), CodeRefusal::Unreadable},
        {"two pieces over one cell", codeOf('0', twoPieces(1, across, 10)),
         CodeRefusal::Unreadable},
        {"a first cell past the board", codeOf('0', twoPieces(1, across, 60)),
         CodeRefusal::Unreadable},
        {"off the right edge", codeOf('0', twoPieces(1, across, 36)), CodeRefusal::Unreadable},
        {"off the bottom", codeOf('0', twoPieces(1, down, 29)), CodeRefusal::Unreadable},
        {"an X across the left edge", codeOf('0', twoPieces(10, across, 30)),
         CodeRefusal::Unreadable},
        {"on the cells the 8 x 8 leaves out", codeOf('4', inTheHole), CodeRefusal::Unreadable},
    };
    ASSERT_TRUE(readPuzzleCode(codeOf('4', besideTheHole)).puzzle) << "the X beside the hole fits";
    ASSERT_TRUE(readPuzzleCode(codeOf('0', twoPieces(1, down, 19))).puzzle)
        << "the I down column 9 fits";
    for (const auto& c : bad) {
        SCOPED_TRACE(c.why);
        SCOPED_TRACE(c.code);
        const PuzzleCodeRead read = readPuzzleCode(c.code);
        EXPECT_FALSE(read.puzzle);
        EXPECT_EQ(read.refusal, c.refusal);
    }
}

}  // namespace
}  // namespace vuxa
