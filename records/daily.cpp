#include "records/daily.h"

#include <cstdio>
#include <vector>

#include "records/data_file.h"

namespace vuxa {
namespace {

struct DailyFile {
    std::vector<std::string> lines;        // as read, the date's own lines left out
    std::optional<std::size_t> datePlace;  // where the date's first line stood
    std::optional<int> best;
    bool readWhole = false;
};

DailyFile readDaily(LineReader& reader, int date) {
    DailyFile out;
    std::string line;
    while (reader.next(line)) {
        if (out.lines.size() >= DailyBest::kMaxLines || line.size() > DailyBest::kMaxLineBytes) {
            return out;
        }
        const std::optional<DailyLine> read = readDailyLine(line);
        if (read && read->date == date) {
            if (!out.datePlace) {
                out.datePlace = out.lines.size();
            }
            if (!out.best || read->seconds < *out.best) {
                out.best = read->seconds;
            }
            continue;
        }
        out.lines.push_back(line);
    }
    out.readWhole = !reader.failed();
    return out;
}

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
    LockedFile locked(file_, lockWait);
    if (locked.state() == LockedFile::State::Unreadable) {
        game_.setMessage(msg::kDailyNotRead);
        return;
    }
    if (!locked.locked()) {
        game_.setMessage(msg::kDailyNotSaved);
        return;
    }
    LineReader reader = locked.read(kMaxLineBytes + 1, kMaxBytes);
    DailyFile read = readDaily(reader, date);
    if (!read.readWhole) {
        // Rewriting from part of the file would drop the dates that were not read.
        game_.setMessage(msg::kDailyNotRead);
        return;
    }
    if (read.best && *read.best <= seconds) {
        game_.setMessage(dailyMessage(seconds, read.best));
        return;
    }
    const std::size_t place = read.datePlace.value_or(read.lines.size());
    read.lines.insert(read.lines.begin() + static_cast<std::ptrdiff_t>(place),
                      buildDailyLine(date, seconds));
    std::string content;
    for (const std::string& line : read.lines) {
        content += line;
        content += "\r\n";
    }
    if (content.size() > kMaxBytes || !locked.replace(content)) {
        game_.setMessage(msg::kDailyNotSaved);
        return;
    }
    game_.setMessage(dailyMessage(seconds, std::nullopt));
}

std::optional<int> DailyBest::best(int date) const {
    LineReader reader(file_, kMaxLineBytes + 1, kMaxBytes);
    const DailyFile read = readDaily(reader, date);
    return read.readWhole ? read.best : std::nullopt;
}

}  // namespace vuxa
