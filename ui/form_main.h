#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/text.h"
#include "records/records.h"
#include "solutions/solutions.h"
#include "ui/mouse_buttons.h"
#include "ui/settings.h"
#include "ui/speech.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kEndQuestion = VUXA_TR("ゲームを終了しますか？");
// What the mode label reads during a puzzle: its kind, as the menu "問題" names it.
inline constexpr const char* kTodayCaption = VUXA_TR("今日の問題");
inline constexpr const char* kEasyCaption = VUXA_TR("初級の問題");
inline constexpr const char* kMediumCaption = VUXA_TR("中級の問題");
inline constexpr const char* kHardCaption = VUXA_TR("上級の問題");
inline constexpr const char* kSharedCaption = VUXA_TR("共有の問題");
// Ours: puzzles and results passed on as text.
inline constexpr const char* kNoPuzzleToCopy = VUXA_TR("コピーできる問題がありません");
inline constexpr const char* kCodeCopied = VUXA_TR("問題のコードをコピーしました：%1");
inline constexpr const char* kCodeTitle = VUXA_TR("コードから問題を開く");
inline constexpr const char* kCodePrompt = VUXA_TR("問題のコードを入力してください");
inline constexpr const char* kCodeUnreadable =
    VUXA_TR("問題のコードが読めません。打ち間違いがないか確かめてください");
inline constexpr const char* kCodeUnknownBoard = VUXA_TR("このコードの盤には対応していません");
inline constexpr const char* kCodeNoCompletion = VUXA_TR("このコードの問題は完成できません");
inline constexpr const char* kCodeCompletions = VUXA_TR("この問題の完成形は %1 通りです");
// The line for a chat: the date (yyyy-mm-dd), the time, whether a hint was used.
inline constexpr const char* kResultLine = VUXA_TR("VUXA_Quintet 今日の問題 %1 %2 %3");
inline constexpr const char* kResultMinutes = VUXA_TR("%1分%2秒");
inline constexpr const char* kResultSeconds = VUXA_TR("%1秒");
inline constexpr const char* kResultNoHint = VUXA_TR("ヒントなし");
inline constexpr const char* kResultHinted = VUXA_TR("ヒントあり");
inline constexpr const char* kResultCopied = VUXA_TR("今日の結果をコピーしました：%1");
inline constexpr const char* kTodayNotSolved = VUXA_TR("今日の問題はまだ解いていません");
inline constexpr const char* kPictureFilter =
    VUXA_TR("ＪＰＧ（*.jpg）|*.jpg|ビットマップ（*.bmp）|*.bmp|全てのファイル（*.*）|*.*");
// Ours: why "背景の読込" left the picture as it was.
inline constexpr const char* kPictureTooLarge = VUXA_TR("画像が大きすぎるため読み込めません");
inline constexpr const char* kPictureUnreadable = VUXA_TR("画像を読み込めません");
}  // namespace msg

// The items of the menu "問題": today's puzzle, then the three levels.
enum class PuzzleChoice { Today, Easy, Medium, Hard };

// The size stored under "Zoom": a percentage of kZoomPercents, anything else the designed size.
std::int16_t zoomSetting(const std::string& text);

// The date of `at` as the number yyyymmdd, which seeds that date's puzzle.
int dateNumber(const DateTime& at);

// The front: every handler the window runs lives here, whether it is the form's own (start-up,
// menus, the end command, the mouse) or one of the puzzle's commands, which it hands on to the
// state's owner. After each, the window asks the owner what changed.
class FormMain {
public:
    FormMain(Game& game, Records& records, Toolkit& toolkit, std::string programDir)
        : game_(game), records_(records), tk_(toolkit), programDir_(std::move(programDir)) {}

    void Main();
    void Form_Load();

