#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/board.h"
#include "core/changes.h"
#include "core/main_form.h"
#include "core/pieces.h"
#include "core/text.h"
#include "core/toolkit.h"

namespace vuxa {

// The clock counts on past the hour and stops at the longest time a score line can hold: its
// time field is five bytes with a leading blank, so four digits. Wrapping back to 1 would rank a
// game of an hour and a second first in the score table.
inline constexpr std::int16_t kMaxElapsedSec = 9999;

inline constexpr std::int16_t kFreeTag = -1;
inline constexpr std::int16_t kBlockedTag = 99;

// The practice game's one piece, P, and where it waits for each fix: orientation 0 at this code
// covers the board's top-left corner (cells 0, 1, 2, 10 and 11), inside every outline.
inline constexpr std::int16_t kPracticePiece = 2;
inline constexpr std::int16_t kPracticeStartCode = -21;

// What GameState::GameMode and PlayStyle hold. The state keeps the 16-bit numbers (the settings
// "Game" and "Play" store them as they are); these name them where the code compares them.
enum class GameKind : std::int16_t { Normal = 0, Practice = 1 };
enum class PlayKind : std::int16_t { Plain = 0, Background = 1 };

constexpr std::int16_t code(GameKind kind) {
    return static_cast<std::int16_t>(kind);
}
constexpr std::int16_t code(PlayKind kind) {
    return static_cast<std::int16_t>(kind);
}

// The arrow buttons' index, as ComMove1_Click takes it.
enum class MoveDirection : std::int16_t { Up = 0, Left = 1, Right = 2, Down = 3 };

constexpr std::int16_t code(MoveDirection direction) {
    return static_cast<std::int16_t>(direction);
}

// The game's program-wide numbers, all 16-bit and all 0 when the program starts.
struct GameState {
    std::int16_t CurPiece = 0;
    std::int16_t CurPos = 0;
    std::int16_t CurDir = 0;
    std::int16_t OldPos = 0;
    std::int16_t OldDir = 0;
    std::int16_t MoveBlocked = 0;
    std::int16_t InGame = 0;
    std::int16_t GameMode = 0;
    std::int16_t PlayStyle = 0;
    std::int16_t ElapsedSec = 0;
    std::int16_t Minutes = 0;
    std::int16_t Seconds = 0;
    Placements Placement{};
    std::int16_t TargetNo = 0;
    std::int16_t PracticeCount = 0;

    // The mode the running game was started in. The menu may switch GameMode under a running
    // game; the commands keep following the board they were built for.
    std::int16_t startMode = 0;

    std::int16_t activeMode() const { return InGame != 0 ? startMode : GameMode; }
    // Any number but Normal's counts as practice, as the menu's check marks read it.
    bool isPractice() const { return activeMode() != code(GameKind::Normal); }
    bool practiceChosen() const { return GameMode != code(GameKind::Normal); }
    bool withBackground() const { return PlayStyle != code(PlayKind::Plain); }
    friend bool operator==(const GameState&, const GameState&) = default;
};

// What a puzzle game starts with.
struct PuzzleSetup {
    std::vector<GivenPiece> given;
    int date = 0;  // yyyymmdd for a date's puzzle, whose best time is kept; 0 for a level's
    // What the mode label reads while the puzzle is played ("今日の問題", a level's name).
    Text caption{};
    // The board the puzzle is drawn for, when it is not the one played on: the game changes to
    // it with the one question the start asks.
    std::optional<Board> board{};
};

// The puzzle the board was last set up for; none after a plain start or the viewer.
struct PuzzleState {
    std::uint16_t given = 0;  // bit p set: piece p is given
    int date = 0;
    Text caption{};

    bool active() const { return given != 0; }
    bool isGiven(int piece) const { return piece >= 0 && piece < 16 && (given >> piece & 1U) != 0; }
    int toPlace() const { return kPieceCount - std::popcount(given); }
};

// The position: what a player would expect an undo to restore. Which pieces lie where (the
// cells' tags and Placement), which of them a puzzle gave, and the piece in the cursor with its
// place and orientation. The clock, the message line, the drag, the style and the menus are the
// window's state, not the position's.
struct Position {
    std::array<std::int16_t, kMaxBoardCells> tags{};
    Placements placement{};
    std::uint16_t given = 0;
    std::int16_t piece = -1;       // CurPiece, -1 for none
    std::int16_t code = 0;         // CurPos
    std::int16_t orientation = 0;  // CurDir
    bool cursorShown = false;
    std::int16_t practiceCount = 0;  // PracticeCount: the practice pieces fixed
    friend bool operator==(const Position&, const Position&) = default;
};

// The steps of one game that can be taken back: the position before each step (a fix or a
// pick-up), newest last, and the positions taken back since the last step, to be done again.
// The owner clears it when a game begins, ends or is given up.
class History {
public:
    void stepTaken(const Position& before) {
        undo_.push_back(before);
        redo_.clear();
    }
    void clear() {
        undo_.clear();
        redo_.clear();
    }
    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }
    // The position to go back to (forward to), `now` kept for the way back; none when empty.
    std::optional<Position> undo(const Position& now) { return step(undo_, redo_, now); }
    std::optional<Position> redo(const Position& now) { return step(redo_, undo_, now); }

private:
    static std::optional<Position> step(std::vector<Position>& from, std::vector<Position>& to,
                                        const Position& now) {
        if (from.empty()) {
            return std::nullopt;
        }
        to.push_back(now);
        Position back = from.back();
        from.pop_back();
        return back;
    }
    std::vector<Position> undo_;
    std::vector<Position> redo_;
};

