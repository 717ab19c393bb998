// Random command sequences over the whole program without a window, on whichever board of the
// menu is chosen, with the game's invariants checked after every command. A failure names its
// seed and the commands that led to it; replay it with VUXA_SEQUENCE_SEED=<seed>
// VUXA_SEQUENCE_SEEDS=1 VUXA_SEQUENCE_STEPS=<n>.
//
// VUXA_SEQUENCE_SEED (first seed, default 1), VUXA_SEQUENCE_SEEDS (how many seeds, default 4) and
// VUXA_SEQUENCE_STEPS (commands per seed, default 1500) set the size of the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "records/patterns.h"
#include "tests/support/files.h"
#include "tests/support/fixture.h"
#include "tests/support/practice_tiling.h"
#include "tests/support/tiling.h"
#include "ui/hints.h"

namespace vuxa {
namespace {

constexpr std::int16_t kFree = -1;
constexpr std::int16_t kBlocked = 99;

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    return std::strtol(text, nullptr, 10);
}

// Every cell of the board's rectangle as bits, its left-out cells among them.
std::uint64_t rectangleCells(const Board& b) {
    return b.cellCount() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << b.cellCount()) - 1;
}
// The cells a tiling of the board covers.
std::uint64_t wholeBoard(const Board& b) {
    return rectangleCells(b) & ~b.blocked().low();
}

// The box's top-left cell for a position code: its column in -2..columns - 3, and its row.
int originColumn(const Board& b, int code) {
    const int n = b.columns();
    const int column = ((code % n) + n) % n;
    return column > n - 3 ? column - n : column;
}
int originRow(const Board& b, int code) {
    return (code - originColumn(b, code)) / b.columns();
}

// The board cells a placement covers, as bits; 0 when it does not lie on the board's rectangle.
std::uint64_t placementMask(const Board& b, const Tables& t, int piece, int dir, int code) {
    const int row = originRow(b, code);
    const int column = originColumn(b, code);
    std::uint64_t mask = 0;
    for (int i = 0; i < kBoxCells; ++i) {
        if (!t.covers(piece, dir, i)) {
            continue;
        }
        const int r = row + i / 5;
        const int c = column + i % 5;
        if (r < 0 || r >= b.rows() || c < 0 || c >= b.columns()) {
            return 0;
        }
        mask |= std::uint64_t{1} << (r * b.columns() + c);
    }
    return mask;
}

std::uint64_t cellsTagged(const Board& b, const MainForm& f, int tag) {
    std::uint64_t mask = 0;
    for (int k = 0; k < b.cellCount(); ++k) {
        if (f.ImageBase[k].Tag == tag) {
            mask |= std::uint64_t{1} << k;
        }
    }
    return mask;
}

// The place of a board in the menu's list, and the files its games are kept in.
int boardIndex(const Board& b) {
    for (int i = 0; i < static_cast<int>(std::size(kBoardChoices)); ++i) {
        if (*kBoardChoices[i].board == b) {
            return i;
        }
    }
    return -1;
}
constexpr int kBoardCount = static_cast<int>(std::size(kBoardChoices));
std::string boardFile(const char* stem, int board) {
    return board == 0 ? std::string(stem) + ".log"
                      : std::string(stem) + "_" + kBoardChoices[board].name + ".log";
}

int lowestCell(std::uint64_t mask) {
    return std::countr_zero(mask);
}

std::string clockText(int minutes, int seconds) {
    std::string text;
    if (minutes > 0) {
        text = " " + std::to_string(minutes) + "分";
    }
    return text + " " + std::to_string(seconds) + "秒";
}

// What the guided practice game plays towards, built once.
struct Plans {
    const Tables& tables = sharedTables();
    // Four P for each outline (empty for the targets without one).
    std::array<std::vector<test::Place>, kTargetCount> practice;
    // Every placement of P on the board.
    std::set<std::uint64_t> pShapes;
};

const Plans& plans() {
    static const Plans plans = [] {
        Plans p;
        for (int t = 0; t < kTargetCount; ++t) {
            p.practice[t] = test::tileWithP(p.tables, t);
        }
        for (int d = 0; d < kOrientationCount; ++d) {
            for (int code = -22; code <= 37; ++code) {
                if (const std::uint64_t mask =
                        placementMask(kStandardBoard, p.tables, 2, d, code)) {
                    p.pShapes.insert(mask);
                }
            }
        }
        return p;
    }();
    return plans;
}

// The buttons as a player meets them: the four moves take the box one row or column further
// (a move off the row's end would wrap to the next row, which no player means), the two turns
// keep its place; each is refused where the piece would leave the board. A quarter turn passes
// over the orientations that no place of the board can hold (a standing L on the 3 x 20), or
// the half-turned shapes could never be reached.
enum class Step { Up, Left, Right, Down, Rotate, Flip };  // in the buttons' order
constexpr Step kSteps[] = {Step::Up, Step::Left, Step::Right, Step::Down, Step::Rotate, Step::Flip};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));

// Where one piece can lie on one board and where each button takes it from there. Placements
// are numbered by code and orientation over the box's rows -2 to rows - 3: every shape covers
// its box's middle row, so no placement lies outside them.
class Moves {
public:
    Moves(const Board& board, const Tables& t, int piece)
        : lowest_(board.code(-2, -2)),
          codes_(board.code(board.rows() - 3, board.columns() - 3) - lowest_ + 1),
          next_(static_cast<std::size_t>(count() * kStepCount), -1) {
        std::vector<bool> fits(static_cast<std::size_t>(count()));
        std::array<bool, kOrientationCount> lies{};
        for (int code = lowest_; code < lowest_ + codes_; ++code) {
            for (int d = 0; d < kOrientationCount; ++d) {
                const bool on = placementMask(board, t, piece, d, code) != 0;
                fits[static_cast<std::size_t>(index(code, d))] = on;
                lies[d] = lies[d] || on;
            }
        }
        const auto holds = [&](int code, int d) {
            return code >= lowest_ && code < lowest_ + codes_ &&
                   fits[static_cast<std::size_t>(index(code, d))];
        };
        const int columns = board.columns();
        for (int code = lowest_; code < lowest_ + codes_; ++code) {
            for (int d = 0; d < kOrientationCount; ++d) {
                if (!holds(code, d)) {
                    continue;
                }
                const int column = originColumn(board, code);
                for (int s = 0; s < kStepCount; ++s) {
                    int to = code;
                    int turned = d;
                    switch (kSteps[s]) {
                        case Step::Up:
                            to -= columns;
                            break;
                        case Step::Down:
                            to += columns;
                            break;
                        case Step::Left:
                            to = column == -2 ? lowest_ - 1 : to - 1;
                            break;
                        case Step::Right:
                            to = column == columns - 3 ? lowest_ - 1 : to + 1;
                            break;
                        case Step::Rotate:
                            do {
                                turned = (turned & 4) | ((turned + 1) & 3);
                            } while (!lies[turned] && turned != d);
                            break;
                        case Step::Flip:
                            turned ^= 4;
                            break;
                    }
                    if (holds(to, turned)) {
                        next_[static_cast<std::size_t>(index(code, d) * kStepCount + s)] =
                            index(to, turned);
                    }
                }
            }
        }
        before_.resize(static_cast<std::size_t>(count()));
        for (int i = 0; i < count(); ++i) {
            for (int s = 0; s < kStepCount; ++s) {
                if (const int to = next(i, s); to >= 0) {
                    before_[static_cast<std::size_t>(to)].push_back(i);
                }
            }
        }
    }

