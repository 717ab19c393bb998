#include "core/game.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace vuxa {
namespace {

constexpr std::int16_t kFree = kFreeTag;
constexpr std::int16_t kBlocked = kBlockedTag;

}  // namespace

BorderLines computeBorderLines(const Board& board, const MainForm& form) {
    BorderLines lines{};
    const int columns = board.columns();
    for (int i = 1; i < board.cellCount(); ++i) {
        const std::int16_t tag = form.ImageBase[i].Tag;
        if (tag == kFree) {
            continue;
        }
        if (i - columns >= 0) {
            const std::int16_t up = form.ImageBase[i - columns].Tag;
            if (up != kFree && up != tag) {
                lines[i] |= kTopLine;
            }
        }
        if (board.columnOf(i) >= 1) {
            const std::int16_t left = form.ImageBase[i - 1].Tag;
            if (left != kFree && left != tag) {
                lines[i] |= kLeftLine;
            }
        }
    }
    return lines;
}

void Game::InitTables() {
    sharedTables();
}

Changes Game::takeChanges() {
    const MainForm& was = reportedForm_;
    Changes c;
    if (f_.ImageBase != was.ImageBase) {
        c |= Change::Board;
    }
    if (f_.PicGameLines != was.PicGameLines) {
        c |= Change::Lines;
    }
    if (f_.PicturePeace != was.PicturePeace || g_.CurPiece != reportedState_.CurPiece ||
        g_.CurDir != reportedState_.CurDir) {
        c |= Change::Cursor;
    }
    if (f_.ImageGaid != was.ImageGaid) {
        c |= Change::Guide;
    }
    if (f_.LabelMsg.message() != was.LabelMsg.message()) {
        c |= Change::Message;
    }
    if (f_.TextSucor != was.TextSucor) {
        c |= Change::Clock;
    }
    for (const CheckItem& row : kCheckItems) {
        if (f_.*row.shows != was.*row.shows) {
            c |= Change::Menus;
        }
    }
    if (f_.menuLetters != was.menuLetters || f_.menuPalette != was.menuPalette) {
        c |= Change::Looks;
    }
    if (f_.menuPause != was.menuPause) {
        c |= Change::Cover;
    }
    if (f_.Zoom != was.Zoom) {
        c |= Change::Zoom;
    }
    if (board_ != reportedBoard_) {
        c |= Change::Shape;
        reportedBoard_ = board_;
    }
    if (f_.Label1 != was.Label1 || f_.ComPatern != was.ComPatern) {
        c |= Change::Labels;
    }
    if (f_.Counter != was.Counter || f_.Timer != was.Timer) {
        c |= Change::Timers;
    }
    if (f_.ImagePic != was.ImagePic || f_.ImagePhot != was.ImagePhot) {
        c |= Change::Pictures;
    }
    reportedForm_ = f_;
    reportedState_ = g_;
    return c;
}

// ---- Cells and looks ----

void Game::giveLook(int i) {
    const bool covered = f_.ImageBase[i].Tag != kFree;
    PictureKind kind;
    if (covered && puzzle_.isGiven(f_.ImageBase[i].Tag)) {
        kind = PictureKind::Given;  // in both styles: it hides the picture like a free cell
    } else if (g_.withBackground()) {
        kind = covered ? PictureKind::Mask : PictureKind::Normal;
    } else {
        kind = covered ? PictureKind::Normal : PictureKind::Gray;
    }
    f_.ImageBase[i].picture = Picture{kind};
    // A cell that takes a new picture repaints over the lines on its edges.
    f_.PicGameLines[i] = 0;
}

void Game::setCell(int i, std::int16_t tag) {
    f_.ImageBase[i].Tag = tag;
    giveLook(i);
}

void Game::hideAllCells() {
    for (int k = 0; k < board_.cellCount(); ++k) {
        f_.ImageBase[k].Visible = false;
    }
}

bool Game::firstFreeCell() const {
    for (int k = 0; k < board_.cellCount(); ++k) {
        if (f_.ImageBase[k].Tag == kFree) {
            return true;
        }
    }
    return false;
}

void Game::clearCells() {
    for (int k = 0; k < kMaxBoardCells; ++k) {
        BoardCell& cell = f_.ImageBase[k];
        if (k < board_.cellCount()) {
            cell.Tag = kFree;
        } else {
            cell = BoardCell{kBlocked, Picture{PictureKind::None}, false};
        }
    }
}