// What the end of a normal game hands on (the score table, then the register). Owned here so
// that the core does not depend on the records.
class GameEnd {
public:
    virtual ~GameEnd() = default;
    virtual void normalGameCompleted() = 0;
};

namespace msg {
inline constexpr const char* kNoPiece = VUXA_TR("ピースが選択されていません");
inline constexpr const char* kCannotMove = VUXA_TR("これ以上、ピースの移動は出来ません");
inline constexpr const char* kNotInGame = VUXA_TR("ゲーム中以外は無効です");
// Ours: undo and redo.
inline constexpr const char* kNothingToUndo = VUXA_TR("元に戻す操作はありません");
inline constexpr const char* kNothingToRedo = VUXA_TR("やり直す操作はありません");
inline constexpr const char* kOverlap = VUXA_TR("この場所でにはピースを置く事が出来ません（重複）");
// A fix over the blocked cells (a practice outline's surround, a board's hole) reads as one over
// a piece in Japanese; the English says which.
inline constexpr Disambiguated kBlockedArea =
    VUXA_TR_DISAMBIGUATED("この場所でにはピースを置く事が出来ません（重複）", "blocked area");
// The answer to a click on a practice piece, and in Japanese on a blocked cell too, where the
// English says nothing (Text::japaneseOnly).
inline constexpr const char* kNoPickUpInPractice =
    VUXA_TR("おまけモードでは決定済ピースの解除は出来ません");
inline constexpr const char* kRestartQuestion = VUXA_TR("ゲームを再スタートしますか");
inline constexpr const char* kRestartTitle = VUXA_TR("スタートの確認");
inline constexpr const char* kCompleted = VUXA_TR("完成おめでとうございます");
inline constexpr const char* kCompletedTitle = VUXA_TR("完成おめでとう");
inline constexpr const char* kStartHint = VUXA_TR("スタートボタンでゲームが始まります");
// The clock: the minutes only once there is one. Each number keeps the blank before it.
inline constexpr const char* kClockMinutes = VUXA_TR(" %1分 %2秒");
inline constexpr const char* kClockSeconds = VUXA_TR(" %1秒");
// The mode label's captions: the game's name, the same in every language, and the practice
// mode's ("Omake", a bonus), which the English calls by its menu's name.
inline constexpr const char* kNormalCaption = "VUXA_Quintet";
inline constexpr const char* kPracticeCaption = VUXA_TR("VUXA_Omake");
// Ours: puzzle games.
inline constexpr const char* kPuzzleStart = VUXA_TR("問題：残り %1 個のピースで完成させてください");
inline constexpr const char* kGivenPieceStays = VUXA_TR("問題のピースは外せません");
}  // namespace msg

// The edge test of ShowPiece: every covered cell on the board, in the rows of the box.
inline bool placementFits(const Board& board, const Tables& tables, int piece, int orientation,
                          int code) {
    return board.pieceCells(tables, piece, orientation, code).has_value();
}

// The separating lines that the current tags call for.
BorderLines computeBorderLines(const Board& board, const MainForm& form);

// The owner of the puzzle's state: the 16-bit numbers, the main window's controls as data and
// the tables. Its commands are the only writers; after any of them, takeChanges() tells what
// differs from what was last reported, so the window repaints only that.
class Game {
public:
    explicit Game(Toolkit& toolkit) : tk_(toolkit) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void setGameEnd(GameEnd* end) { end_ = end; }

    const GameState& state() const { return g_; }
    const MainForm& form() const { return f_; }
    // The piece tables, the program's one set.
    const Tables& tables() const { return sharedTables(); }
    // The board's shape, which every formula on cells and position codes asks.
    const Board& board() const { return board_; }
    // Cursor cell i as it lies and shows now.
    CursorCell cursorCell(int i) const;

    // What differs from the state last reported, field by field; the state now becomes the
    // reported one.
    Changes takeChanges();