    // A change of game kind takes effect at the next start, which begins a new history of
    // steps; the game that runs on keeps its own.
    void menuNormal_Click() { game_.menuNormal_Click(); }
    // Practice is played on the 6 x 10: from another board it asks, as a board choice does.
    void menuOmake_Click() {
        endCause_ = HistoryEnd::BoardChoice;
        game_.menuOmake_Click();
    }
    // "盤の形": the board the next games are played on (asking while a game runs); its own
    // score table and register, its tilings for the count, the hint and the puzzles. Stored
    // under "Board" once chosen.
    void menuBoard_Click(const Board& board);
    // A board from the library or the editor, any region of 60 cells (as its identity, which
    // may be one of the menu's), asked as a board choice; `name` the player's name for it, shown
    // in the title while it is played. A region of another size is not played.
    void playBoard(const Board& region, const std::string& name = {});
    // The player's name for the board played: as the player's boards keep it, else (but for a
    // library shape, which the library names) as playBoard was told; empty when none.
    std::string boardTitle() const;
    void menuchild_Click() { game_.menuchild_Click(); }
    void menuadlt_Click() { game_.menuadlt_Click(); }
    void ComEnd_Click();
    void menuEnd_Click() { ComEnd_Click(); }
    void menuGame_Click() { tk_.showWindow(Window::Gaid); }
    void menuVer_Click() { tk_.showWindow(Window::Version); }
    void menuKeys_Click() { tk_.showWindow(Window::Keys); }
    void menuScor_Click() { records_.scores.ShowScores(); }
    // The viewer ends the game and its history; a No to its question keeps both.
    void menuPatern_Click() {
        endCause_ = HistoryEnd::Viewer;
        records_.patterns.menuPatern_Click();
    }
    void ComPatern_Click() { records_.patterns.ComPatern_Click(); }
    void menuPic_Click();

    // The menu "ヒント": the count of tilings still possible (a check item), one piece of a
    // solution, the collection of all tilings.
    void menuCount_Click();
    void menuHint_Click();
    // "ピースの名前を教える": the piece menuHint_Click would place, named on the message line and
    // marked in the guide, nothing moved; a hint as the other is (the game no longer ranked).
    void menuNameHint_Click();
    void menuCollection_Click() { tk_.showWindow(Window::Collection); }
    // "統計の表示": the statistics of every game HISTORY.log keeps, read as the window opens.
    void menuStatistics_Click() { tk_.showWindow(Window::Statistics); }
    // The menu "問題": a puzzle game, drawn from today's date or at random for a level.
    void menuPuzzle_Click(PuzzleChoice choice);
    // "問題のコードをコピー": the puzzle the board was last set up for (its board and its given
    // pieces) as a code on the clipboard and the message line.
    void menuCopyCode_Click();
    // "コードから問題を開く…": the puzzle of a code typed into the input box, started as the
    // other puzzles are (asking first while a game runs). A code that gives no puzzle, or whose
    // pieces leave no completion, changes nothing and says why; one that leaves more than one is
    // played, the message line saying how many. Its end is a level's: registered, not scored.
    void menuOpenCode_Click();
    // "今日の結果をコピー": once today's puzzle is solved, a line for a chat with the date, the
    // time and whether a hint was used, on the clipboard; else the line says it is not solved.
    // The result is the date's best without a hint ("DAILY.log", kept by any copy of the game),
    // else this run's best with one.
    void menuCopyResult_Click();
    // The menu "操作": the game's history (Game::menuUndo_Click).
    void menuUndo_Click();
    void menuRedo_Click();
    std::size_t undoSteps() const { return game_.history().undoSteps(); }
    // "一時停止": the game's pause (the clock stopped, the board covered, the game's commands,
    // the hint and undo refused without a word), and the same item again to continue.
    void menuPause_Click() {
        game_.menuPause_Click();
        stepPhrase_ = Text(game_.paused() ? msg::kSaidPaused : msg::kSaidContinued);
    }
    // "表示の大きさ": the windows' size, one of kZoomPercents; a step up or down the list (the
    // ends stay where they are) and back to the designed size. The end command stores it once
    // any of these was used.
    void menuZoom_Click(int percent);
    void zoomStep(int steps);
    void zoomReset() { menuZoom_Click(kDesignedZoom); }
    // The menu "アクセシビリティ": each item switches itself; stored once used.
    void menuSpeech_Click() { game_.setSpeechChecked(!game_.speechOn()); }
    void menuLetters_Click() { game_.setLettersChecked(!game_.lettersShown()); }
    void menuPalette_Click() { game_.setPaletteChecked(!game_.paletteChosen()); }
    std::size_t redoSteps() const { return game_.history().redoSteps(); }
    // What the window asks to grey out its items; the game decides.
    bool canUndo() const { return game_.canUndo(); }
    bool canRedo() const { return game_.canRedo(); }
    bool canPause() const { return game_.canPause(); }
    // Runs after every handler, on what the game reports of it: the game's line in the history
    // when it ended, the count line after a start, a fix or a pick-up, and again after a command
    // that cleared the line without a message of its own.
    void afterEvent();
    // Says what the command under way did so far, once: run before a box it opens, so that the
    // step's phrase comes before the box's text and is never cut off by it.
    void speakSoFar();

