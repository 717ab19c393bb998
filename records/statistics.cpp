/*
 * Turns the history of played games into figures for each board and into streaks of daily puzzles.
 * computeStatistics makes one pass over the games, sorting finished times into hinted and unhinted
 * lists, then hands the lists to timeFigures and the whole history to dailyStreaks, which compares
 * dates through dayNumber. bestSoFar and histogramOf work on a plain list of times. Nothing is
 * kept between calls.
 */
#include "records/statistics.h"

#include <algorithm>
#include <numeric>

#include "core/board.h"

namespace vuxa {

// The list is taken by value because finding the median reorders it. With no times the figures
// stay at their defaults and games is 0.
TimeFigures timeFigures(std::vector<int> times) {
    TimeFigures out;
    out.games = static_cast<int>(times.size());
    if (times.empty()) {
        return out;
    }
    const std::size_t middle = times.size() / 2;
    // Only the upper middle is put in its place, with nothing greater before it; a full sort is
    // not needed. For 40, 10, 30, 20 it is 30, the lower middle is 20 and the median 25.
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(middle),
                     times.end());
    out.median = times[middle];
    if (times.size() % 2 == 0) {
        // The lower middle is the largest of the half before the upper one.
        const int lower =
            *std::max_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(middle));
        out.median = (out.median + lower) / 2.0;
    }
    out.best = *std::min_element(times.begin(), times.end());
    // The 0LL start makes the sum a long long, so many times cannot overflow an int.
    out.mean = static_cast<double>(std::accumulate(times.begin(), times.end(), 0LL)) /
               static_cast<double>(times.size());
    return out;
}

// The pointer leads into boards, so it holds only while that vector is unchanged; null when no
// game was played on the board.
const BoardStatistics* Statistics::board(const std::string& name) const {
    for (const BoardStatistics& b : boards) {
        if (b.board == name) {
            return &b;
        }
    }
    return nullptr;
}

int dayNumber(int date) {
    // Howard Hinnant's days_from_civil.
    int y = date / 10000;
    const int m = date / 100 % 100;
    const int d = date % 100;
    // Years are counted from March, so a leap day falls at the end of its year. 19700101 gives day
    // 0.
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DailyStreaks dailyStreaks(const std::vector<HistoryLine>& games, int today) {
    DailyStreaks out;
    for (const HistoryLine& g : games) {
        if (g.kind == HistoryKind::Daily && g.completed()) {
            out.solvedDates.push_back(g.start.year * 10000 + g.start.month * 100 + g.start.day);
        }
    }
    std::sort(out.solvedDates.begin(), out.solvedDates.end());
    // unique drops only neighbours, so the sort must come first. A date left in twice would break
    // the run, as its day is not previous + 1.
    out.solvedDates.erase(std::unique(out.solvedDates.begin(), out.solvedDates.end()),
                          out.solvedDates.end());
    int run = 0;
    int previous = 0;
    for (const int date : out.solvedDates) {
        const int day = dayNumber(date);
        run = run > 0 && day == previous + 1 ? run + 1 : 1;
        previous = day;
        out.longest = std::max(out.longest, run);
    }
    // The last run is the current one while it reaches today or yesterday.
    const int todayNumber = dayNumber(today);
    // Today's puzzle may still be unsolved, so a run ending yesterday counts. Solved 20240229 and
    // 20240301, with today 20240302, gives 2.
    if (!out.solvedDates.empty() && previous >= todayNumber - 1 && previous <= todayNumber) {
        out.current = run;
    }
    return out;
}

Statistics computeStatistics(const std::vector<HistoryLine>& games, int today) {
    Statistics out;
    // Runs parallel to out.boards: boardOf grows both together, and the sort below may only come
    // once these lists are used up.
    std::vector<std::vector<int>> hinted;
    const auto boardOf = [&](const std::string& name) -> std::size_t {
        for (std::size_t i = 0; i < out.boards.size(); ++i) {
            if (out.boards[i].board == name) {
                return i;
            }
        }
        out.boards.push_back({});
        out.boards.back().board = name;
        hinted.emplace_back();
        return out.boards.size() - 1;
    };
    for (const HistoryLine& g : games) {
        const std::size_t i = boardOf(g.board);
        // Taken after boardOf, whose push_back may move the boards.
        BoardStatistics& b = out.boards[i];
        ++b.started;
        if (!g.completed()) {
            continue;
        }
        ++b.completed;
        // Daily games and others that are not normal count as completed, but their times stay out
        // of the figures.
        if (g.kind != HistoryKind::Normal) {
            continue;
        }
        (g.hints == 0 ? b.times : hinted[i]).push_back(g.seconds);
    }
    for (std::size_t i = 0; i < out.boards.size(); ++i) {
        // Passed as a copy, so b.times keeps the order of play.
        out.boards[i].withoutHints = timeFigures(out.boards[i].times);
        out.boards[i].withHints = timeFigures(std::move(hinted[i]));
    }
    // The menu's boards first, in its order; the others as first played.
    const auto rank = [](const BoardStatistics& b) {
        for (std::size_t k = 0; k < std::size(kBoardChoices); ++k) {
            if (b.board == kBoardChoices[k].name) {
                return k;
            }
        }
        return std::size(kBoardChoices);
    };
    std::stable_sort(
        out.boards.begin(), out.boards.end(),
        [&](const BoardStatistics& a, const BoardStatistics& b) { return rank(a) < rank(b); });
    out.daily = dailyStreaks(games, today);
    return out;
}

std::vector<int> bestSoFar(const std::vector<int>& times) {
    std::vector<int> out;
    out.reserve(times.size());
    for (const int t : times) {
        // 50, 60, 40 gives 50, 50, 40.
        out.push_back(out.empty() ? t : std::min(out.back(), t));
    }
    return out;
}

Histogram histogramOf(const std::vector<int>& times, int maxBins) {
    Histogram out;
    if (times.empty() || maxBins < 1) {
        return out;
    }
    const auto [lo, hi] = std::minmax_element(times.begin(), times.end());
    // A round width: 1, 2, 5, 10, 15, 20, 30 seconds, then whole minutes in the same steps.
    static constexpr int kWidths[] = {1,   2,   5,   10,   15,   20,   30,   60,    120,
                                      300, 600, 900, 1200, 1800, 3600, 7200, 18000, 36000};
    for (const int width : kWidths) {
        out.width = width;
        out.from = *lo / width * width;
        // The first width that fits wins: times from 47 to 130 with maxBins 10 need 18 bins at
        // width 5, but 10 at width 10, starting at 40. If none fits, the widest stays and the bins
        // may exceed maxBins.
        if ((*hi - out.from) / width + 1 <= maxBins) {
            break;
        }
    }
    out.counts.assign(static_cast<std::size_t>((*hi - out.from) / out.width + 1), 0);
    for (const int t : times) {
        ++out.counts[static_cast<std::size_t>((t - out.from) / out.width)];
    }
    return out;
}

}  // namespace vuxa