    int count() const { return codes_ * kOrientationCount; }
    // A placement's number, or -1 for one that lies outside the box's rows.
    int index(int code, int dir) const {
        return code >= lowest_ && code < lowest_ + codes_ && dir >= 0 && dir < kOrientationCount
                   ? (code - lowest_) * kOrientationCount + dir
                   : -1;
    }
    int code(int index) const { return lowest_ + index / kOrientationCount; }
    int dir(int index) const { return index % kOrientationCount; }
    // Where a step takes the piece from a placement on the board: -1 when the button refuses.
    int next(int index, int step) const {
        return index < 0 ? -1 : next_[static_cast<std::size_t>(index * kStepCount + step)];
    }
    // The placements from which one step leads to this one.
    const std::vector<int>& before(int index) const {
        return before_[static_cast<std::size_t>(index)];
    }

private:
    int lowest_;
    int codes_;
    std::vector<int> next_;
    std::vector<std::vector<int>> before_;
};

// The fewest steps from each placement of a piece to a target placement: -1 where the target
// cannot be reached.
class Route {
public:
    Route(const Moves& moves, test::Place target)
        : moves_(moves), steps_(static_cast<std::size_t>(moves.count()), -1) {
        // Backwards from the target: a placement one step before a reached one is one further.
        const int goal = moves.index(target.code, target.dir);
        if (goal < 0) {
            return;
        }
        std::deque<int> open{goal};
        steps_[static_cast<std::size_t>(goal)] = 0;
        while (!open.empty()) {
            const int at = open.front();
            open.pop_front();
            for (const int from : moves.before(at)) {
                if (steps_[static_cast<std::size_t>(from)] < 0) {
                    steps_[static_cast<std::size_t>(from)] =
                        steps_[static_cast<std::size_t>(at)] + 1;
                    open.push_back(from);
                }
            }
        }
    }

    const Moves& moves() const { return moves_; }
    int steps(int code, int dir) const {
        const int i = moves_.index(code, dir);
        return i < 0 ? -1 : steps_[static_cast<std::size_t>(i)];
    }

private:
    const Moves& moves_;
    std::vector<int> steps_;
};

// Moves and routes are built once for each board and piece, and each target, as the guided
// games meet them.
const Route& routeTo(const Board& board, const Tables& t, int piece, test::Place target) {
    static std::map<std::pair<int, int>, Moves> moves;
    static std::map<std::tuple<int, int, int, int>, Route> routes;
    const int b = boardIndex(board);
    const auto key = std::tuple{b, piece, target.code, target.dir};
    auto it = routes.find(key);
    if (it == routes.end()) {
        auto m = moves.find({b, piece});
        if (m == moves.end()) {
            m = moves.emplace(std::pair{b, piece}, Moves(board, t, piece)).first;
        }
        it = routes.emplace(key, Route(m->second, target)).first;
    }
    return it->second;
}

// The invariants of the state, checked one by one; the first that breaks is kept.
class Invariants {
public:
    explicit Invariants(const test::World& w)
        : w_(w), g_(w.g), f_(w.f), t_(w.tables), b_(w.game.board()) {}

    std::string firstBroken() {
        numbers();
        controls();
        shape();
        cursor();
        board();
        if (g_.InGame == 1 && g_.activeMode() == 0) {
            normalGame();
        } else if (g_.InGame == 1) {
            practiceGame();
        } else {
            expect(!f_.Counter.Enabled, "the clock runs outside a game");
        }
        return broken_;
    }

private:
    void expect(bool holds, std::string_view what, int detail = -1) {
        if (holds || !broken_.empty()) {
            return;
        }
        broken_ = std::string(what);
        if (detail >= 0) {
            broken_ += " (" + std::to_string(detail) + ")";
        }
    }
    static bool within(int v, int low, int high) { return v >= low && v <= high; }

    // Every number within what it may hold.
    void numbers() {
        expect(within(g_.CurPiece, -1, 11), "CurPiece out of -1..11");
        expect(within(g_.CurDir, 0, 7), "CurDir out of 0..7");
        expect(within(g_.OldDir, 0, 7), "OldDir out of 0..7");
        expect(within(g_.InGame, 0, 1), "InGame not 0 or 1");
        expect(within(g_.GameMode, 0, 1), "GameMode not 0 or 1");
        expect(within(g_.PlayStyle, 0, 1), "PlayStyle not 0 or 1");
        expect(within(g_.MoveBlocked, 0, 1), "MoveBlocked not 0 or 1");
        expect(within(g_.startMode, 0, 1), "the mode of the last start not 0 or 1");
        expect(within(g_.TargetNo, 0, kTargetCount - 1), "TargetNo out of 0..11");
        expect(g_.PracticeCount >= 0, "PracticeCount negative");
        expect(w_.records.patterns.viewIndex() >= 0, "ViewIndex negative");
        for (int p = 0; p < kPieceCount; ++p) {
            expect(within(g_.Placement.orientation(p), 0, 7), "a stored orientation out of 0..7",
                   p);
        }
        // The clock: the parts as last shown make up the count, and the box shows them.
        expect(g_.ElapsedSec >= 0, "ElapsedSec negative");
        expect(g_.Minutes >= 0 && within(g_.Seconds, 0, 59), "Minutes or Seconds out of range");
        expect(g_.Minutes * 60 + g_.Seconds == g_.ElapsedSec,
               "Minutes and Seconds do not make up ElapsedSec");
        expect(f_.TextSucor.Text.empty() ||
                   f_.TextSucor.Text.text() == clockText(g_.Minutes, g_.Seconds),
               "the elapsed-time box does not show the count");
    }

    void controls() {
        expect(f_.menuNormal.Checked == (g_.GameMode == 0) &&
                   f_.menuOmake.Checked == (g_.GameMode == 1),
               "the mode's check marks disagree with GameMode");
        expect(f_.menuchild.Checked == (g_.PlayStyle == 0) &&
                   f_.menuadlt.Checked == (g_.PlayStyle == 1),
               "the style's check marks disagree with PlayStyle");
        // In the normal kind a puzzle on the board shows its kind: the date's, or its level's.
        const PuzzleState& puzzle = w_.game.puzzle();
        const std::string caption = f_.Label1.Caption.text();
        const bool level = caption == msg::kEasyCaption || caption == msg::kMediumCaption ||
                           caption == msg::kHardCaption;
        expect(g_.GameMode != 0   ? caption == "VUXA_Omake"
               : !puzzle.active() ? caption == "VUXA_Quintet"
               : puzzle.date != 0 ? caption == msg::kTodayCaption
                                  : level,
               "the mode label disagrees with GameMode or the puzzle");
        expect(f_.Label1.Visible != f_.ComPatern.Visible,
               "the mode label and the viewer button are both shown or both hidden");
        expect(!f_.ComPatern.Visible || g_.InGame == 0, "the viewer is open during a game");
    }

