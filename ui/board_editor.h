#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/region.h"
#include "core/text.h"

namespace vuxa {

namespace msg {
// Ours: what the editor says of the region drawn.
inline constexpr const char* kEditorCellsShort = VUXA_TR("%1 マス：あと %2 マス");
inline constexpr const char* kEditorCellsOver = VUXA_TR("%1 マス：%2 マス多すぎます");
inline constexpr const char* kEditorCellsSixty = VUXA_TR("60 マス");
inline constexpr const char* kEditorTilings = VUXA_TR("解：%1 通り（鏡像と回転を除くと %2 通り）");
inline constexpr const char* kEditorNoTiling = VUXA_TR("解はありません");
inline constexpr const char* kEditorNotFives = VUXA_TR("5 の倍数でない部分があります");
inline constexpr const char* kEditorCounting = VUXA_TR("解を数えています…");
inline constexpr const char* kEditorNeedsSixty =
    VUXA_TR("60 マスの盤だけが遊べます（いまは %1 マス）");
inline constexpr const char* kEditorSaveNeedsSixty =
    VUXA_TR("60 マスの盤だけを保存できます（いまは %1 マス）");
inline constexpr const char* kEditorCannotPlay = VUXA_TR("解のない盤は遊べません");
inline constexpr const char* kEditorWaitForCount = VUXA_TR("解を数え終わるまでお待ちください");
inline constexpr const char* kEditorCopied = VUXA_TR("コードをコピーしました：%1");
inline constexpr const char* kEditorOpened = VUXA_TR("コードの盤を開きました");
inline constexpr const char* kEditorSaved = VUXA_TR("「%1」として保存しました");
// Why a code is refused, one per CodeError.
inline constexpr const char* kCodeEmpty = VUXA_TR("コードが入力されていません");
inline constexpr const char* kCodeBadCharacter =
    VUXA_TR("コードに使えない文字があります（使えるのは英字と数字です）");
inline constexpr const char* kCodeBadLength = VUXA_TR("コードの長さが盤の大きさと合いません");
inline constexpr const char* kCodeTooLarge = VUXA_TR("20×20 より大きい盤のコードです");
inline constexpr const char* kCodeBadCheck =
    VUXA_TR("コードの最後の文字が合いません（打ち間違いがあるようです）");
inline constexpr const char* kCodeNotSixty = VUXA_TR("60 マスの盤のコードではありません");
}  // namespace msg

// Why a code is refused, as the player reads it.
Text codeErrorText(CodeError error);

// Whether some part of a region (its cells joined side to side) has a number of cells that is no
// multiple of 5: no tiling can cover it.
bool hasPartNotOfFives(const Board& region);

// The tilings of a region as counted.
struct RegionCount {
    int tilings = 0;
    int classes = 0;
};

// The editor's state without a toolkit: a 20 x 20 grid of cells, a pen, a keyboard cursor and
// the count of the region drawn. Every change of the cells gives a new revision; a count is
// asked for the revision it is wanted at (`countWanted`), and a result is taken only for the
// revision it was asked at, so an edit during a count makes its result stale, and the window
// cancels it. Counts already made are kept by code, so a cell set and cleared again shows its
// count at once.
class BoardEditor {
public:
    static constexpr int kSide = kMaxRegionSide;
    static constexpr int kCells = kSide * kSide;

    bool cell(int row, int column) const { return cells_.contains(row * kSide + column); }
    int cellCount() const { return cells_.count(); }
    std::uint64_t revision() const { return revision_; }
    // The region drawn, cut to its box (an empty region is 0 x 0).
    Board region() const;
    std::string code() const { return regionCode(region()); }

    // The pen: the first cell of a stroke decides whether it sets or clears (a clear cell sets);
    // a drag carries that to every cell on the way, the cells between two reports too. Each
    // returns whether a cell changed. Places off the grid are ignored.
    bool press(int row, int column);
    bool dragTo(int row, int column);
    void release() { stroke_.reset(); }

    // The keyboard's cursor: arrows move it (held at the grid's edges), Space sets or clears.
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    void moveCursor(int rows, int columns);
    void setCursor(int row, int column);
    bool toggleAtCursor();

    // The region of a board, at the grid's top left; the old cells go.
    void load(const Board& region);
    void clear();

    // The count: the region when it is one to count and not counted yet at this revision, else
    // no value (not 60 cells, a part not of fives, or the count known).
    std::optional<Board> countWanted() const;
    // A count of the region at a revision; false (and nothing kept) when it is stale.
    bool countDone(std::uint64_t revision, const Board& region, RegionCount count);
    // The count of the region as it is, when known.
    std::optional<RegionCount> count() const;
    bool counting() const { return countWanted().has_value(); }

    // "58 マス：あと 2 マス", "60 マス", "63 マス：3 マス多すぎます".
    Text cellsText() const;
    // Once the region has 60 cells: its tilings, why there are none, or that they are being
    // counted; empty before.
    Text countText() const;
    // Why the region cannot be played, if it cannot (not 60 cells, no tiling, still counting).
    std::optional<Text> playRefusal() const;
    std::optional<Text> saveRefusal() const;

    // A pasted code: the region it stands for replaces the drawing, or the reason it is refused
    // (nothing changes).
    std::optional<Text> openCode(std::string_view code);

private:
    bool paint(int row, int column);
    void changed() { ++revision_; }

    CellSet cells_;
    std::uint64_t revision_ = 0;
    std::optional<bool> stroke_;  // what the stroke sets: true a cell, false a gap
    int lastRow_ = 0;
    int lastColumn_ = 0;
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    std::map<std::string, RegionCount> counted_;
};

}  // namespace vuxa