void Game::menuadlt_Click() {
    g_.PlayStyle = code(PlayKind::Background);
    f_.ImagePic = f_.ImagePhot;
    for (int i = 0; i < board_.cellCount(); ++i) {
        giveLook(i);
    }
    f_.menuadlt.Checked = true;
    f_.menuchild.Checked = false;
}

void Game::menuchild_Click() {
    g_.PlayStyle = code(PlayKind::Plain);
    f_.ImagePic = Picture{PictureKind::Normal};
    for (int i = 0; i < board_.cellCount(); ++i) {
        giveLook(i);
    }
    f_.menuadlt.Checked = false;
    f_.menuchild.Checked = true;
}

void Game::DrawPieceBorders() {
    f_.PicGameLines = computeBorderLines(board_, f_);
}

// ---- Game flow ----

void Game::ResetBoard() {
    if (g_.isPractice()) {
        layPracticeBoard(g_.TargetNo >= 0 && g_.TargetNo < kTargetCount ? g_.TargetNo : 0);
        return;
    }
    for (int k = 0; k < board_.cellCount(); ++k) {
        // A cell the board leaves out is part of its frame: never free, never shown as a cell.
        const bool blocked = board_.isBlocked(k);
        setCell(k, blocked ? kBlocked : kFree);
        f_.ImageBase[k].Visible = !blocked;
    }
    for (auto& guide : f_.ImageGaid) {
        guide.Visible = true;
    }
}

bool Game::confirmRestart() {
    return g_.InGame != 1 ||
           tk_.messageBox(msg::kRestartQuestion, msg::kRestartTitle, Buttons::YesNo) == Answer::Yes;
}

void Game::ComStart_Click() {
    if (!confirmRestart()) {
        return;
    }
    g_.startMode = code(g_.practiceChosen() ? GameKind::Practice : GameKind::Normal);
    puzzle_ = {};
    beginGame({});
}

std::optional<std::uint16_t> Game::givenPieces(const PuzzleSetup& setup, const Board& board) const {
    if (setup.given.empty() || setup.given.size() >= static_cast<std::size_t>(kPieceCount)) {
        return std::nullopt;  // no piece given is no puzzle; all given leaves nothing to do
    }
    std::uint16_t pieces = 0;
    CellSet cells;
    for (const GivenPiece& given : setup.given) {
        if (!validPiece(given.piece) || !validOrientation(given.orientation) ||
            (pieces >> given.piece & 1U) != 0 ||
            !placementFits(board, tables(), given.piece, given.orientation, given.position)) {
            return std::nullopt;
        }
        pieces |= static_cast<std::uint16_t>(1U << given.piece);
        for (int i = 0; i < kBoxCells; ++i) {
            if (tables().covers(given.piece, given.orientation, i)) {
                const int cell = board.boxCellAt(given.position, i);
                if (cells.contains(cell)) {
                    return std::nullopt;
                }
                cells.set(cell);
            }
        }
    }
    return pieces;
}

bool Game::startPuzzle(const PuzzleSetup& setup) {
    const Board board = setup.board.value_or(board_);
    const std::optional<std::uint16_t> given = givenPieces(setup, board);
    if (!given || !confirmRestart()) {
        return false;
    }
    if (g_.practiceChosen()) {
        setGameKind(GameKind::Normal);  // a puzzle is a normal game: the check mark says so
    }
    if (board != board_) {
        switchBoard(board);
    }
    g_.startMode = code(GameKind::Normal);
    puzzle_ = {*given, setup.date, setup.caption};
    beginGame(setup.given);
    f_.LabelMsg = Text(msg::kPuzzleStart).arg(puzzle_.toPlace());
    return true;
}