    // The load's last step: makes the piece tables, unless something has asked for them before.
    // Nothing depends on the order: every command reads the one set, made when first asked for.
    void InitTables();

    // Board, cursor and move checking.
    void ShowPiece();
    void PlacePiece();
    void HidePiece();
    void ComMove1_Click(std::int16_t index);
    void ComMove2_Click(std::int16_t index);
    // A quarter turn back: three of the rotate button's turns as one step, which ShowPiece
    // takes or refuses whole (the mouse wheel turned down).
    void turnBack();
    // Brings every fixed piece's orientation to its canonical number, as the register stores
    // them. CurPiece ends as the last piece (T) and CurDir as its orientation, where the pass over
    // the pieces leaves them.
    void NormalizeOrientations();

    // Game flow and practice.
    void ComStart_Click();
    // Starts a normal game with the setup's pieces fixed and marked as given (asking first
    // while a game runs, as Start does), on the setup's board when it names one. False when it
    // did not start: the answer was No, or the setup does not fit the board (a piece twice, off
    // the board or overlapping). While it is played (and after, until the next start) the mode
    // label reads the setup's caption.
    bool startPuzzle(const PuzzleSetup& setup);
    const PuzzleState& puzzle() const { return puzzle_; }
    void imageGaid_Click(std::int16_t index);
    void comFix_Click();
    void imageBase_Click(std::int16_t index);
    void Counter_Timer();
    void ResetBoard();
    // "一時停止": during a game, stops the clock and covers the board and the guide; every game
    // command is then refused without a word until the same command continues, the clock
    // starting a whole second from then. Outside a game it refuses. A start or the viewer ends
    // the pause with the game.
    void menuPause_Click();
    bool paused() const { return f_.menuPause.Checked; }

    // Play styles and the separating lines.
    void menuadlt_Click();
    void menuchild_Click();
    void Timer_Timer() { DrawPieceBorders(); }
    void DrawPieceBorders();

    // Game kinds (the menu's check marks and the caption).
    void menuNormal_Click();
    void menuOmake_Click();

    // The load sequence's part on the state: every cell free, the stored mode and style, an
    // empty board, no piece, the start hint, the clock stopped and the redraw running.
    void loadBoard(std::int16_t gameMode, std::int16_t playStyle,
                   const Board& board = kStandardBoard);
    // The board the next games are played on. Asks first while a game runs, as Start does
    // (false on a No, and nothing changes); on its Yes a new game starts on the board chosen, as
    // the question says. Outside a game the board is reset for the shape, no game running and
    // no piece in the cursor. A board other than the 6 x 10 chooses the normal game (practice
    // outlines are drawn on the 6 x 10), and choosing practice chooses the 6 x 10 in the same
    // way.
    bool chooseBoard(const Board& board);
    // The background picture that the style with background shows (None for no picture).
    void setPhoto(Picture photo) { f_.ImagePhot = photo; }

    // The mouse's steps on the cursor box.
    // Moves the whole box by whole twips (the drag), each cell held to 16 bits.
    void dragCursorTo(double left, double top);
    // The drop: snaps the box's top-left cell to the grid and shows the piece there.
    void dropCursor();
    // Puts back the placement of before the last move or turn.
    void restoreOldPlacement();
    // Takes a piece into the cursor at a placement, as a guide choice followed by moves and
    // turns to it would (the placement is then also the one to return to).
    void putInCursor(std::int16_t piece, std::int16_t pos, std::int16_t dir);
    // A hint: the piece into the cursor at its place in a solution, as putInCursor does; the
    // game is then no longer ranked.
    void giveHint(std::int16_t piece, std::int16_t pos, std::int16_t dir);
    // Whether a hint was given in this game (or this puzzle) since it started.
    bool hintUsed() const { return hintUsed_; }

    // The position as it stands, and the way back to one: the cells take the tags and the looks
    // they call for, the guide shows the pieces not on the board, the cursor its piece.
    Position position() const;
    void setPosition(const Position& position);
    // The position just before the last step (a fix or a pick-up): what an undo of that step
    // goes back to, the piece in the cursor where it was fixed.
    const Position& beforeLastStep() const { return beforeLastStep_; }

    // What happened since the last call (a start, a fix, a pick-up, the completion, a hint,
    // another board). The load reports nothing: what reads the board asks it after the load.
    GameEvents takeEvents() { return std::exchange(events_, {}); }
    // The same, left for takeEvents (a phrase said before a box opens mid-command).
    GameEvents events() const { return events_; }

