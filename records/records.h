#pragma once

#include <filesystem>

#include "core/game.h"
#include "core/region.h"
#include "core/text.h"
#include "records/daily.h"
#include "records/own_boards.h"
#include "records/data_file.h"
#include "records/history.h"
#include "records/patterns.h"
#include "records/scores.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kHintedNotRanked =
    VUXA_TR("ヒントを使ったゲームはスコアに記録されません");
inline constexpr const char* kHintedPuzzleNotKept = VUXA_TR("ヒントを使った問題は記録に残りません");
}  // namespace msg

// The score table and the register, handed each finished normal game in that order. A finished
// puzzle goes to the register only (its time is not a whole game's), and a date's puzzle keeps
// its best time first. A game in which a hint was given is not ranked: its time is not
// comparable (its tiling is still registered).
class Records : public GameEnd {
public:
    Records(Game& game, Toolkit& toolkit, const std::filesystem::path& dataDir)
        : game_(game),
          dataDir_(dataDir),
          scores(game, toolkit, dataDir / kScoreFileName),
          patterns(game, toolkit, dataDir / kRegisterFileName),
          daily(game, toolkit, dataDir / kDailyFileName),
          history(game, toolkit, dataDir / kHistoryFileName) {}

    // The score table and register of a board: the 6 x 10's "VUXA.log" and "PATERN.log",
    // another of the menu's with its name after an underscore ("VUXA_5x12.log",
    // "PATERN_5x12.log"), any other with its code, in the folder "BOARDS" so that the boards a
    // player draws do not crowd the data folder ("BOARDS/VUXA_77ZZ...log"). The date's puzzles
    // are the 6 x 10's, so their file stays.
    static std::string scoreFileName(const Board& board);
    static std::string registerFileName(const Board& board);
    void setBoard(const Board& board) {
        if (!isListedBoard(board)) {
            // Made when first needed; if it cannot be, the first save says so.
            std::error_code ignored;
            std::filesystem::create_directory(dataDir_ / kBoardsFolder, ignored);
        }
        scores.setFile(dataDir_ / scoreFileName(board));
        patterns.setFile(dataDir_ / registerFileName(board));
    }

    // The player's name for a board of their own ("BOARDS.log"), empty for none.
    std::string ownName(const Board& board) const {
        if (isListedBoard(board)) {
            return {};
        }
        const std::string code = boardKey(board);
        for (const OwnBoard& own : OwnBoards(dataDir_ / kOwnBoardsFileName).list().boards) {
            if (own.code == code) {
                return own.name;
            }
        }
        return {};
    }

    // The best time kept on a board, without touching the table of the board played.
    std::optional<std::int16_t> bestTime(const Board& board) const {
        return bestScoreTime(dataDir_ / scoreFileName(board));
    }

    void normalGameCompleted() override {
        const PuzzleState& puzzle = game_.puzzle();
        if (puzzle.active()) {
            if (puzzle.date != 0) {
                if (!game_.hintUsed()) {
                    daily.recordTime(puzzle.date, game_.state().ElapsedSec);
                } else {
                    game_.setMessage(msg::kHintedPuzzleNotKept);
                }
            }
            patterns.RegisterPattern();
            return;
        }
        if (!game_.hintUsed()) {
            scores.EnterScore();
        } else {
            game_.setMessage(msg::kHintedNotRanked);
        }
        patterns.RegisterPattern();
    }

private:
    Game& game_;
    std::filesystem::path dataDir_;

public:
    Scores scores;
    Patterns patterns;
    DailyBest daily;
    // Every game that ended, one line each, for the statistics (one file for every board).
    GameHistory history;
};

inline std::string Records::scoreFileName(const Board& board) {
    return board == kStandardBoard ? kScoreFileName
           : isListedBoard(board)
               ? std::string("VUXA_") + boardName(board) + ".log"
               : std::string(kBoardsFolder) + "/VUXA_" + boardKey(board) + ".log";
}

inline std::string Records::registerFileName(const Board& board) {
    return board == kStandardBoard ? kRegisterFileName
           : isListedBoard(board)
               ? std::string("PATERN_") + boardName(board) + ".log"
               : std::string(kBoardsFolder) + "/PATERN_" + boardKey(board) + ".log";
}

}  // namespace vuxa