void Game::beginGame(const std::vector<GivenPiece>& given) {
    // The style is applied first; the cells' looks it gives are redone by ResetBoard.
    if (g_.withBackground()) {
        menuadlt_Click();
    } else {
        menuchild_Click();
    }
    f_.PicGameLines = {};  // a fresh board frame wipes every line
    if (g_.startMode == code(GameKind::Practice)) {
        chooseTarget();
    }
    g_.InGame = 1;  // the board below is built for the mode just started
    ResetBoard();
    for (const GivenPiece& p : given) {
        for (int i = 0; i < kBoxCells; ++i) {
            if (tables().covers(p.piece, p.orientation, i)) {
                setCell(board_.boxCellAt(p.position, i), p.piece);
            }
        }
        g_.Placement.set(p.piece, p.position, p.orientation);
        f_.ImageGaid[p.piece].Visible = false;
    }
    HidePiece();
    f_.ComPatern.Visible = false;
    f_.Label1.Visible = true;
    f_.LabelMsg = "";
    g_.MoveBlocked = 0;
    if (g_.startMode == code(GameKind::Normal)) {
        // One of the pieces still to place; without given pieces, Int(Rnd * 12) itself.
        tk_.reseedRandom();
        const int open = puzzle_.toPlace();
        int k = static_cast<int>(tk_.nextRandom() * open);
        if (k < 0 || k >= open) {
            k = 0;
        }
        int piece = 0;
        while (puzzle_.isGiven(piece) || k-- > 0) {
            ++piece;
        }
        g_.CurPiece = static_cast<std::int16_t>(piece);
        g_.CurPos = startCode(g_.CurPiece);
        g_.CurDir = 0;
    } else {
        g_.CurPiece = kPracticePiece;
        g_.CurPos = kPracticeStartCode;
        g_.CurDir = 0;
        g_.PracticeCount = 0;
    }
    ShowPiece();
    g_.InGame = 1;
    g_.ElapsedSec = 0;
    g_.Minutes = 0;
    g_.Seconds = 0;
    f_.TextSucor.Text = "";
    f_.Counter.start();
    f_.menuPause.Checked = false;
    hintUsed_ = false;
    showKind();  // a puzzle's caption, or the kind's again after one
    happened(GameEvent::Started);
}

void Game::menuPause_Click() {
    if (paused()) {
        f_.menuPause.Checked = false;
        f_.Counter.start();  // a whole second from now, as a start gives
        return;
    }
    // A completed practice board keeps its game but not its clock: nothing to pause.
    if (g_.InGame == 0 || !f_.Counter.Enabled) {
        f_.LabelMsg = msg::kNotInGame;
        return;
    }
    f_.menuPause.Checked = true;
    f_.Counter.Enabled = false;
    if (f_.PicturePeace.Shown) {
        PlacePiece();  // a drag under way is abandoned: the box goes back to its cells
    }
}

void Game::imageGaid_Click(std::int16_t index) {
    if (paused()) {
        return;
    }
    f_.LabelMsg = "";
    if (index < 0 || index >= kPieceCount || !f_.ImageGaid[index].Visible || g_.InGame == 0) {
        return;
    }
    if (g_.isPractice()) {
        restartPractice(index);
        return;
    }
    g_.CurPos = startCode(index);
    g_.CurDir = 0;
    g_.CurPiece = index;
    ShowPiece();
}

std::int16_t Game::startCode(std::int16_t piece) const {
    return static_cast<std::int16_t>(
        board_.firstPlace(tables(), piece, 0).value_or(board_.code(1, 3)));
}

void Game::comFix_Click() {
    if (paused()) {
        return;
    }
    if (g_.InGame == 0) {
        f_.LabelMsg = msg::kNotInGame;
        return;
    }
    if (g_.CurPiece == -1) {
        f_.LabelMsg = msg::kNoPiece;
        return;
    }
    if (!validPiece(g_.CurPiece)) {
        return;
    }
    // A piece under it is told before blocked cells: it is the one the player can move.
    std::optional<Text> refusal;
    for (int i = 0; i < kBoxCells; ++i) {
        if (!cursorCell(i).Visible) {
            continue;
        }
        const int n = board_.boxCellAt(g_.CurPos, i);
        // A shown cell off the board cannot be fixed either: treat it as occupied.
        if (n < 0 || n >= board_.cellCount()) {
            refusal = msg::kOverlap;
        } else if (f_.ImageBase[n].Tag == kBlockedTag) {
            refusal = refusal.value_or(msg::kBlockedArea);
        } else if (f_.ImageBase[n].Tag != kFree) {
            refusal = msg::kOverlap;
        }
    }
    if (refusal) {
        f_.LabelMsg = *refusal;
        return;
    }
    if (g_.isPractice()) {
        fixPractice();
    } else {
        fixNormal();
    }
}