    // The board is one of the list, and everything kept for it is its own: the cells past its
    // rectangle unused, its left-out cells part of the frame (never covered, never shown), its
    // score table and register the ones being written. Practice is played on the 6 x 10 only.
    void shape() {
        const int index = boardIndex(b_);
        expect(index >= 0, "a board not in the list");
        for (int k = b_.cellCount(); k < kMaxBoardCells; ++k) {
            const BoardCell& cell = f_.ImageBase[k];
            expect(cell.Tag == kBlocked && !cell.Visible && cell.picture.kind == PictureKind::None,
                   "a cell past the board not blocked, hidden and without a picture", k);
        }
        for (int k = 0; k < b_.cellCount(); ++k) {
            expect(
                !b_.isBlocked(k) || (f_.ImageBase[k].Tag == kBlocked && !f_.ImageBase[k].Visible),
                "a left-out cell of the board covered or shown", k);
        }
        expect(g_.GameMode == 0 || b_ == kStandardBoard, "practice chosen on another board");
        expect(g_.InGame == 0 || g_.activeMode() == 0 || b_ == kStandardBoard,
               "a practice game on another board");
        if (index >= 0) {
            expect(w_.records.scores.file() == w_.dir.path() / boardFile("VUXA", index),
                   "the score table kept is not the board's", index);
            expect(w_.records.patterns.file() == w_.dir.path() / boardFile("PATERN", index),
                   "the register kept is not the board's", index);
        }
    }

    // The shown cursor cells are the current piece's shape, laid out as one 5 x 5 box at CurPos.
    void cursor() {
        shown_ = 0;
        std::uint64_t shape = 0;
        for (int i = 0; i < kBoxCells; ++i) {
            if (w_.game.cursorCell(i).Visible) {
                shown_ |= std::uint64_t{1} << i;
            }
            if (g_.CurPiece >= 0 && g_.CurPiece < kPieceCount &&
                t_.covers(g_.CurPiece, g_.CurDir, i)) {
                shape |= std::uint64_t{1} << i;
            }
        }
        if (shown_ == 0) {
            return;
        }
        expect(g_.CurPiece >= 0, "cursor cells shown with no piece current");
        expect(shown_ == shape, "the shown cursor cells are not the shape of CurPiece/CurDir");
        const float left = w_.game.cursorCell(0).Left;
        const float top = w_.game.cursorCell(0).Top;
        for (int i = 0; i < kBoxCells; ++i) {
            expect(
                w_.game.cursorCell(i).Left == left + static_cast<float>((i % 5) * kTwipsPerCell) &&
                    w_.game.cursorCell(i).Top == top + static_cast<float>((i / 5) * kTwipsPerCell),
                "the cursor cells are not laid out as one box", i);
        }
        // The codes of the box's places, rows -2 to rows - 3 (-22 to 37 on the 6 x 10).
        if (within(g_.CurPos, b_.code(-2, -2), b_.code(b_.rows() - 3, b_.columns() - 3))) {
            expect(left == static_cast<float>(originColumn(b_, g_.CurPos) * kTwipsPerCell) &&
                       top == static_cast<float>(originRow(b_, g_.CurPos) * kTwipsPerCell),
                   "the cursor box does not lie at CurPos");
        }
    }

    void board() {
        free_ = cellsTagged(b_, f_, kFree);
        blocked_ = cellsTagged(b_, f_, kBlocked);
        visible_ = 0;
        for (int k = 0; k < b_.cellCount(); ++k) {
            const int tag = f_.ImageBase[k].Tag;
            expect(tag == kFree || tag == kBlocked || within(tag, 0, 11), "a cell tag not valid",
                   k);
            if (f_.ImageBase[k].Visible) {
                visible_ |= std::uint64_t{1} << k;
            }
        }
        // A board blocked only where its shape leaves cells out is a normal board (a game's, a
        // finished one's or the viewer's): each piece on it lies exactly where Placement says,
        // five cells.
        if (blocked_ != b_.blocked()) {
            return;
        }
        expect(std::popcount(wholeBoard(b_) & ~free_) % 5 == 0,
               "the covered cells are not a multiple of five");
        for (int p = 0; p < kPieceCount; ++p) {
            const std::uint64_t cells = cellsTagged(b_, f_, p);
            expect(cells == 0 || cells == placementMask(b_, t_, p, g_.Placement.orientation(p),
                                                        g_.Placement.code(p)),
                   "a piece's cells do not match its Placement", p);
        }
    }

    void looks() {
        for (int k = 0; k < b_.cellCount(); ++k) {
            const bool covered = f_.ImageBase[k].Tag != kFree;
            const bool given = covered && w_.game.puzzle().isGiven(f_.ImageBase[k].Tag);
            const PictureKind want = given ? PictureKind::Given
                                     : g_.PlayStyle == 1
                                         ? (covered ? PictureKind::Mask : PictureKind::Normal)
                                         : (covered ? PictureKind::Normal : PictureKind::Gray);
            expect(f_.ImageBase[k].picture.kind == want, "a cell's look does not match its tag", k);
        }
    }

    void normalGame() {
        expect(blocked_ == b_.blocked(),
               "a blocked cell in a normal game beside the left-out ones");
        expect(free_ != 0, "a normal game runs on a full board");
        expect(visible_ == wholeBoard(b_), "a cell hidden during a game, or a left-out one shown");
        expect(f_.Counter.Enabled != f_.menuPause.Checked,
               "the clock stopped during a normal game, or runs while it is paused");
        for (int p = 0; p < kPieceCount; ++p) {
            expect(f_.ImageGaid[p].Visible == (cellsTagged(b_, f_, p) == 0),
                   "a guide image shown for a fixed piece or hidden for a free one", p);
        }
        if (g_.CurPiece < 0) {
            expect(shown_ == 0, "cursor shown with no piece current");
        } else {
            expect(shown_ != 0 && placementMask(b_, t_, g_.CurPiece, g_.CurDir, g_.CurPos) != 0,
                   "the current piece is not shown on the board");
            expect(cellsTagged(b_, f_, g_.CurPiece) == 0, "the current piece is also fixed");
            expect(!w_.game.puzzle().isGiven(g_.CurPiece), "a given piece is in the cursor");
        }
        for (int p = 0; p < kPieceCount; ++p) {
            expect(!w_.game.puzzle().isGiven(p) || cellsTagged(b_, f_, p) != 0,
                   "a given piece left the board of its puzzle", p);
        }
        looks();
    }

    void practiceGame() {
        expect(g_.CurPiece == 2, "the practice piece is not P");
        expect(isPracticeTarget(g_.TargetNo), "a practice game on a target without an outline");
        if (b_ != kStandardBoard) {
            return;  // told by shape(); the outlines are the 6 x 10's
        }
        for (int k = 0; k < b_.cellCount(); ++k) {
            const int tag = f_.ImageBase[k].Tag;
            if (t_.insideTarget(g_.TargetNo, k)) {
                expect(tag == kFree || within(tag, 1, 4), "a cell of the outline not free or P", k);
            } else {
                expect(tag == kBlocked, "a cell outside the outline not blocked", k);
            }
        }
        const int fixed = std::min<int>(g_.PracticeCount, 4);
        for (int n = 1; n <= 4; ++n) {
            const std::uint64_t cells = cellsTagged(b_, f_, n);
            if (n <= fixed) {
                expect(plans().pShapes.count(cells) == 1, "a practice piece is not one P", n);
            } else {
                expect(cells == 0, "cells tagged beyond PracticeCount", n);
            }
        }
        for (int t = 0; t < kTargetCount; ++t) {
            expect(f_.ImageGaid[t].Visible == isPracticeTarget(t),
                   "a practice guide image shown for a target without an outline or hidden", t);
        }
        if (free_ != 0) {
            expect(g_.PracticeCount <= 3, "four P fixed and the outline not full");
            expect(shown_ != 0 && placementMask(b_, t_, 2, g_.CurDir, g_.CurPos) != 0,
                   "the practice piece is not shown on the board");
            expect(f_.Counter.Enabled != f_.menuPause.Checked,
                   "the clock stopped during a practice game, or runs while it is paused");
            expect(visible_ == wholeBoard(b_), "a cell hidden during a practice game");
        } else {
            expect(!f_.Counter.Enabled, "the clock runs on a finished practice board");
            expect(visible_ == 0, "a cell shown on a finished practice board");
        }
        looks();
    }

