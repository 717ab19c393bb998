#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/board.h"

namespace vuxa::qt {

// What the library and the editor ask of the game: to play a board (with the name the player
// knows it by, empty for none; the game asks before it ends a game), and the player's best time
// on a board, in seconds, when there is one.
struct BoardHooks {
    std::function<void(const Board&, const std::string& name)> play;
    std::function<std::optional<int>(const Board&)> bestTime;
};

}  // namespace vuxa::qt
