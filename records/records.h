#pragma once

#include <filesystem>

#include "core/game.h"
#include "records/data_file.h"
#include "records/patterns.h"
#include "records/scores.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kHintedNotRanked = "ヒントを使ったゲームはスコアに記録されません";
}  // namespace msg

// The score table and the register, handed each finished normal game in that order.
class Records : public GameEnd {
public:
    Records(Game& game, Toolkit& toolkit, const std::filesystem::path& dataDir)
        : game_(game),
          scores(game, toolkit, dataDir / kScoreFileName),
          patterns(game, toolkit, dataDir / kRegisterFileName) {}

    void normalGameCompleted() override {
        if (ranked) {
            scores.EnterScore();
        } else {
            game_.setMessage(msg::kHintedNotRanked);
        }
        patterns.RegisterPattern();
    }

    // False for a game in which a hint was given: its time is not comparable, so it is not
    // ranked (its tiling is still registered).
    bool ranked = true;

private:
    Game& game_;

public:
    Scores scores;
    Patterns patterns;
};

}  // namespace vuxa
