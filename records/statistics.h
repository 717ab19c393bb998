#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/history.h"

namespace vuxa {

// Times of completed games: how many, the best, the median (of an even count the mean of the two
// middle ones) and the mean. No best with no game.
struct TimeFigures {
    int games = 0;
    std::optional<int> best;
    double median = 0;
    double mean = 0;
};
TimeFigures timeFigures(std::vector<int> times);

// What the history holds of one board. A practice game or a puzzle counts as started and
// completed; the times are of normal games only, since a puzzle's given pieces and a practice
// outline make a time that is not a whole board's.
struct BoardStatistics {
    std::string board;
    int started = 0;  // every game recorded on it (a game with no piece fixed is not recorded)
    int completed = 0;
    TimeFigures withoutHints;
    TimeFigures withHints;
    // The completed normal games without a hint, in the order they were played: what the chart
    // shows.
    std::vector<int> times;
};

// Today's puzzle: the dates it was solved (completed, with or without a hint), each once,
// in order; the longest run of consecutive dates; and the current one, which ends today or,
// while today's is not solved yet, yesterday.
struct DailyStreaks {
    std::vector<int> solvedDates;  // yyyymmdd
    int current = 0;
    int longest = 0;
};

struct Statistics {
    // The boards played: those of the menu in its order, then any other in the order first
    // played.
    std::vector<BoardStatistics> boards;
    DailyStreaks daily;
    bool empty() const { return boards.empty(); }
    // The board of that name, if it was played.
    const BoardStatistics* board(const std::string& name) const;
};

// `today` is yyyymmdd.
Statistics computeStatistics(const std::vector<HistoryLine>& games, int today);
DailyStreaks dailyStreaks(const std::vector<HistoryLine>& games, int today);

// The best time so far at each game of `times`.
std::vector<int> bestSoFar(const std::vector<int>& times);

// The times in bins of one width, a whole number of seconds from a multiple of it: the first bin
// holds the best time, the last the worst, and there are at most `maxBins`.
struct Histogram {
    int from = 0;   // seconds where the first bin starts
    int width = 1;  // seconds per bin
    std::vector<int> counts;
};
Histogram histogramOf(const std::vector<int>& times, int maxBins = 20);

// Days since 1970-01-01 of a date yyyymmdd, for counting consecutive dates.
int dayNumber(int date);

}  // namespace vuxa
