#pragma once

#include <array>
#include <cstdint>

#include "core/main_form.h"
#include "core/pieces.h"
#include "core/toolkit.h"

namespace vuxa {

// The clock counts on past the hour and stops at the longest time a score line can hold: its
// time field is five bytes with a leading blank, so four digits. Wrapping back to 1 would rank a
// game of an hour and a second first in the score table.
inline constexpr std::int16_t kMaxElapsedSec = 9999;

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
    std::array<std::int16_t, 24> Placement{};
    std::int16_t TargetNo = 0;
    std::int16_t PracticeCount = 0;

    // The mode the running game was started in. The menu may switch GameMode under a running
    // game; the commands keep following the board they were built for.
    std::int16_t startMode = 0;

    std::int16_t activeMode() const { return InGame != 0 ? startMode : GameMode; }
};

// What the end of a normal game hands on (the score table, then the register). Owned here so
// that the core does not depend on the records.
class GameEnd {
public:
    virtual ~GameEnd() = default;
    virtual void normalGameCompleted() = 0;
};

namespace msg {
inline constexpr const char* kNoPiece = "ピースが選択されていません";
inline constexpr const char* kCannotMove = "これ以上、ピースの移動は出来ません";
inline constexpr const char* kNotInGame = "ゲーム中以外は無効です";
inline constexpr const char* kOverlap = "この場所でにはピースを置く事が出来ません（重複）";
inline constexpr const char* kNoPickUpInPractice = "おまけモードでは決定済ピースの解除は出来ません";
inline constexpr const char* kRestartQuestion = "ゲームを再スタートしますか";
inline constexpr const char* kRestartTitle = "スタートの確認";
inline constexpr const char* kCompleted = "完成おめでとうございます";
inline constexpr const char* kCompletedTitle = "完成おめでとう";
}  // namespace msg

// The edge test of ShowPiece: every covered cell on the board, in the rows of the box.
bool placementFits(const Tables& tables, int piece, int orientation, int code);

// The separating lines that the current tags call for.
BorderLines computeBorderLines(const MainForm& form);

// The puzzle's procedures and handlers, working on the shared state.
class Game {
public:
    Game(GameState& state, MainForm& form, Tables& tables, Toolkit& toolkit)
        : g_(state), f_(form), tables_(tables), tk_(toolkit) {}

    void setGameEnd(GameEnd* end) { end_ = end; }

    GameState& state() { return g_; }
    MainForm& form() { return f_; }
    const Tables& tables() const { return tables_; }

    void InitTables();

    // Board, cursor and move checking.
    void ShowPiece();
    void PlacePiece();
    void HidePiece();
    void ComMove1_Click(std::int16_t index);
    void ComMove2_Click(std::int16_t index);
    void NormalizeOrientation();

    // Game flow and practice.
    void ComStart_Click();
    void imageGaid_Click(std::int16_t index);
    void comFix_Click();
    void imageBase_Click(std::int16_t index);
    void Counter_Timer();
    void ResetBoard();

    // Play styles and the separating lines.
    void menuadlt_Click();
    void menuchild_Click();
    // Returns whether the lines shown changed, so the view repaints only then.
    bool DrawPieceBorders();
    bool Timer_Timer() { return DrawPieceBorders(); }

    // Gives cell i the tag and the look that matches it under the current play style.
    void setCell(int i, std::int16_t tag);
    void clearSurface() { f_.PicGameLines = {}; }

private:
    void giveLook(int i);
    int boardCellUnder(int boxCell) const { return g_.CurPos + 10 * (boxCell / 5) + boxCell % 5; }
    bool firstFreeCell() const;
    void fixNormal();
    void fixPractice();
    void endNormalGame();
    void endPracticeGame();
    void chooseTarget();
    void restartPractice(std::int16_t target);
    void hideAllCells();

    GameState& g_;
    MainForm& f_;
    Tables& tables_;
    Toolkit& tk_;
    GameEnd* end_ = nullptr;
};

}  // namespace vuxa
