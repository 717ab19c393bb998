#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/text.h"
#include "solutions/solutions.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kCount = VUXA_TR("この配置から完成できる解：%1 通り");
inline constexpr const char* kNoCompletion =
    VUXA_TR("この配置からは完成できません。ピースを外してみましょう。");
inline constexpr const char* kNoHintInPractice = VUXA_TR("練習用ゲームではヒントは使えません");
// The first hint of a game says what it costs; later ones only what they are.
inline constexpr const char* kHintGiven =
    VUXA_TR("ヒント：このピースをこの場所に置けば完成できます");
inline constexpr const char* kFirstHintGiven = VUXA_TR(
    "ヒント：このピースをこの場所に置けば完成できます（ヒントを使ったゲームはスコアに記録されません"
    "）");
// A puzzle is never scored; a date's puzzle keeps no best time once a hint was given.
inline constexpr const char* kFirstHintInPuzzle = VUXA_TR(
    "ヒント：このピースをこの場所に置けば完成できます（ヒントを使った問題は記録に残りません）");
// Ours: the hint that names the piece for the first free cell (in reading order, "左上の空き")
// and moves nothing; the first of a game says what it costs, as the other hint does.
inline constexpr const char* kPieceNamed = VUXA_TR("ヒント：左上の空きには %1 が入ります");
inline constexpr const char* kFirstPieceNamed =
    VUXA_TR("ヒント：左上の空きには %1 が入ります（ヒントを使ったゲームはスコアに記録されません）");
inline constexpr const char* kFirstPieceNamedInPuzzle =
    VUXA_TR("ヒント：左上の空きには %1 が入ります（ヒントを使った問題は記録に残りません）");
}  // namespace msg

// The pieces fixed on a normal game's board, as the solutions library takes them.
std::vector<PlacedPiece> fixedPieces(const Game& game);

// The message line for n tilings that still agree with the fixed pieces.
Text countMessage(int n);

// Why no hint can be given now (outside a game, in practice), or no value when it can.
std::optional<Text> hintRefusal(const Game& game);
// The piece of a tiling that agrees with the fixed pieces that covers the first free cell, in
// that tiling's place and orientation; no value when no tiling agrees. The same pieces fixed give
// the same hint, so the piece a hint names is the one the next hint places.
std::optional<Hint> hintFor(const Game& game, const Solutions& solutions);

}  // namespace vuxa
