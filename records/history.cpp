/*
 * Turns a game into one line of text and back, and keeps such lines in a file held to a size
 * bound. A save formats the line, takes the lock and appends while the result fits in maxBytes_;
 * otherwise it lets the lock go and rewrites the file without its oldest lines. Reading passes
 * each line through a strict parser and counts those it refuses. Token tables tie text to enums by
 * position, so writer and parser both depend on their order.
 */
#include "records/history.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>

#include "records/file_busy.h"

namespace vuxa {
namespace {

// Indexed by the value of HistoryKind both ways: "daily" stands at 2 because Daily is 2.
// Reordering either side alone changes the meaning of lines already written.
constexpr std::array<std::string_view, 5> kKindTokens{"normal", "practice", "daily", "level",
                                                      "shared"};
// Paired with HistoryEnd in the same way, where "board" at 3 is BoardChoice.
constexpr std::array<std::string_view, 5> kEndTokens{"completed", "new-start", "viewer", "board",
                                                     "end"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBoardChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table unchecked.
int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// Exactly `width` digits at `at`.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "yyyy-mm-ddThh:mm", a date that exists.
std::optional<DateTime> readStart(std::string_view field) {
    if (field.size() != 16 || field[4] != '-' || field[7] != '-' || field[10] != 'T' ||
        field[13] != ':') {
        return std::nullopt;
    }
    const auto year = digits(field, 0, 4);
    const auto month = digits(field, 5, 2);
    const auto day = digits(field, 8, 2);
    const auto hour = digits(field, 11, 2);
    const auto minute = digits(field, 14, 2);
    // The order matters: each optional is tested before it is dereferenced, and the month's range
    // before daysInMonth uses it. 2027-02-29 fails, as that February has 28 days.
    if (!year || !month || !day || !hour || !minute || *year < 1000 || *month < 1 || *month > 12 ||
        *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59) {
        return std::nullopt;
    }
    return DateTime{*year, *month, *day, *hour, *minute};
}

// A count as written: digits without a leading zero (0 itself aside), at most kMaxHistoryCount.
std::optional<int> readCount(std::string_view field) {
    // Six digits are the bound itself, since 999999 is kMaxHistoryCount; a change of that constant
    // needs a change here. "0" passes, "007" and "1000000" do not.
    if (field.empty() || field.size() > 6 || (field.size() > 1 && field[0] == '0')) {
        return std::nullopt;
    }
    return digits(field, 0, field.size());
}

template <std::size_t N>
std::optional<std::size_t> tokenIndex(const std::array<std::string_view, N>& tokens,
                                      std::string_view field) {
    const auto* it = std::find(tokens.begin(), tokens.end(), field);
    return it == tokens.end() ? std::nullopt
                              : std::optional(static_cast<std::size_t>(it - tokens.begin()));
}

// Keeps a count readable: the parser takes neither a minus sign nor a seventh digit.
int clampCount(int n) {
    return std::clamp(n, 0, kMaxHistoryCount);
}

}  // namespace

std::string buildHistoryLine(const HistoryLine& line) {
    char start[40];
    std::snprintf(start, sizeof start, "%04d-%02d-%02dT%02d:%02d", line.start.year,
                  line.start.month, line.start.day, line.start.hour, line.start.minute);
    std::string out = start;
    out += ' ';
    // Written unchecked, so it must already fit the parser's rule for a board: a blank inside it
    // would make an eighth field and the line would be refused.
    out += line.board;
    out += ' ';
    out += kKindTokens[static_cast<std::size_t>(line.kind)];
    for (const int n : {line.seconds, line.hints, line.undos}) {
        out += ' ';
        out += std::to_string(clampCount(n));
    }
    out += ' ';
    out += kEndTokens[static_cast<std::size_t>(line.end)];
    return out;
}

std::optional<HistoryLine> readHistoryLine(std::string_view text) {
    std::array<std::string_view, 7> fields;
    std::size_t count = 0;
    std::size_t at = 0;
    // Splits at every single blank, so a doubled or trailing blank yields an empty field and the
    // line is refused.
    for (;;) {
        const std::size_t blank = text.find(' ', at);
        if (count == fields.size()) {
            return std::nullopt;  // a field more than ours
        }
        fields[count++] = text.substr(at, blank == std::string_view::npos ? text.npos : blank - at);
        if (blank == std::string_view::npos) {
            break;
        }
        at = blank + 1;
    }
    if (count != fields.size()) {
        return std::nullopt;
    }
    HistoryLine line;
    const std::optional<DateTime> start = readStart(fields[0]);
    const std::string_view board = fields[1];
    const auto kind = tokenIndex(kKindTokens, fields[2]);
    const auto seconds = readCount(fields[3]);
    const auto hints = readCount(fields[4]);
    const auto undos = readCount(fields[5]);
    const auto end = tokenIndex(kEndTokens, fields[6]);
    if (!start || board.empty() || board.size() > kMaxBoardToken ||
        !std::all_of(board.begin(), board.end(), isBoardChar) || !kind || !seconds || !hints ||
        !undos || !end) {
        return std::nullopt;
    }
    line.start = *start;
    // The fields are views into the caller's text; the copy lets the result outlive it.
    line.board = std::string(board);
    line.kind = static_cast<HistoryKind>(*kind);
    line.seconds = *seconds;
    line.hints = *hints;
    line.undos = *undos;
    line.end = static_cast<HistoryEnd>(*end);
    return line;
}

GameHistory::Saved GameHistory::append(const HistoryLine& game) {
    const Saved saved = save(buildHistoryLine(game));
    // Trimmed is a success too: the new line went in and only old ones were dropped.
    if (saved == Saved::NotRead || saved == Saved::NotWritten) {
        game_.setMessage(msg::kHistoryNotSaved);
    }
    return saved;
}

GameHistory::Saved GameHistory::save(const std::string& line) {
    {
        // The block ends the lock's life before trimAndAppend, which goes through rewriteLines and
        // its own locking. Another copy may write in between, so the trim relies on what it reads
        // then, not on this size.
        LockedFile locked(file_, askToWait(tk_, file_));
        if (locked.state() == LockedFile::State::Unreadable) {
            return Saved::NotRead;
        }
        if (!locked.locked()) {
            return Saved::NotWritten;
        }
        // With the default bound of 8388608 bytes, a 45-byte line needs 49, so it is appended up
        // to a size of 8388559.
        const std::optional<std::uintmax_t> size = locked.size();
        if (!size) {
            return Saved::NotWritten;
        }
        // The line, its CR LF, and the CR LF that may end another program's last line first.
        if (*size + line.size() + 4 <= maxBytes_) {
            return locked.append(line) ? Saved::Appended : Saved::NotWritten;
        }
    }
    return trimAndAppend(line);
}

GameHistory::Saved GameHistory::trimAndAppend(const std::string& line) {
    std::deque<std::string> lines;
    std::uintmax_t bytes = 0;
    const auto read = [&](LineReader& reader) {
        return readLines(reader, [&](const std::string& text) {
            lines.push_back(text);
            bytes += text.size() + 2;
            return LineTaken::More;
        });
    };
    const auto kept = [&]() -> std::optional<std::vector<std::string>> {
        // The new line joins before the trim so that its bytes count, and the loop stops at one
        // line so that it is never dropped itself. With keepBytes_ at 100 and lines of 47 bytes
        // with their CR LF, three make 141; the oldest goes and 94 remain.
        lines.push_back(line);
        bytes += line.size() + 2;
        // Another copy may have trimmed it since the size was asked: then nothing goes.
        while (bytes > keepBytes_ && lines.size() > 1) {
            bytes -= lines.front().size() + 2;
            lines.pop_front();
        }
        return std::vector<std::string>(lines.begin(), lines.end());
    };
    // A line cut at the reader's bound is longer than all that is kept, so it goes whole: no
    // line is ever kept cut.
    const LineLimits limits{
        static_cast<std::size_t>(std::min<std::uintmax_t>(keepBytes_ + 1, kMaxReadBytes)),
        kMaxReadBytes};
    switch (rewriteLines(file_, askToWait(tk_, file_), limits, read, kept)) {
        case Rewrite::Replaced:
            return Saved::Trimmed;
        case Rewrite::NotRead:
            return Saved::NotRead;
        // A file left as it was lacks the new line, so this counts as a failure.
        case Rewrite::Left:
        case Rewrite::NotWritten:
            break;
    }
    return Saved::NotWritten;
}

HistoryRead GameHistory::read() const {
    return readHistory(file_);
}

HistoryRead readHistory(const std::filesystem::path& file) {
    HistoryRead out;
    // The longest line the parser accepts is 153 bytes, with a 96-character board, so this bound
    // cuts none of ours.
    LineReader reader(file, GameHistory::kMaxLineBytes + 1, GameHistory::kMaxReadBytes);
    std::string text;
    while (reader.next(text)) {
        if (std::optional<HistoryLine> line = readHistoryLine(text)) {
            out.games.push_back(std::move(*line));
        } else {
            ++out.skipped;
        }
    }
    // The loop also ends on a read failure; the games found before it stay in the result.
    out.whole = !reader.failed();
    return out;
}

}  // namespace vuxa