    const test::World& w_;
    const GameState& g_;
    const MainForm& f_;
    const Tables& t_;
    const Board& b_;
    std::string broken_;
    std::uint64_t shown_ = 0, free_ = 0, blocked_ = 0, visible_ = 0;
};

std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(test::readAll(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

struct Stats {
    long commands = 0;
    long normalFinished = 0;
    std::array<long, kBoardCount> normalFinishedOn{};  // in the menu's order of boards
    long practiceFinished = 0;
    long newPatterns = 0;
};

// One program, driven by one seeded generator.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : seed_(seed), rng_(seed) {
        // Start as a stored setting may leave it: a practice board loaded blocks every cell
        // until the first start.
        w_.tk.settings["VUXA/Startup/Game"] = chance(0.3) ? "1" : "0";
        w_.tk.settings["VUXA/Startup/Play"] = chance(0.5) ? "1" : "0";
        if (chance(0.3)) {
            w_.tk.settings["VUXA/Startup/Board"] = kBoardChoices[randomBoard()].name;
        }
        w_.load();
        pickRegime();
    }

    // Runs the commands; the first broken invariant with the way to it, or an empty text.
    std::string run(long steps) {
        for (long step = 1; step <= steps; ++step) {
            prepareToolkit();
            const std::int16_t mode = g().activeMode();
            const bool wasPaused = w_.game.paused();
            const Position before = w_.game.position();
            if (chance(1.0 / 250)) {
                pickRegime();
            }
            if (regime_ == Regime::Random || chance(0.07)) {
                randomCommand();
            } else if (regime_ == Regime::FinishNormal) {
                guidedNormal();
            } else {
                guidedPractice();
            }
            w_.form.afterEvent();  // as the window runs every handler
            ++stats.commands;
            std::string broken = std::exchange(postcondition_, {});
            if (broken.empty()) {
                broken = Invariants(w_).firstBroken();
            }
            // Paused, the game stands still: only the pause's end or a new start moves it.
            if (broken.empty() && w_.game.paused()) {
                if (f().Counter.Enabled || g().InGame != 1) {
                    broken = "a pause outside a game or with the clock running";
                } else if (wasPaused && w_.game.position() != before) {
                    broken = "the position changed while the game was paused";
                }
            }
            // A completed board has no history left (a finished practice board stays "in game").
            const bool open =
                std::any_of(f().ImageBase.begin(), f().ImageBase.end(),
                            [](const BoardCell& cell) { return cell.Tag == kFreeTag; });
            if (broken.empty() && g().InGame == 1 && open && !w_.game.paused() &&
                chance(1.0 / 40)) {
                broken = undoEverything();
            }
            if (broken.empty()) {
                broken = afterCompletion(mode);
            }
            if (!broken.empty()) {
                return report(step, broken);
            }
        }
        return {};
    }

    Stats stats;

private:
    enum class Regime { Random, FinishNormal, FinishPractice };

    const GameState& g() { return w_.g; }
    const MainForm& f() { return w_.f; }

    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    void pickRegime() {
        const int r = uniform(0, 9);
        regime_ = r < 4 ? Regime::Random : r < 8 ? Regime::FinishNormal : Regime::FinishPractice;
    }

    // Every box and prompt of the coming command is answered from fresh queues; the records of
    // what was asked are dropped so that a long run keeps its memory.
    void prepareToolkit() {
        test::FakeToolkit& tk = w_.tk;
        tk.boxes.clear();
        tk.events.clear();
        tk.prompts.clear();
        tk.answers.clear();
        tk.inputs.clear();
        tk.randoms.clear();
        static const char* const kNames[] = {"たろう", "Player", ""};
        tk.inputs.push_back(kNames[uniform(0, 2)]);
        for (int i = 0; i < 8; ++i) {
            tk.randoms.push_back(std::uniform_real_distribution<double>(0.0, 1.0)(rng_));
        }
    }

    void note(std::string what) {
        trace_.push_back(std::move(what));
        if (trace_.size() > 40) {
            trace_.pop_front();
        }
    }

    Answer yesNo() { return chance(0.5) ? Answer::Yes : Answer::No; }
    static const char* name(Answer a) { return a == Answer::Yes ? "Yes" : "No"; }

    // ---- The commands ----

    void move(int index) {
        note("ComMove1_Click(" + std::to_string(index) + ")");
        w_.game.ComMove1_Click(static_cast<std::int16_t>(index));
    }
    void turn(int index) {
        note("ComMove2_Click(" + std::to_string(index) + ")");
        w_.game.ComMove2_Click(static_cast<std::int16_t>(index));
    }
    void guide(int index) {
        note("imageGaid_Click(" + std::to_string(index) + ")");
        w_.game.imageGaid_Click(static_cast<std::int16_t>(index));
    }
    void fix() {
        note("comFix_Click");
        w_.game.comFix_Click();
    }
    // A click on a board cell; on a hidden one it lands on the picture under the board.
    void pickUp(int cell) {
        if (f().ImageBase[cell].Visible) {
            note("imageBase_Click(" + std::to_string(cell) + ")");
            w_.game.imageBase_Click(static_cast<std::int16_t>(cell));
            return;
        }
        const int columns = w_.game.board().columns();
        const int x = (cell % columns) * kTwipsPerCell + 240;
        const int y = (cell / columns) * kTwipsPerCell + 240;
        note("ImagePic_MouseDown(" + std::to_string(x) + "," + std::to_string(y) + ")");
        w_.form.ImagePic_MouseDown(x, y);
    }
    // Start, with what it must leave: a new game of the mode now chosen, or on No nothing
    // changed.
    void start(Answer answer) {
        w_.tk.answers.push_back(answer);
        note(std::string("ComStart_Click, ") + name(answer) + " if asked");
        const bool restarts = g().InGame == 0 || answer == Answer::Yes;
        const GameState before = g();
        const auto cells = f().ImageBase;
        w_.game.ComStart_Click();
        if (restarts) {
            if (g().InGame != 1 || g().activeMode() != g().GameMode || g().ElapsedSec != 0 ||
                !f().TextSucor.Text.empty() || !f().Counter.Enabled) {
                postcondition_ = "Start did not begin a game of the chosen mode from 0";
            }
        } else if (g().InGame != 1 || g().CurPiece != before.CurPiece ||
                   g().CurPos != before.CurPos || g().CurDir != before.CurDir ||
                   g().ElapsedSec != before.ElapsedSec ||
                   !std::equal(cells.begin(), cells.end(), f().ImageBase.begin(),
                               [](const BoardCell& a, const BoardCell& b) {
                                   return a.Tag == b.Tag && a.Visible == b.Visible;
                               })) {
            postcondition_ = "a No to the restart question changed the game";
        }
    }
    // A puzzle from the menu: a normal game with pieces given and exactly one tiling left.
    void puzzle(PuzzleChoice choice, Answer answer) {
        w_.tk.answers.push_back(answer);
        note("menuPuzzle_Click(" + std::to_string(static_cast<int>(choice)) + "), " + name(answer) +
             " if asked");
        const bool restarts = g().InGame == 0 || answer == Answer::Yes;
        const Board was = w_.game.board();
        w_.form.menuPuzzle_Click(choice);
        if (!restarts) {
            // Start's own No is checked there; today's puzzle asks as the board's choice does.
            if (w_.game.board() != was) {
                postcondition_ = "a No to the restart question changed the board";
            }
            return;
        }
        const PuzzleState& p = w_.game.puzzle();
        const Board& board = w_.game.board();
        if (board != (choice == PuzzleChoice::Today ? kStandardBoard : was)) {
            postcondition_ = "a puzzle on another board than the chosen one (today's: the 6 x 10)";
        } else if (g().InGame != 1 || g().GameMode != 0 || g().activeMode() != 0 ||
                   g().ElapsedSec != 0 || !f().Counter.Enabled || !p.active() ||
                   f().LabelMsg.message() != Text(msg::kPuzzleStart).arg(p.toPlace())) {
            postcondition_ = "the menu did not begin a puzzle game from 0";
        } else if (Solutions::shared(board).count(fixedPieces(w_.game)) != 1) {
            postcondition_ = "a puzzle's given pieces leave more or less than one tiling";
        }
    }
    int shownCursorCell() const {
        for (int i = 0; i < kBoxCells; ++i) {
            if (w_.game.cursorCell(i).Visible) {
                return i;
            }
        }
        return -1;
    }
    // A left-button drag through the form's mouse entry points: press, moves, release.
    void drag(int cell, const std::vector<std::pair<int, int>>& moves) {
        std::string what = "drag cell " + std::to_string(cell) + " by";
        w_.form.cursorPressed(static_cast<std::int16_t>(cell), kLeftButton, 240, 240);
        for (const auto& [dx, dy] : moves) {
            what += " (" + std::to_string(dx) + "," + std::to_string(dy) + ")";
            w_.form.cursorMoved(static_cast<std::int16_t>(cell), 240 + dx, 240 + dy);
        }
        note(what);
        w_.form.cursorReleased(static_cast<std::int16_t>(cell));
    }

    // What a board just chosen must be: the one played on, reset with no game and no cursor,
    // every cell of it free but its left-out ones, the start hint, no steps to take back. Chosen
    // while practice is (on the 6 x 10), it is reset as a practice board, as the load leaves
    // one: the last outline's cells free, the others blocked, all shown.
    std::string freshBoard(const Board& board, bool practice) {
        if (w_.game.board() != board) {
            return "the board played on is not the one chosen";
        }
        if (g().InGame != 0 || f().Counter.Enabled || w_.game.paused() ||
            w_.game.puzzle().active()) {
            return "a game runs on a board just chosen";
        }
        if (f().PicturePeace.Shown || f().LabelMsg.text() != msg::kStartHint) {
            return "a board just chosen shows a cursor or not the start hint";
        }
        if (w_.form.undoSteps() != 0 || w_.form.redoSteps() != 0) {
            return "a board just chosen keeps steps to take back";
        }
        for (int k = 0; k < kMaxBoardCells; ++k) {
            const BoardCell& cell = f().ImageBase[k];
            const bool unused = k >= board.cellCount() || board.isBlocked(k);
            const bool free = !unused && (!practice || w_.tables.insideTarget(g().TargetNo, k));
            if (cell.Tag != (free ? kFree : kBlocked) || cell.Visible == unused) {
                return "cell " + std::to_string(k) + " of a board just chosen is not " +
                       (unused ? "blocked and hidden"
                        : free ? "free and shown"
                               : "blocked and shown");
            }
        }
        return {};
    }
    // A game just begun on a board by the Yes to the restart question: the board the one chosen,
    // a new game of the kind chosen on it from 0, its cells those of an empty board (practice:
    // the outline's free, the others blocked), no puzzle and no steps to take back.
    std::string restartedOn(const Board& board) {
        if (w_.game.board() != board) {
            return "the game begun by the board's Yes is not on the board chosen";
        }
        if (g().InGame != 1 || g().activeMode() != g().GameMode || g().ElapsedSec != 0 ||
            !f().TextSucor.Text.empty() || !f().Counter.Enabled || w_.game.paused() ||
            w_.game.puzzle().active() || !f().PicturePeace.Shown) {
            return "the board's Yes did not begin a game of the chosen kind from 0";
        }
        if (w_.form.undoSteps() != 0 || w_.form.redoSteps() != 0) {
            return "a game begun by the board's Yes keeps steps to take back";
        }
        for (int k = 0; k < board.cellCount(); ++k) {
            const bool free = !board.isBlocked(k) &&
                              (g().activeMode() == 0 || w_.tables.insideTarget(g().TargetNo, k));
            if (f().ImageBase[k].Tag != (free ? kFree : kBlocked)) {
                return "cell " + std::to_string(k) + " of a game begun by the board's Yes is not " +
                       (free ? "free" : "blocked");
            }
        }
        return {};
    }
    // "盤の形": a board of the list, answered Yes or No when the restart question comes. On a
    // No nothing changed; on a Yes a new game runs on it; outside a game the board is the one
    // chosen, fresh.
    void chooseBoard(int index, Answer answer) {
        const Board& board = *kBoardChoices[index].board;
        const bool asks = g().InGame == 1;
        if (asks) {
            w_.tk.answers.push_back(answer);
        }
        note(std::string("menuBoard_Click(") + kBoardChoices[index].name + ")" +
             (asks ? std::string(", ") + name(answer) : std::string()));
        const Board was = w_.game.board();
        const GameState before = g();
        const Position position = w_.game.position();
        const std::size_t steps = w_.form.undoSteps();
        const bool practice = g().GameMode == 1 && board == kStandardBoard;
        w_.form.menuBoard_Click(board);
        if (asked(msg::kRestartQuestion) != asks) {
            postcondition_ = "the board's choice asked outside a game, or did not ask during one";
        } else if (asks && answer == Answer::No) {
            if (w_.game.board() != was || g() != before || w_.game.position() != position ||
                w_.form.undoSteps() != steps) {
                postcondition_ = "a No to the board's restart question changed the game";
            }
        } else if (asks) {
            postcondition_ = restartedOn(board);
        } else {
            postcondition_ = freshBoard(board, practice);
        }
    }
    // Practice, which is played on the 6 x 10: from another board it asks as the board's choice
    // does, and on a No nothing changed.
    void choosePractice(Answer answer) {
        const Board was = w_.game.board();
        const bool asks = g().InGame == 1 && was != kStandardBoard;
        if (asks) {
            w_.tk.answers.push_back(answer);
        }
        note(std::string("menuOmake_Click") + (asks ? std::string(", ") + name(answer) : ""));
        const GameState before = g();
        const Position position = w_.game.position();
        w_.form.menuOmake_Click();
        if (asked(msg::kRestartQuestion) != asks) {
            postcondition_ = "practice asked on the 6 x 10 or outside a game, or did not ask";
        } else if (asks && answer == Answer::No) {
            if (w_.game.board() != was || g() != before || w_.game.position() != position) {
                postcondition_ = "a No to practice's restart question changed the game";
            }
        } else if (w_.game.board() != kStandardBoard || g().GameMode != 1) {
            postcondition_ = "practice chosen, and not on the 6 x 10";
        } else if (asks) {
            postcondition_ = restartedOn(kStandardBoard);
        } else if (was != kStandardBoard) {
            postcondition_ = freshBoard(kStandardBoard, false);  // chosen before practice is
        }
    }
    bool asked(std::string_view text) const {
        return std::any_of(w_.tk.boxes.begin(), w_.tk.boxes.end(),
                           [&](const auto& box) { return box.text == text; });
    }

    void randomCommand() {
        // Weights: moves, turns, guide, fix, pick-up, picture press, start, mode, style,
        // viewer, next pattern, clock tick, redraw tick, drag, click, double click, puzzle,
        // undo, redo, pause, size, board.
        static const std::discrete_distribution<int>::param_type kWeights(
            {20, 8, 8, 8, 8, 2, 3, 2, 2, 1, 3, 10, 3, 6, 2, 3, 2, 4, 2, 2, 1, 2});
        const Board& board = w_.game.board();
        std::discrete_distribution<int> pick(kWeights);
        const int cursor = shownCursorCell();
        const int cell = cursor >= 0 && chance(0.9) ? cursor : uniform(0, kBoxCells - 1);
        switch (pick(rng_)) {
            case 0:
                move(uniform(0, 3));
                break;
            case 1:
                turn(uniform(0, 1));
                break;
            case 2:
                guide(uniform(0, kPieceCount - 1));
                break;
            case 3:
                fix();
                break;
            case 4:
                // Now and then a cell past the board's, which takes no click.
                pickUp(uniform(0, chance(0.95) ? board.cellCount() - 1 : kMaxBoardCells - 1));
                break;
            case 5: {
                const int x = uniform(-480, board.columns() * kTwipsPerCell + 480);
                const int y = uniform(-480, board.rows() * kTwipsPerCell + 480);
                note("ImagePic_MouseDown(" + std::to_string(x) + "," + std::to_string(y) + ")");
                w_.form.ImagePic_MouseDown(x, y);
                break;
            }
            case 6:
                start(yesNo());
                break;
            case 7:
                if (chance(0.5)) {
                    note("menuNormal_Click");
                    w_.form.menuNormal_Click();
                } else {
                    choosePractice(yesNo());
                }
                break;
            case 8:
                if (chance(0.5)) {
                    note("menuadlt_Click");
                    w_.game.menuadlt_Click();
                } else {
                    note("menuchild_Click");
                    w_.game.menuchild_Click();
                }
                break;
            case 9: {
                const Answer a = yesNo();
                w_.tk.answers.push_back(a);
                note(std::string("menuPatern_Click, ") + name(a) + " if asked");
                w_.form.menuPatern_Click();
                break;
            }
            case 10:
                // A hidden button takes no click.
                if (f().ComPatern.Visible) {
                    note("ComPatern_Click");
                    w_.form.ComPatern_Click();
                }
                break;
            case 11:
                // The clock only ticks while it is enabled; now and then the player takes a
                // while over a move.
                if (f().Counter.Enabled) {
                    const int ticks = chance(0.9) ? 1 : uniform(10, 400);
                    note("Counter_Timer x " + std::to_string(ticks));
                    for (int i = 0; i < ticks && f().Counter.Enabled; ++i) {
                        w_.game.Counter_Timer();
                    }
                }
                break;
            case 12:
                note("Timer_Timer");
                w_.game.Timer_Timer();
                break;
            case 13: {
                // Up to half the board's width and a little more than half its height.
                const int wide = board.columns() * kTwipsPerCell / 2;
                const int high = board.rows() * kTwipsPerCell * 5 / 9;
                std::vector<std::pair<int, int>> moves(uniform(1, 3));
                for (auto& m : moves) {
                    m = {uniform(-wide, wide), uniform(-high, high)};
                }
                drag(cell, moves);
                break;
            }
            case 14: {
                const int button = chance(0.5) ? kLeftButton : kRightButton;
                note("click cell " + std::to_string(cell) + " button " + std::to_string(button));
                w_.form.cursorPressed(static_cast<std::int16_t>(cell), button, 100, 100);
                w_.form.cursorReleased(static_cast<std::int16_t>(cell));
                break;
            }
            case 16:
                puzzle(static_cast<PuzzleChoice>(uniform(0, 3)), yesNo());
                break;
            case 17:
                note("menuUndo_Click");
                w_.form.menuUndo_Click();
                break;
            case 18:
                note("menuRedo_Click");
                w_.form.menuRedo_Click();
                break;
            case 19:
                note("menuPause_Click");
                w_.form.menuPause_Click();
                break;
            case 20: {
                // The size is the window's alone: the game's state stays as it was.
                const Position was = w_.game.position();
                const int percent = kZoomPercents[static_cast<std::size_t>(
                    uniform(0, static_cast<int>(kZoomPercents.size()) - 1))];
                note("menuZoom_Click " + std::to_string(percent));
                w_.form.menuZoom_Click(percent);
                if (w_.game.position() != was || f().Zoom != percent) {
                    postcondition_ = "a change of size changed the game";
                }
                break;
            }
            case 21:
                chooseBoard(randomBoard(), yesNo());
                break;
            default: {
                const int button = chance(0.5) ? kLeftButton : kRightButton;
                const auto index = static_cast<std::int16_t>(cell);
                note("double click cell " + std::to_string(cell) + " button " +
                     std::to_string(button));
                w_.form.cursorPressed(index, button, 100, 100);
                w_.form.cursorReleased(index);
                w_.form.cursorDoubleClicked(index);
                w_.form.cursorReleased(index);
                break;
            }
        }
    }

    // One button step of the current piece towards a code: along the row first, then along the
    // column. From a placement on the board to another of the same orientation every step
    // between them fits, so none is refused.
    void stepTowards(int code) {
        const Board& b = w_.game.board();
        const int dc = originColumn(b, code) - originColumn(b, g().CurPos);
        const int dr = originRow(b, code) - originRow(b, g().CurPos);
        if (dc != 0) {
            move(dc < 0 ? 1 : 2);
        } else {
            move(dr < 0 ? 0 : 3);
        }
    }
    void turnTowards(int dir) { turn((g().CurDir < 4) != (dir < 4) ? 1 : 0); }
    // The steps are numbered in the buttons' order: the moves are ComMove1 0 to 3, the turns
    // ComMove2 0 and 1.
    void press(Step step) {
        const int button = static_cast<int>(step);
        if (button < 4) {
            move(button);
        } else {
            turn(button - 4);
        }
    }

    // The tiling a normal game plays towards: one of the board's first two classes in any of
    // its images, so that the register meets new tilings and known ones.
    void planTiling() {
        const Solutions& s = Solutions::shared(w_.game.board());
        const int classes = std::min(2, s.classCount());
        plan_ =
            s.placements(s.tilingNumber({uniform(1, classes), uniform(0, s.symmetryCount() - 1)}));
        planBoard_ = boardIndex(w_.game.board());
    }
    // A board on which this sequence has finished the fewest normal games, the 6 x 10's
    // counted half: the game's own board is played twice as often as each other.
    int leastPlayedBoard() {
        std::array<long, kBoardCount> played{};
        for (int b = 0; b < kBoardCount; ++b) {
            played[b] = stats.normalFinishedOn[b] * (b == 0 ? 1 : 2);
        }
        const long fewest = *std::min_element(played.begin(), played.end());
        std::vector<int> least;
        for (int b = 0; b < kBoardCount; ++b) {
            if (played[b] == fewest) {
                least.push_back(b);
            }
        }
        return least[static_cast<std::size_t>(uniform(0, static_cast<int>(least.size()) - 1))];
    }
    // A board for a random choice: the 6 x 10, the game's own, as often as all the others.
    int randomBoard() { return chance(0.5) ? 0 : uniform(1, kBoardCount - 1); }

    // A command that brings a normal game closer to the plan, on whichever board is chosen. A
    // new game now and then goes to the board least played to its end first, so that every
    // board is.
    void guidedNormal() {
        if (continuePaused()) {
            return;
        }
        const Board& board = w_.game.board();
        // A puzzle's given pieces may lie off the plan and stay: the plan starts a plain game.
        if (g().InGame == 0 || g().activeMode() != 0 || w_.game.puzzle().active()) {
            if (g().GameMode != 0) {
                note("menuNormal_Click");
                w_.form.menuNormal_Click();
                return;
            }
            const int least = leastPlayedBoard();
            if (least != boardIndex(board) && chance(0.8)) {
                chooseBoard(least, Answer::Yes);
                return;
            }
            planTiling();
            start(Answer::Yes);
            return;
        }
        if (planBoard_ != boardIndex(board)) {
            planTiling();  // a game that a random command started on another board
        }
        const Tables& t = w_.tables;
        // A piece off its planned place is taken up first.
        for (int p = 0; p < kPieceCount; ++p) {
            const std::uint64_t cells = cellsTagged(board, f(), p);
            if (cells != 0 &&
                cells != placementMask(board, t, p, plan_.orientation(p), plan_.code(p))) {
                pickUp(lowestCell(cells));
                return;
            }
        }
        int p = g().CurPiece;
        if (p < 0) {
            p = 0;
            while (cellsTagged(board, f(), p) != 0) {
                ++p;
            }
            guide(p);
            return;
        }
        const test::Place target{plan_.code(p), plan_.orientation(p)};
        const Route& route = routeTo(board, t, p, target);
        if (g().CurPos == target.code && g().CurDir == target.dir) {
            fix();
            return;
        }
        const int steps = route.steps(g().CurPos, g().CurDir);
        if (steps < 0) {
            // Where the guide puts a piece, every placement of a tiling is in the buttons' reach.
            guide(p);
            if (route.steps(g().CurPos, g().CurDir) < 0) {
                postcondition_ = "from the guide, the buttons cannot bring piece " +
                                 std::to_string(p) + " to " + std::to_string(target.code) + "/" +
                                 std::to_string(target.dir) + " on the " +
                                 kBoardChoices[boardIndex(board)].name;
            }
            return;
        }
        if (g().CurDir == target.dir && shownCursorCell() >= 0 && chance(0.3)) {
            // Dropped on its place, the piece is fixed on release.
            drag(shownCursorCell(),
                 {{(originColumn(board, target.code) - originColumn(board, g().CurPos)) * 480,
                   (originRow(board, target.code) - originRow(board, g().CurPos)) * 480}});
            return;
        }
        // One step nearer, the steps tried from a random one on.
        const Moves& moves = route.moves();
        const int at = moves.index(g().CurPos, g().CurDir);
        const int first = uniform(0, kStepCount - 1);
        for (int i = 0; i < kStepCount; ++i) {
            const int step = (first + i) % kStepCount;
            const int to = moves.next(at, step);
            if (to < 0 || route.steps(moves.code(to), moves.dir(to)) != steps - 1) {
                continue;
            }
            press(kSteps[step]);
            if (g().CurPos != moves.code(to) || g().CurDir != moves.dir(to)) {
                postcondition_ = "a button did not take piece " + std::to_string(p) + " to " +
                                 std::to_string(moves.code(to)) + "/" +
                                 std::to_string(moves.dir(to)) + ", where the board holds it";
            }
            return;
        }
        postcondition_ = "no step brings the piece nearer to its place";
    }

    // A command that brings a practice game closer to filling its outline.
    void guidedPractice() {
        if (continuePaused()) {
            return;
        }
        if (g().InGame == 0 || g().activeMode() != 1) {
            // Practice is chosen first, which brings the 6 x 10.
            if (g().GameMode != 1) {
                choosePractice(Answer::Yes);
                return;
            }
            start(Answer::Yes);
            return;
        }
        if (cellsTagged(kStandardBoard, f(), kFree) == 0) {
            static const int kTargets[] = {0, 1, 2, 4, 6, 7, 8, 9, 11};
            guide(kTargets[uniform(0, 8)]);
            return;
        }
        const auto& plan = plans().practice[g().TargetNo];
        std::set<std::uint64_t> planned;
        for (const test::Place& place : plan) {
            planned.insert(placementMask(kStandardBoard, w_.tables, 2, place.dir, place.code));
        }
        // A P that the plan does not hold spoils it: this outline begins again.
        for (int n = 1; n <= 4; ++n) {
            const std::uint64_t cells = cellsTagged(kStandardBoard, f(), n);
            if (cells != 0 && planned.count(cells) == 0) {
                guide(g().TargetNo);
                return;
            }
        }
        const std::uint64_t free = cellsTagged(kStandardBoard, f(), kFree);
        test::Place target{};
        for (const test::Place& place : plan) {
            const std::uint64_t cells =
                placementMask(kStandardBoard, w_.tables, 2, place.dir, place.code);
            if ((cells & free) == cells) {
                target = place;
                break;
            }
        }
        if (g().CurDir != target.dir) {
            // The 6 x 10's 13, where every orientation fits.
            if (const int open = kStandardBoard.code(1, 3); g().CurPos != open) {
                stepTowards(open);
            } else {
                turnTowards(target.dir);
            }
            return;
        }
        if (g().CurPos != target.code) {
            stepTowards(target.code);
            return;
        }
        fix();
    }

    // A player who means to finish continues a paused game first.
    bool continuePaused() {
        if (!w_.game.paused()) {
            return false;
        }
        note("menuPause_Click");
        w_.form.menuPause_Click();
        return true;
    }

    // Every step of the game taken back leaves the board as the game began it (only a puzzle's
    // given pieces, or a practice outline's blocked cells); done again, the position as it was.
    std::string undoEverything() {
        const Position now = w_.game.position();
        const std::size_t steps = w_.form.undoSteps();
        for (std::size_t i = 0; i < steps; ++i) {
            w_.form.menuUndo_Click();
            w_.form.afterEvent();
        }
        w_.form.menuUndo_Click();
        if (f().LabelMsg.text() != msg::kNothingToUndo) {
            return "undo went on past the game's first step";
        }
        const PuzzleState& puzzle = w_.game.puzzle();
        const Board& board = w_.game.board();
        for (int k = 0; k < board.cellCount(); ++k) {
            const std::int16_t tag = f().ImageBase[k].Tag;
            const bool begun = g().activeMode() == 1 || board.isBlocked(k)
                                   ? tag == kFreeTag || tag == kBlockedTag
                                   : tag == kFreeTag || puzzle.isGiven(tag);
            if (!begun) {
                return "undoing every step left cell " + std::to_string(k) + " covered";
            }
        }
        for (std::size_t i = 0; i < steps; ++i) {
            w_.form.menuRedo_Click();
            w_.form.afterEvent();
        }
        note("undo every step and redo them");
        return w_.game.position() == now ? ""
                                         : "redoing every step did not bring the position back";
    }

    // After a finished game: counts it; after a normal one, the register of the board played
    // holds distinct tilings of that board, this one among them, and every board's register
    // holds just the tilings finished on it; the board's score table at most ten times, best
    // first, and the other boards' tables as they were.
    std::string afterCompletion(std::int16_t mode) {
        const auto& boxes = w_.tk.boxes;
        const bool finished = std::any_of(boxes.begin(), boxes.end(), [](const auto& box) {
            return box.text == msg::kCompleted;
        });
        if (!finished) {
            return {};
        }
        if (chance(0.5)) {
            regime_ = Regime::Random;
        }
        if (mode != 0) {
            ++stats.practiceFinished;
            return {};
        }
        const Board& board = w_.game.board();
        const int played = boardIndex(board);
        ++stats.normalFinished;
        ++stats.normalFinishedOn[static_cast<std::size_t>(played)];
        stats.newPatterns += std::count_if(boxes.begin(), boxes.end(), [](const auto& box) {
            return box.text == msg::kNewPattern;
        });
        const std::string record = buildRecord(g().Placement);
        std::vector<std::string>& registered = registered_[static_cast<std::size_t>(played)];
        if (std::find(registered.begin(), registered.end(), record) == registered.end()) {
            registered.push_back(record);
        }
        const std::filesystem::path dir = w_.dir.path();
        std::set<std::string> seen;
        for (const std::string& line : fileLines(dir / boardFile("PATERN", played))) {
            const std::optional<Placements> tiling = parseRecord(line, w_.tables, board);
            if (!tiling) {
                return "the register holds a line that is no record: " + line;
            }
            std::uint64_t covered = 0;
            for (int p = 0; p < kPieceCount; ++p) {
                const std::uint64_t cells =
                    placementMask(board, w_.tables, p, tiling->orientation(p), tiling->code(p));
                if ((covered & cells) != 0) {
                    return "the register holds a record that is no tiling: " + line;
                }
                covered |= cells;
            }
            if (covered != wholeBoard(board)) {
                return "the register holds a record that does not cover the board: " + line;
            }
            if (!seen.insert(line).second) {
                return "the register holds a tiling twice: " + line;
            }
        }
        if (seen.count(record) == 0) {
            return "the finished tiling is not in the register: " + record;
        }
        for (int b = 0; b < kBoardCount; ++b) {
            if (fileLines(dir / boardFile("PATERN", b)) !=
                registered_[static_cast<std::size_t>(b)]) {
                return std::string("the register of the ") + kBoardChoices[b].name +
                       " does not hold just the tilings finished on it";
            }
        }
        const std::vector<std::string> scores = fileLines(dir / boardFile("VUXA", played));
        if (scores.size() > 10) {
            return "the score file holds " + std::to_string(scores.size()) + " lines";
        }
        int last = -1;
        for (const std::string& line : scores) {
            const int time = line.size() >= 25 ? std::atoi(line.substr(20, 5).c_str()) : -1;
            if (time < last) {
                return "the score file is not best first: " + line;
            }
            last = time;
        }
        for (int b = 0; b < kBoardCount; ++b) {
            std::string& kept = scoreFiles_[static_cast<std::size_t>(b)];
            const std::string now = test::readAll(dir / boardFile("VUXA", b));
            if (b != played && now != kept) {
                return std::string("a game finished on the ") + kBoardChoices[played].name +
                       " changed the score table of the " + kBoardChoices[b].name;
            }
            kept = now;
        }
        return {};
    }

    std::string report(long step, const std::string& broken) {
        std::ostringstream out;
        out << "seed " << seed_ << ", command " << step << ": " << broken << "\nlast commands:\n";
        for (const std::string& c : trace_) {
            out << "  " << c << "\n";
        }
        const GameState& s = g();
        out << "InGame " << s.InGame << ", GameMode " << s.GameMode << ", started in "
            << s.startMode << ", CurPiece " << s.CurPiece << ", CurPos " << s.CurPos << ", CurDir "
            << s.CurDir << ", OldPos " << s.OldPos << ", OldDir " << s.OldDir << ", TargetNo "
            << s.TargetNo << ", PracticeCount " << s.PracticeCount << "\nPlacement";
        for (int p = 0; p < kPieceCount; ++p) {
            out << " " << s.Placement.code(p) << "/" << s.Placement.orientation(p);
        }
        const Board& board = w_.game.board();
        out << "\ntags on the " << kBoardChoices[boardIndex(board)].name << ":\n";
        for (int r = 0; r < board.rows(); ++r) {
            for (int c = 0; c < board.columns(); ++c) {
                const std::string tag = std::to_string(f().ImageBase[board.cellAt(r, c)].Tag);
                out << std::string(4 - tag.size(), ' ') << tag;
            }
            out << "\n";
        }
        out << "replay: VUXA_SEQUENCE_SEED=" << seed_
            << " VUXA_SEQUENCE_SEEDS=1 VUXA_SEQUENCE_STEPS=" << step;
        return out.str();
    }

    std::uint32_t seed_;
    std::mt19937 rng_;
    test::World w_;
    Regime regime_ = Regime::Random;
    Placements plan_{};  // the normal game's, in the board's position codes
    int planBoard_ = -1;
    // Each board's register as this sequence's finished games leave it, and each score table as
    // the last finished game left it.
    std::array<std::vector<std::string>, kBoardCount> registered_;
    std::array<std::string, kBoardCount> scoreFiles_;
    std::deque<std::string> trace_;
    std::string postcondition_;  // what the last command broke of its own result
};

