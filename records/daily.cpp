#include "records/daily.h"

#include <cstdio>
#include <vector>

#include "records/data_file.h"
#include "records/file_busy.h"

namespace vuxa {
namespace {

// What a daily file holds of one date: its best, where its first line stood, and every other
// line as it was read.
struct DailyFile {
    explicit DailyFile(int forDate) : date(forDate) {}

    int date;
    std::vector<std::string> lines;        // as read, the date's own lines left out
    std::optional<std::size_t> datePlace;  // where the date's first line stood
    std::optional<int> best;

    LineTaken take(const std::string& line) {
        if (lines.size() >= DailyBest::kMaxLines || line.size() > DailyBest::kMaxLineBytes) {
            return LineTaken::NotOurs;
        }
        const std::optional<DailyLine> read = readDailyLine(line);
        if (read && read->date == date) {
            if (!datePlace) {
                datePlace = lines.size();
            }
            if (!best || read->seconds < *best) {
                best = read->seconds;
            }
        } else {
            lines.push_back(line);
        }
        return LineTaken::More;
    }
    bool read(LineReader& reader) {
        return readLines(reader, [this](const std::string& line) { return take(line); });
    }
};

constexpr LineLimits kDailyLimits{DailyBest::kMaxLineBytes + 1, DailyBest::kMaxBytes};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string buildDailyLine(int date, int seconds) {
    // Eight digits always, so that the line reads back as the date it was written for.
    char line[32];
    std::snprintf(line, sizeof line, "%08d %d", date, seconds);
    return line;
}

std::optional<DailyLine> readDailyLine(const std::string& line) {
    if (line.size() < 10) {
        return std::nullopt;
    }
    DailyLine out;
    for (std::size_t i = 0; i < 8; ++i) {
        if (!isDigit(line[i])) {
            return std::nullopt;
        }
        out.date = out.date * 10 + (line[i] - '0');
    }
    std::size_t i = 8;
    if (line[i] != ' ') {
        return std::nullopt;
    }
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    const std::size_t start = i;
    for (; i < line.size() && isDigit(line[i]); ++i) {
        out.seconds = out.seconds * 10 + (line[i] - '0');
        if (out.seconds > 32767) {
            return std::nullopt;
        }
    }
    if (i == start || i != line.size()) {
        return std::nullopt;
    }
    return out;
}

Text dailyMessage(int seconds, std::optional<int> bestBefore) {
    if (bestBefore) {
        return Text(msg::kDailyTime).arg(seconds).arg(*bestBefore);
    }
    return Text(msg::kDailyNewBest).arg(seconds);
}

void DailyBest::recordTime(int date, std::int16_t seconds) {
    DailyFile file(date);
    const auto read = [&file](LineReader& reader) { return file.read(reader); };
    const auto withTime = [&]() -> std::optional<std::vector<std::string>> {
        if (file.best && *file.best <= seconds) {
            return std::nullopt;
        }
        const std::size_t place = file.datePlace.value_or(file.lines.size());
        file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(place),
                          buildDailyLine(date, seconds));
        return std::move(file.lines);
    };
    const Rewrite done = rewriteLines(file_, askToWait(tk_, file_), kDailyLimits, read, withTime);
    game_.setMessage(done == Rewrite::Replaced  ? dailyMessage(seconds, std::nullopt)
                     : done == Rewrite::Left    ? dailyMessage(seconds, file.best)
                     : done == Rewrite::NotRead ? msg::kDailyNotRead
                                                : msg::kDailyNotSaved);
}

std::optional<int> DailyBest::best(int date) const {
    LineReader reader(file_, kDailyLimits.maxLineBytes, kDailyLimits.maxFileBytes);
    DailyFile file(date);
    return file.read(reader) ? file.best : std::nullopt;
}

}  // namespace vuxa