void Game::fixNormal() {
    beforeLastStep_ = position();
    for (int i = 0; i < kBoxCells; ++i) {
        if (cursorCell(i).Visible) {
            setCell(board_.boxCellAt(g_.CurPos, i), g_.CurPiece);
        }
    }
    f_.ImageGaid[g_.CurPiece].Visible = false;
    HidePiece();
    g_.Placement.set(g_.CurPiece, g_.CurPos, g_.CurDir);
    g_.CurPiece = -1;
    happened(GameEvent::Fixed);
    if (!firstFreeCell()) {
        endNormalGame();
    }
}

void Game::endNormalGame() {
    g_.InGame = 0;
    happened(GameEvent::Completed);
    f_.Counter.Enabled = false;
    // The line's count or hint was about the board before it was complete; what the records
    // then say (the score, the register) follows the box.
    f_.LabelMsg = "";
    tk_.messageBox(msg::kCompleted, msg::kCompletedTitle, Buttons::Ok);
    hideAllCells();
    if (end_ != nullptr) {
        end_->normalGameCompleted();
    }
}

void Game::imageBase_Click(std::int16_t index) {
    if (paused()) {
        return;
    }
    if (g_.InGame == 0) {
        f_.LabelMsg = msg::kNotInGame;
        return;
    }
    f_.LabelMsg = "";
    if (index < 0 || index >= board_.cellCount() || f_.ImageBase[index].Tag == kFree) {
        return;
    }
    if (g_.isPractice()) {
        f_.LabelMsg = f_.ImageBase[index].Tag == kBlockedTag
                          ? Text::japaneseOnly(msg::kNoPickUpInPractice)
                          : Text(msg::kNoPickUpInPractice);
        return;
    }
    const std::int16_t piece = f_.ImageBase[index].Tag;
    if (!validPiece(piece)) {
        return;  // only a piece's number can index Placement
    }
    if (puzzle_.isGiven(piece)) {
        f_.LabelMsg = msg::kGivenPieceStays;
        return;
    }
    beforeLastStep_ = position();
    g_.CurPiece = piece;
    for (int k = 0; k < board_.cellCount(); ++k) {
        if (f_.ImageBase[k].Tag == piece) {
            setCell(k, kFree);
        }
    }
    g_.CurPos = g_.Placement.code(piece);
    g_.CurDir = g_.Placement.orientation(piece);
    g_.OldPos = g_.CurPos;
    g_.OldDir = g_.CurDir;
    ShowPiece();
    f_.ImageGaid[piece].Visible = true;
    happened(GameEvent::PickedUp);
}

void Game::Counter_Timer() {
    if (paused()) {
        return;
    }
    if (g_.ElapsedSec >= kMaxElapsedSec) {
        return;  // the clock stays at the longest time a score can hold
    }
    g_.ElapsedSec = static_cast<std::int16_t>(std::max<int>(g_.ElapsedSec, 0) + 1);
    g_.Minutes = static_cast<std::int16_t>(g_.ElapsedSec / 60);
    g_.Seconds = static_cast<std::int16_t>(g_.ElapsedSec % 60);
    f_.TextSucor.Text = g_.Minutes > 0 ? Text(msg::kClockMinutes).arg(g_.Minutes).arg(g_.Seconds)
                                       : Text(msg::kClockSeconds).arg(g_.Seconds);
}

// ---- Game kinds and the load ----

void Game::menuNormal_Click() {
    setGameKind(GameKind::Normal);
}

void Game::menuOmake_Click() {
    // Practice outlines are drawn on the 6 x 10: another board gives way to it first.
    if (board_ != kStandardBoard) {
        changeBoard(kStandardBoard, GameKind::Practice);
        return;
    }
    setGameKind(GameKind::Practice);
}

bool Game::chooseBoard(const Board& board) {
    const bool practice = board == kStandardBoard && g_.practiceChosen();
    return changeBoard(board, practice ? GameKind::Practice : GameKind::Normal);
}

bool Game::changeBoard(const Board& board, GameKind kind) {
    const bool running = g_.InGame == 1;
    if (!confirmRestart()) {
        return false;
    }
    if (board != kStandardBoard && g_.practiceChosen()) {
        setGameKind(GameKind::Normal);
    }
    switchBoard(board);
    if (g_.GameMode != code(kind)) {
        setGameKind(kind);  // practice, chosen from another board
    }
    if (running) {
        // The question was whether to start again: the answer Yes does, on the board chosen.
        g_.startMode = code(kind);
        beginGame({});
    }
    return true;
}