TEST(SequenceTest, RandomCommandsKeepTheInvariants) {
    const auto first = static_cast<std::uint32_t>(envNumber("VUXA_SEQUENCE_SEED", 1));
    const long seeds = envNumber("VUXA_SEQUENCE_SEEDS", 4);
    const long steps = envNumber("VUXA_SEQUENCE_STEPS", 1500);
    Stats total;
    for (long n = 0; n < seeds; ++n) {
        Sequence sequence(first + static_cast<std::uint32_t>(n));
        const std::string broken = sequence.run(steps);
        ASSERT_TRUE(broken.empty()) << broken;
        total.commands += sequence.stats.commands;
        total.normalFinished += sequence.stats.normalFinished;
        for (int b = 0; b < kBoardCount; ++b) {
            total.normalFinishedOn[b] += sequence.stats.normalFinishedOn[b];
        }
        total.practiceFinished += sequence.stats.practiceFinished;
        total.newPatterns += sequence.stats.newPatterns;
    }
    std::ostringstream boards;
    for (int b = 0; b < kBoardCount; ++b) {
        boards << (b == 0 ? "" : ", ") << kBoardChoices[b].name << " " << total.normalFinishedOn[b];
    }
    std::cout << "sequence: seeds " << first << ".." << first + seeds - 1 << ", commands "
              << total.commands << ", normal games finished " << total.normalFinished << " ("
              << boards.str() << "; new patterns " << total.newPatterns
              << "), practice games finished " << total.practiceFinished << "\n";
    EXPECT_GT(total.normalFinished, 0) << "no normal game reached its end";
    for (int b = 0; b < kBoardCount; ++b) {
        EXPECT_GT(total.normalFinishedOn[b], 0)
            << "no normal game on the " << kBoardChoices[b].name << " reached its end";
    }
    EXPECT_GT(total.practiceFinished, 0) << "no practice game reached its end";
}

}  // namespace
}  // namespace vuxa