    // The buttons, the guide, the board cells and the timers.
    // Each game command notes what it was, so that "読み上げ" can say what it did.
    void ComMove1_Click(std::int16_t index) {
        said_ = {SpokenCommand::Kind::Move, index};
        game_.ComMove1_Click(index);
    }
    void ComMove2_Click(std::int16_t index) {
        said_ = {SpokenCommand::Kind::Turn, index};
        game_.ComMove2_Click(index);
    }
    // The mouse wheel over the board or the guide: each step up a turn as the rotate button
    // gives, each step down one back.
    void wheelTurned(int steps) {
        for (; steps > 0; --steps) {
            ComMove2_Click(0);
        }
        for (; steps < 0; ++steps) {
            said_ = {SpokenCommand::Kind::Turn, 0};
            game_.turnBack();
        }
    }
    void comFix_Click() {
        said_ = {SpokenCommand::Kind::Fix, 0};
        game_.comFix_Click();
    }
    void ComStart_Click() { game_.ComStart_Click(); }
    void imageGaid_Click(std::int16_t index) {
        said_ = {SpokenCommand::Kind::Choose, index};
        game_.imageGaid_Click(index);
    }
    void imageBase_Click(std::int16_t index) { game_.imageBase_Click(index); }
    // The piece's letter key: the piece's guide picture, or, where the piece lies fixed on the
    // board, a click on one of its cells (which picks it up or says why not).
    void choosePiece(std::int16_t piece);
    // The clock; with "読み上げ" on, each whole minute is said.
    void Counter_Timer();
    // The keys that speak without changing anything (with "読み上げ" on): the piece in the
    // cursor and its place, the row and the column through the cursor's middle, the pieces
    // still to place, the elapsed time.
    void speakCursor() { say(cursorPhrase(game_)); }
    void speakRow() { say(rowPhrase(game_)); }
    void speakColumn() { say(columnPhrase(game_)); }
    void speakPiecesLeft() { say(piecesLeftPhrase(game_)); }
    void speakTime() { say(timePhrase(game_)); }
    void Timer_Timer() { game_.Timer_Timer(); }

    // The cursor cells' mouse handlers, in the toolkit's event order.
    void picturePeace_MouseDown(std::int16_t index, int button, double x, double y);
    void picturePeace_MouseMove(std::int16_t index, double x, double y);
    void picturePeace_MouseUp(std::int16_t index);
    void picturePeace_Click(std::int16_t index);
    void picturePeace_DblClick(std::int16_t index);
    void ImagePic_MouseDown(double x, double y);

    // What the window delivers: press, release, double click, move on cursor cell `index`
    // (x and y in twips inside that cell). Events for a cell that is hidden by then are
    // dropped. A release runs MouseUp then Click; the release after a double click runs
    // MouseUp alone. A refusal written during one gesture stays readable: the Click that
    // follows a drop does not wipe what the drop or its fix reported.
    void cursorPressed(std::int16_t index, int button, double x, double y);
    void cursorMoved(std::int16_t index, double x, double y);
    void cursorReleased(std::int16_t index);
    void cursorDoubleClicked(std::int16_t index);

