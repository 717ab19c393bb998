#pragma once

#include <optional>

#include "core/game.h"
#include "core/text.h"

namespace vuxa {

namespace msg {
// What "読み上げ" says of the commands and of the board. Rows and columns count from 1.
inline constexpr const char* kSaidFixed = VUXA_TR("%1 を %2 行 %3 列に置きました");
inline constexpr const char* kSaidPickedUp = VUXA_TR("%1 を外しました");
// A fix as a screen reader is told it while "読み上げ" is off.
inline constexpr const char* kSaidPlaced = VUXA_TR("%1 を置きました");
inline constexpr const char* kSaidOverlap = VUXA_TR("重なっています");
// Over blocked cells: the same words in Japanese, as the message line's.
inline constexpr Disambiguated kSaidBlocked =
    VUXA_TR_DISAMBIGUATED("重なっています", "blocked area");
inline constexpr const char* kSaidCannotMoveUp = VUXA_TR("上に動かせません");
inline constexpr const char* kSaidCannotMoveLeft = VUXA_TR("左に動かせません");
inline constexpr const char* kSaidCannotMoveRight = VUXA_TR("右に動かせません");
inline constexpr const char* kSaidCannotMoveDown = VUXA_TR("下に動かせません");
inline constexpr const char* kSaidCannotTurn = VUXA_TR("回せません");
inline constexpr const char* kSaidMoved = VUXA_TR("%1 行 %2 列");
inline constexpr const char* kSaidStarted = VUXA_TR("スタート。%1 が %2 行 %3 列にあります");
inline constexpr const char* kSaidStartedEmpty = VUXA_TR("スタート");
inline constexpr const char* kSaidChosen = VUXA_TR("%1 を選びました。%2 行 %3 列");
inline constexpr const char* kSaidUndone = VUXA_TR("元に戻しました：%1");
inline constexpr const char* kSaidRedone = VUXA_TR("やり直しました：%1");
inline constexpr const char* kSaidPaused = VUXA_TR("一時停止しました");
inline constexpr const char* kSaidContinued = VUXA_TR("再開しました");
inline constexpr const char* kSaidHint = VUXA_TR("ヒント：%1 を %2 行 %3 列に置けば完成できます");
inline constexpr const char* kSaidMinutes = VUXA_TR("%1 分経過");
inline constexpr const char* kSaidCursor = VUXA_TR("カーソル：%1、%2 行 %3 列");
inline constexpr const char* kSaidNoPiece = VUXA_TR("カーソルにピースはありません");
inline constexpr const char* kSaidRow = VUXA_TR("%1 行：%2");
inline constexpr const char* kSaidColumn = VUXA_TR("%1 列：%2");
inline constexpr const char* kSaidLeft = VUXA_TR("残りのピース：%1");
inline constexpr const char* kSaidNoneLeft = VUXA_TR("残りのピースはありません");
inline constexpr const char* kSaidTime = VUXA_TR("経過時間：%1");
inline constexpr const char* kSaidNoTime = VUXA_TR("経過時間：0 秒");
// A cell as the row and column readings name it.
inline constexpr const char* kSaidFree = VUXA_TR("空き");
inline constexpr const char* kSaidFrame = VUXA_TR("枠");
inline constexpr const char* kSaidUnderCursor = VUXA_TR("カーソル");
// The cursor's piece over a fixed piece or the frame, as the board's cell names it.
inline constexpr const char* kSaidCursorOver = VUXA_TR("カーソル %1、%2 と重なり");
// Two phrases in one, and the items of a list.
inline constexpr const char* kSaidThen = VUXA_TR("%1。%2");
inline constexpr const char* kSaidListed = VUXA_TR("%1、%2");
}  // namespace msg

// What a command of the game was, for its spoken phrase.
struct SpokenCommand {
    enum class Kind { None, Move, Turn, Fix, Choose } kind = Kind::None;
    int index = 0;  // the move's direction (0 up, 1 left, 2 right, 3 down) or the turn's
};

// The phrase for what a command did, from what the game reports of it: a fix or a pick-up with
// the piece and its place, a refused move or turn, an overlap, a move with the cursor's place.
// No value when the command has nothing of its own to say.
std::optional<Text> commandPhrase(const Game& game, const SpokenCommand& command, GameEvents events,
                                  bool refused);

// What an undo or a redo did, from the positions before and after it: the piece it took off
// the board or put on it (with its place). No value when no fixed piece changed.
std::optional<Text> stepPhrase(const Game& game, const Position& before, const Position& after);

// The keys that speak without changing anything.
Text cursorPhrase(const Game& game);
// The cells of the row, or of the column, through the cursor's centre cell (the cursor's piece
// named where it lies).
Text rowPhrase(const Game& game);
Text columnPhrase(const Game& game);
Text piecesLeftPhrase(const Game& game);
Text timePhrase(const Game& game);

// The first cell in reading order that the piece covers with its box at `code`; -1 for none.
int firstCellOf(const Game& game, int piece, int orientation, int code);

}  // namespace vuxa
