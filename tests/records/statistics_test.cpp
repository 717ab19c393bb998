// The statistics from a fixture history: the figures of each board, and today's puzzle's
// streaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/statistics.h"

namespace vuxa {
namespace {

// A line that cannot be read fails the test by name but is left out rather than ending it, so the
// figures checked afterwards come from the remaining lines only.
std::vector<HistoryLine> parse(const std::vector<std::string>& lines) {
    std::vector<HistoryLine> out;
    for (const std::string& text : lines) {
        const std::optional<HistoryLine> line = readHistoryLine(text);
        EXPECT_TRUE(line) << text;
        if (line) {
            out.push_back(*line);
        }
    }
    return out;
}

// Oldest first. The end word decides whether a game counts as completed: new-start, viewer and end
// do not. The 200 second game has a 1 just before its end word and still counts among the times
// without hints.
const std::vector<std::string> kFixture = {
    "2026-12-30T20:00 5x12 normal 300 0 0 completed",
    "2026-12-31T08:00 6x10 normal 200 0 1 completed",
    "2026-12-31T08:10 6x10 normal 40 0 0 new-start",
    "2026-12-31T09:00 6x10 normal 100 2 0 completed",  // hinted
    "2027-01-01T10:00 6x10 practice 20 0 0 completed",
    "2027-01-01T11:00 6x10 daily 90 0 0 completed",
    "2027-01-01T12:00 6x10 normal 150 0 0 completed",
    "2027-01-02T12:00 6x10 level 60 0 0 completed",
    "2027-01-02T13:00 6x10 normal 250 0 3 viewer",
    "2027-01-02T14:00 Q7b2k9 normal 500 0 0 completed",  // a board of the player's own
    "2027-01-03T07:00 6x10 normal 180 0 0 completed",
    "2027-01-03T08:00 6x10 normal 120 1 0 completed",  // hinted
    "2027-01-03T09:00 8x8 normal 400 0 0 end",
    "2027-01-03T10:00 6x10 normal 160 0 0 completed",
};

TEST(StatisticsTest, EachBoardsFiguresFromTheFixture) {
    const Statistics s = computeStatistics(parse(kFixture), 20270103);
    // Fatal on a mismatch, because the lines below index the four entries.
    ASSERT_EQ(s.boards.size(), 4u);
    // The menu's boards in its order, then the player's own.
    EXPECT_EQ(s.boards[0].board, "6x10");
    // The fixture's oldest line is a 5x12 game, so an order by first appearance would put this
    // board first.
    EXPECT_EQ(s.boards[1].board, "5x12");
    EXPECT_EQ(s.boards[2].board, "8x8");
    EXPECT_EQ(s.boards[3].board, "Q7b2k9");

    const BoardStatistics& b = *s.board("6x10");
    // Eleven 6x10 lines; the new-start and viewer ones are the two that are not completed.
    EXPECT_EQ(b.started, 11);
    EXPECT_EQ(b.completed, 9);  // the practice game and the puzzles among them
    // In the order played, not sorted: only completed normal games without hints, so the practice
    // 20, daily 90 and level 60 stay out.
    EXPECT_EQ(b.times, (std::vector<int>{200, 150, 180, 160}));
    EXPECT_EQ(b.withoutHints.games, 4);
    EXPECT_EQ(b.withoutHints.best, 150);
    EXPECT_DOUBLE_EQ(b.withoutHints.median, 170.0);  // the mean of the two middle ones
    // (200 + 150 + 180 + 160) / 4 = 690 / 4.
    EXPECT_DOUBLE_EQ(b.withoutHints.mean, 172.5);
    EXPECT_EQ(b.withHints.games, 2);
    EXPECT_EQ(b.withHints.best, 100);
    EXPECT_DOUBLE_EQ(b.withHints.median, 110.0);
    EXPECT_DOUBLE_EQ(b.withHints.mean, 110.0);

    const BoardStatistics& eight = *s.board("8x8");
    EXPECT_EQ(eight.started, 1);
    EXPECT_EQ(eight.completed, 0);
    // A board started but never completed has no best time at all, rather than a zero that would
    // read as a record.
    EXPECT_EQ(eight.withoutHints.best, std::nullopt);
    EXPECT_TRUE(eight.times.empty());
    EXPECT_EQ(s.board("4x15"), nullptr);
    // The running minimum, one entry per game: 180 and 160 do not beat 150, so it repeats.
    EXPECT_EQ(bestSoFar(b.times), (std::vector<int>{200, 150, 150, 150}));

    // Given unsorted, so the middle value has to be found by size: 3, 5, 7 gives 5.
    const TimeFigures odd = timeFigures({7, 3, 5});
    EXPECT_DOUBLE_EQ(odd.median, 5.0);
    EXPECT_EQ(odd.best, 3);
    EXPECT_TRUE(computeStatistics({}, 20270103).empty());
}

// One daily game per entry, in the order given and with repeats kept, so the cases can test
// disorder and duplicates.
std::vector<HistoryLine> dailyOn(const std::vector<int>& dates,
                                 HistoryEnd end = HistoryEnd::Completed) {
    std::vector<HistoryLine> out;
    for (const int date : dates) {
        HistoryLine line;
        // Splits a yyyymmdd number: 20270103 gives 2027, then 202701 % 100 = 1, then 3; the time
        // is noon.
        line.start = {date / 10000, date / 100 % 100, date % 100, 12, 0};
        line.board = "6x10";
        line.kind = HistoryKind::Daily;
        line.end = end;
        out.push_back(line);
    }
    return out;
}

TEST(StatisticsTest, DailyStreaks) {
    struct Case {
        const char* name;
        std::vector<int> dates;
        int today;
        int current, longest;
    };
    // The current run may end today or yesterday; a run that ended earlier counts only towards the
    // longest.
    const Case cases[] = {
        {"none", {}, 20270103, 0, 0},
        {"across a month's end", {20270130, 20270131, 20270201}, 20270201, 3, 3},
        {"across February's end in a leap year", {20280228, 20280229, 20280301}, 20280301, 3, 3},
        {"across February's end", {20270227, 20270228, 20270301}, 20270301, 3, 3},
        {"across a year's end", {20261230, 20261231, 20270101, 20270102}, 20270102, 4, 4},
        {"a missing day", {20270101, 20270102, 20270104}, 20270104, 1, 2},
        {"two games on one date", {20270101, 20270102, 20270102, 20270103}, 20270103, 3, 3},
        {"today not solved yet: the run to yesterday", {20270101, 20270102}, 20270103, 2, 2},
        {"the last run ended before yesterday", {20270101, 20270102}, 20270104, 0, 2},
        {"out of order", {20270103, 20270101, 20270102}, 20270103, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DailyStreaks streaks = dailyStreaks(dailyOn(c.dates), c.today);
        EXPECT_EQ(streaks.current, c.current);
        EXPECT_EQ(streaks.longest, c.longest);
    }
    // Only a completed game of today's puzzle counts, each date once.
    std::vector<HistoryLine> games = dailyOn({20270101, 20270101});
    for (HistoryLine& line : dailyOn({20270102}, HistoryEnd::NewStart)) {
        games.push_back(line);
    }
    // Today's date but the wrong kind: were it counted, the current streak would be 1. The
    // abandoned game of the 2nd, if counted, would make it 2.
    HistoryLine level = dailyOn({20270103})[0];
    level.kind = HistoryKind::Level;
    games.push_back(level);
    const DailyStreaks streaks = dailyStreaks(games, 20270103);
    EXPECT_EQ(streaks.solvedDates, std::vector<int>{20270101});
    EXPECT_EQ(streaks.current, 0);
    EXPECT_EQ(streaks.longest, 1);
    EXPECT_EQ(computeStatistics(parse(kFixture), 20270103).daily.solvedDates,
              std::vector<int>{20270101});
}

TEST(StatisticsTest, HistogramBinsHoldEveryTime) {
    // Bins include their lower edge: 119 falls in bin (119 - 60) / 15 = 3, while 300 opens bin 240
    // / 15 = 16, the last of the 17, and shares it with 301.
    const Histogram h = histogramOf({61, 62, 119, 300, 301}, 20);
    EXPECT_EQ(h.width, 15);
    EXPECT_EQ(h.from, 60);
    ASSERT_EQ(h.counts.size(), 17u);
    EXPECT_EQ(h.counts.front(), 2);
    EXPECT_EQ(h.counts[3], 1);
    EXPECT_EQ(h.counts.back(), 2);
    const Histogram one = histogramOf({42}, 20);
    EXPECT_EQ(one.from, 42);
    EXPECT_EQ(one.counts, std::vector<int>{1});
    // The bin limit must hold however far apart the times are, with the smallest in the first bin
    // and the largest in the last.
    const Histogram wide = histogramOf({1, 9999}, 20);
    EXPECT_LE(wide.counts.size(), 20u);
    EXPECT_EQ(wide.counts.front() + wide.counts.back(), 2);
    EXPECT_TRUE(histogramOf({}, 20).counts.empty());
}

}  // namespace
}  // namespace vuxa