    const Game& game() const { return game_; }
    // What the commands since the last call changed (the game's report).
    Changes takeChanges() { return game_.takeChanges(); }
    Records& records() { return records_; }
    const std::string& programDir() const { return programDir_; }

    std::string PhotoPath;
    std::int16_t RightButton = 0;
    std::int16_t Dragging = 0;
    std::int16_t DragX = 0;
    std::int16_t DragY = 0;

private:
    bool cursorShown(std::int16_t index) const;
    bool pausedGesture();
    // Undo or redo through the game; what the step changed is said after the handler.
    void stepThrough(bool (Game::*step)(), const char* said);
    // The phrases of one step follow each other; the first cuts off what an earlier step says.
    void say(const Text& phrase) {
        if (game_.speechOn()) {
            tk_.speak(phrase, !stepSpoken_);
            stepSpoken_ = true;
        }
    }
    // After a handler (or before a box it opens): what it did and the new message line, said in
    // one phrase; what the step said already is not said again.
    void speakAfter(GameEvents events);
    // The count line after a start, a fix or a pick-up, or a command that cleared the line.
    void countAfter(GameEvents events, bool written);
    // Another board is played on (GameEvent::BoardChanged): its records and its tilings.
    void followBoard();
    // The game under way as the history will keep it: begun at a start, its time and counts
    // followed after each handler (the clock's included), written when it ends.
    void followGame(GameEvents events);
    // The game under way ended so: its line goes into the history when a piece was fixed in it.
    void endGame(HistoryEnd end);
    // The chosen board's tilings, built when first wanted.
    const Solutions& solutions() const { return Solutions::shared(game_.board()); }
    // The hint agreeing with the board, or none, the refusal (a pause, no game, no completion)
    // then written on the message line: what both hints start with.
    std::optional<Hint> agreeingHint();
    // Loads PhotoPath into the photo (an empty one clears it); why not, when the toolkit refused.
    std::optional<PictureRefusal> loadPhoto();

    // Remembers the last refusal written while one gesture runs.
    struct GestureMessage {
        std::optional<Text> refusal;
    };
    template <typename Step>
    void track(GestureMessage& gesture, Step step);
    void finish(const GestureMessage& gesture);

    Game& game_;
    Records& records_;
    // The names playBoard was given, by board key.
    std::map<std::string, std::string> boardNames_;
    Toolkit& tk_;
    std::string programDir_;
    std::string dialogPath_;  // the file name of the last use of the open dialog in this run
    GestureMessage doubleClickGesture_;
    bool afterDoubleClick_ = false;
    // As read at the start, and which keys the player has used since: the end command keeps
    // what was stored and writes what was used.
    Settings settings_;
    SpokenCommand said_;  // the game command the handler ran, if any
    Text spokenMessage_;  // the message line as last said
    // The message line's writes when it was last said, and the count line's last write: a
    // refusal written again is said again, the count only when it changed.
    std::uint32_t spokenWrites_ = 0;
    std::uint32_t countWrites_ = 0;
    bool stepSpoken_ = false;         // the step under way said a phrase already
    bool commandSpoken_ = false;      // ... and the command's own one (before a box)
    std::optional<Text> stepPhrase_;  // what a command of the front did (undo, redo, pause)
    // The message line's writes as afterEvent saw them last, to tell a command's own message.
    std::uint32_t seenWrites_ = 0;
    // The game under way, for the history; none outside a game and after its end.
    struct Playing {
        HistoryLine line;
        bool fixed = false;  // a piece was fixed in it (a given piece is not)
    };
    std::optional<Playing> playing_;
    // How a game that ends in the handler under way was given up: the handler says when it is
    // not a new start.
    HistoryEnd endCause_ = HistoryEnd::NewStart;
    // Today's puzzle as last completed in this run: its date, its time, whether a hint was used.
    struct DayResult {
        int date = 0;
        int seconds = 0;
        bool hinted = false;
    };
    std::optional<DayResult> dayResult_;
};

}  // namespace vuxa