void Game::switchBoard(const Board& board) {
    if (board != board_) {
        board_ = board;
        happened(GameEvent::BoardChanged);
    }
    stopGame();
    g_.startMode = g_.GameMode;
    g_.MoveBlocked = 0;
    f_.ComPatern.Visible = false;
    f_.Label1.Visible = true;
    f_.PicGameLines = {};
    clearCells();
    ResetBoard();
    HidePiece();
    f_.LabelMsg = msg::kStartHint;
}

void Game::setGameKind(GameKind kind) {
    g_.GameMode = code(kind);
    showKind();
    f_.menuNormal.Checked = kind == GameKind::Normal;
    f_.menuOmake.Checked = kind != GameKind::Normal;
}

void Game::showKind() {
    const bool normal = !g_.practiceChosen();
    if (normal && puzzle_.active() && !puzzle_.caption.empty()) {
        f_.Label1.Caption = puzzle_.caption;
    } else {
        f_.Label1.Caption =
            normal ? Text::verbatim(msg::kNormalCaption) : Text(msg::kPracticeCaption);
    }
    f_.Label1.ForeColor = normal ? kRed : kBlue;
}

void Game::loadBoard(std::int16_t gameMode, std::int16_t playStyle, const Board& board) {
    history_.clear();
    g_.GameMode = gameMode;
    g_.PlayStyle = playStyle;
    // Practice outlines are drawn on the 6 x 10 only.
    board_ = gameMode != code(GameKind::Normal) ? kStandardBoard : board;
    clearCells();
    if (!g_.practiceChosen()) {
        menuNormal_Click();
    } else {
        menuOmake_Click();
    }
    if (!g_.withBackground()) {
        menuchild_Click();
    } else {
        menuadlt_Click();
    }
    f_.ComPatern.Visible = false;
    f_.Label1.Visible = true;
    g_.startMode = g_.GameMode;
    if (g_.isPractice()) {
        layPracticeBoard(std::nullopt);  // no target is drawn before the first start
    } else {
        ResetBoard();
    }
    HidePiece();
    f_.LabelMsg = msg::kStartHint;
    g_.InGame = 0;
    g_.MoveBlocked = 0;
    f_.TextSucor.Text = "";
    f_.Counter.Enabled = false;
    f_.menuPause.Checked = false;
    f_.Timer.Enabled = true;
}

// ---- The register and the pattern viewer ----

void Game::NormalizeOrientations() {
    for (int p = 0; p < kPieceCount; ++p) {
        g_.Placement.setOrientation(
            p, canonicalOrientation(static_cast<std::int16_t>(p), g_.Placement.orientation(p)));
    }
    g_.CurPiece = kPieceCount - 1;
    g_.CurDir = g_.Placement.orientation(kPieceCount - 1);
}

void Game::stopGame() {
    history_.clear();  // the game is given up: the viewer, a board chosen
    puzzle_ = {};
    showKind();
    g_.InGame = 0;
    f_.Counter.Enabled = false;
    f_.menuPause.Checked = false;
    f_.TextSucor.Text = "";
}

void Game::openViewer() {
    stopGame();
    f_.ComPatern.Visible = true;
    f_.Label1.Visible = false;
}

void Game::showTiling(const Placements& placements) {
    g_.Placement = placements;
    HidePiece();
    for (int p = 0; p < kPieceCount; ++p) {
        // Laid out through the cursor box, as each piece is shown; its cells are then tagged.
        g_.CurPiece = static_cast<std::int16_t>(p);
        g_.CurPos = placements.code(p);
        g_.CurDir = placements.orientation(p);
        PlacePiece();
        for (int k = 0; k < kBoxCells; ++k) {
            if (!cursorCell(k).Visible) {
                continue;
            }
            const int n = board_.boxCellAt(g_.CurPos, k);
            if (n < 0 || n >= board_.cellCount()) {
                continue;  // the register's reader passes only placements on the board
            }
            f_.ImageBase[n].Tag = static_cast<std::int16_t>(p);
            f_.ImageBase[n].picture = Picture{PictureKind::Normal};
            f_.PicGameLines[n] = 0;
        }
        HidePiece();
    }
}

}  // namespace vuxa