    // The menu "操作": the last step of the game (a fix or a pick-up) taken back, and a step
    // taken back done again; the clock runs on. Every start (of either kind, a puzzle, a
    // practice target, a board's Yes), the completion, the viewer and a board chosen begin a
    // new history. True when the position changed.
    bool menuUndo_Click();
    bool menuRedo_Click();
    const History& history() const { return history_; }
    // Whether "元に戻す", "やり直す" and "一時停止" would do anything now: the window greys out
    // the items that would only refuse.
    bool canUndo() const { return steppable() && history_.undoSteps() != 0; }
    bool canRedo() const { return steppable() && history_.redoSteps() != 0; }
    bool canPause() const { return paused() || (g_.InGame != 0 && f_.Counter.Enabled); }

    // The pattern viewer's steps.
    void openViewer();
    // Draws a registered tiling on the board: each piece's cells tagged and shown plain.
    void showTiling(const Placements& placements);
    void setPatternButton(bool visible) { f_.ComPatern.Visible = visible; }
    void setBackgroundPlain() { f_.ImagePic = Picture{PictureKind::Normal}; }

    void setMessage(Text text) { f_.LabelMsg = std::move(text); }
    // The menu "アクセシビリティ"'s check items, each its one place.
    void setSpeechChecked(bool on) { f_.menuSpeech.Checked = on; }
    void setLettersChecked(bool on) { f_.menuLetters.Checked = on; }
    void setPaletteChecked(bool on) { f_.menuPalette.Checked = on; }
    bool speechOn() const { return f_.menuSpeech.Checked; }
    bool lettersShown() const { return f_.menuLetters.Checked; }
    bool paletteChosen() const { return f_.menuPalette.Checked; }
    // The size of the windows, in percent; a percentage not in kZoomPercents is the designed one.
    void setZoom(int percent) { f_.Zoom = listedZoom(percent); }
    void setCountChecked(bool checked) { f_.menuCount.Checked = checked; }
    // The count option (the check item "残りの解の数を表示"): its check mark is the one place
    // it is kept.
    bool countShown() const { return f_.menuCount.Checked; }

private:
    // The opening of every step of the cursor's piece: refused while paused, else the placement
    // kept in OldPos and OldDir for ShowPiece to return to.
    bool beginPlacementStep();
    // One rotate (index 0) or flip (1) of the cursor's piece, passing over orientations the board
    // has no room for.
    void turnOnce(int index);
    // Reports what happened and keeps the history with it: a step is kept, a start or the
    // completion begins a new history.
    void happened(GameEvent event);
    bool steppable() const { return !paused() && g_.InGame == 1; }
    bool stepThrough(std::optional<Position> (History::*step)(const Position&), const char* none);
    void setCell(int i, std::int16_t tag);
    void giveLook(int i);
    void placeBox(float left, float top);
    bool firstFreeCell() const;
    void fixNormal();
    void endNormalGame();
    // Where a piece taken from the guide or given at the start first lies, in orientation 0
    // (Board::firstPlace).
    std::int16_t startCode(std::int16_t piece) const;
    void hideAllCells();

    // The practice game (practice_game.cpp).
    // The practice board: the cells inside the target's outline free, the rest blocked and shown
    // covered; with no target (a practice game loaded, before its first start) every cell is
    // blocked. The guides show the targets that have an outline.
    void layPracticeBoard(std::optional<int> target);
    void fixPractice();
    void endPracticeGame();
    void chooseTarget();
    // A new practice game on the target chosen from the guide.
    void restartPractice(std::int16_t target);
    // P back where it waits, which is then also the placement to return to.
    void putPracticePieceBack();

    // No game from here on: no puzzle, the clock stopped and emptied, no pause.
    void stopGame();
    // Every cell of the board free, those past it unused (blocked, hidden, no picture).
    void clearCells();
    void setGameKind(GameKind kind);
    // The mode label: the puzzle's caption while a puzzle of the normal game is on the board,
    // else the game kind's name.
    void showKind();
    // A board and game kind chosen, asking first while a game runs; a Yes starts the kind on
    // it. False on a No.
    bool changeBoard(const Board& board, GameKind kind);
    // The board reset for a shape: no game, no cursor, the start hint.
    void switchBoard(const Board& board);
    bool confirmRestart();
    void beginGame(const std::vector<GivenPiece>& given);
    // The setup's pieces as bits (bit p for piece p) when they fit an empty board together.
    std::optional<std::uint16_t> givenPieces(const PuzzleSetup& setup, const Board& board) const;

    Toolkit& tk_;
    GameEnd* end_ = nullptr;
    GameState g_;
    MainForm f_;
    Board board_ = kStandardBoard;
    PuzzleState puzzle_;
    bool hintUsed_ = false;
    Position beforeLastStep_;
    History history_;
    GameEvents events_;
    // What takeChanges() last reported.
    GameState reportedState_;
    MainForm reportedForm_;
    Board reportedBoard_ = kStandardBoard;
};

}  // namespace vuxa
