#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/text.h"
#include "core/toolkit.h"
#include "records/data_file.h"

namespace vuxa {

inline constexpr const char* kDailyFileName = "DAILY.log";

namespace msg {
// Ours: the best time of a date's puzzle. A time that did not beat it is told with the best.
inline constexpr const char* kDailyTime = VUXA_TR("今日の問題：%1 秒（これまでの最高 %2 秒）");
inline constexpr const char* kDailyNewBest = VUXA_TR("今日の問題：%1 秒、最高記録です！");
inline constexpr const char* kDailyNotRead =
    VUXA_TR("今日の問題の記録（DAILY.log）を読めませんでした");
inline constexpr const char* kDailyNotSaved =
    VUXA_TR("今日の問題の記録を保存できませんでした（DAILY.log に書き込めません）");
}  // namespace msg

// The line of a date's best: "yyyymmdd seconds", the date in eight digits (0..99999999).
std::string buildDailyLine(int date, int seconds);
struct DailyLine {
    int date = 0;
    int seconds = 0;
};
// A line of ours: eight digits, blanks, the seconds (0..32767); no value for anything else.
std::optional<DailyLine> readDailyLine(const std::string& line);

// The message line for a time of `seconds`, against the best before it (none: a new best).
Text dailyMessage(int seconds, std::optional<int> bestBefore);

// The best time of each date's puzzle, one line per date, in "DAILY.log". Lines that are not a
// date's best are kept as they are: the file is rewritten whole, so nothing in it may be lost.
class DailyBest {
public:
    // More lines than this (three centuries of dates), a line longer than this, or more bytes
    // than this (two centuries of a puzzle a day, at fourteen bytes a date) is not our file: it is
    // left alone, since rewriting it would cut what could not be read. A save that would pass the
    // bound is refused too, so that the file stays one the next game can read.
    static constexpr std::size_t kMaxLines = 100000;
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

    DailyBest(Game& game, Toolkit& toolkit, std::filesystem::path file)
        : game_(game), tk_(toolkit), file_(std::move(file)) {}

    // Keeps the time when it is the date's first or beats its best (a tie keeps the old one),
    // and says on the message line how it compares. The read and the write are one step under
    // the file's lock (which the player may wait for, or give up: not saved), so the better of
    // two copies' times stays. A file that could not be read whole is not written; a failed
    // write leaves the old file and says so.
    void recordTime(int date, std::int16_t seconds);
    // The date's best as the file holds it; no value when there is none or it cannot be read.
    std::optional<int> best(int date) const;

    const std::filesystem::path& file() const { return file_; }

private:
    Game& game_;
    Toolkit& tk_;
    std::filesystem::path file_;
};

}  // namespace vuxa
