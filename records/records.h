#pragma once

#include <filesystem>

#include "core/game.h"
#include "records/data_file.h"
#include "records/patterns.h"
#include "records/scores.h"

namespace vuxa {

// The score table and the register, handed each finished normal game in that order.
class Records : public GameEnd {
public:
    Records(Game& game, Toolkit& toolkit, const std::filesystem::path& dataDir)
        : scores(game.state(), game.form(), toolkit, dataDir / kScoreFileName),
          patterns(game, toolkit, dataDir / kRegisterFileName) {}

    void normalGameCompleted() override {
        scores.EnterScore();
        patterns.RegisterPattern();
    }

    Scores scores;
    Patterns patterns;
};

}  // namespace vuxa
