#include "records/scores.h"

#include <algorithm>
#include <cstdio>

#include "core/field_number.h"
#include "records/data_file.h"
#include "records/file_busy.h"
#include "records/sjis.h"

namespace vuxa {
namespace {

std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", ((v % 100) + 100) % 100);
    return buf;
}

// Tabs and line breaks would split or shift the fixed-width line.
std::string withoutControls(std::string name) {
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            c = ' ';
        }
    }
    return name;
}

}  // namespace

std::string buildScoreLine(const std::string& sjisName, std::int16_t seconds, const DateTime& at) {
    std::string line = sjis::truncate(sjisName, kNameBytes);
    line.append(kNameBytes - line.size(), ' ');
    const std::string number = (seconds >= 0 ? " " : "") + std::to_string(seconds);
    if (number.size() < 5) {
        line.append(5 - number.size(), ' ');
    }
    line += number;
    line += ' ';
    line += twoDigits(at.year) + twoDigits(at.month) + twoDigits(at.day);
    line += ' ';
    line += twoDigits(at.hour) + twoDigits(at.minute);
    return line;
}

std::optional<std::int16_t> readScoreTime(const std::string& line) {
    if (line.size() <= static_cast<std::size_t>(kNameBytes)) {
        return std::nullopt;
    }
    const std::string field = line.substr(kNameBytes, 5);
    if (field.find_first_not_of(' ') == std::string::npos) {
        return 0;  // a field of blanks reads as 0
    }
    const std::optional<int> value = readFieldNumber(field);
    // No game takes less than no time: a negative one was typed in, and would hold first place
    // for ever.
    if (!value || *value > 32767 || *value < 0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*value);
}

void Scores::setFile(std::filesystem::path file) {
    file_ = std::move(file);
    ScoreCount = 0;
    for (int i = 0; i < 13; ++i) {
        ScoreTime[i] = 0;
        ScoreLine[i].clear();
    }
}

std::optional<std::int16_t> bestScoreTime(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    LineReader reader(file);
    std::optional<std::int16_t> best;
    readLines(reader, [&best](const std::string& line) {
        best = readScoreTime(line);
        return best ? LineTaken::Enough : LineTaken::More;
    });
    return best;
}

bool Scores::LoadScores() {
    EnsureFile(file_);
    LineReader reader(file_);
    return loadFrom(reader);
}

bool Scores::loadFrom(LineReader& reader) {
    ScoreCount = 0;
    // Only the first ten readable lines count; a longer file cannot overrun the table.
    const bool whole = readLines(reader, [this](const std::string& line) {
        // A line with no time where every score line keeps one is passed over.
        if (const std::optional<std::int16_t> time = readScoreTime(line)) {
            ++ScoreCount;
            ScoreTime[ScoreCount] = *time;
            ScoreLine[ScoreCount] = line;
        }
        return ScoreCount < kMaxScores ? LineTaken::More : LineTaken::Enough;
    });
    if (!whole) {
        // Part of a table is no table: saving it would drop the lines that were not read.
        ScoreCount = 0;
    }
    return whole;
}

int Scores::rankOf(std::int16_t seconds) const {
    for (int r = 1; r <= ScoreCount; ++r) {
        if (ScoreTime[r] > seconds) {
            return r;
        }
    }
    return ScoreCount < kMaxScores ? ScoreCount + 1 : 0;
}

Scores::Saved Scores::SaveScores(const std::string& line, std::int16_t seconds) {
    const auto read = [this](LineReader& reader) { return loadFrom(reader); };
    const auto table = [&]() -> std::optional<std::vector<std::string>> {
        const int rank = rankOf(seconds);
        if (rank == 0) {
            return std::nullopt;
        }
        for (int j = std::min<int>(ScoreCount, kMaxScores - 1); j >= rank; --j) {
            ScoreLine[j + 1] = ScoreLine[j];
            ScoreTime[j + 1] = ScoreTime[j];
        }
        ScoreLine[rank] = line;
        ScoreTime[rank] = seconds;
        if (ScoreCount < kMaxScores) {
            ++ScoreCount;
        }
        return std::vector<std::string>(ScoreLine + 1, ScoreLine + 1 + ScoreCount);
    };
    switch (rewriteLines(file_, askToWait(tk_, file_), {}, read, table)) {
        case Rewrite::Replaced:
            return Saved::Yes;
        case Rewrite::Left:
            return Saved::NotRanked;
        case Rewrite::NotRead:
            return Saved::NotRead;
        case Rewrite::NotWritten:
            break;
    }
    return Saved::NotWritten;
}

std::optional<std::string> Scores::askName() {
    std::string defaultText;
    for (;;) {
        const std::string typed = withoutControls(
            tk_.inputBox(msg::kNamePrompt, msg::kNameTitle, defaultText, kNameBytes));
        if (typed.empty()) {
            return std::nullopt;
        }
        const std::string mapped = sjis::mapLookAlikes(typed);
        if (std::optional<std::string> bytes = sjis::fromUtf8(mapped)) {
            // A longer name is cut at a character boundary so that the time keeps its bytes.
            return sjis::truncate(*bytes, kNameBytes);
        }
        tk_.messageBox(msg::kNameUnmappable, msg::kNameTitle, Buttons::Ok);
        defaultText = sjis::dropUnmappable(mapped);
    }
}

void Scores::enterScore(std::int16_t t) {
    if (!LoadScores()) {
        // Writing now would replace a table we could not read.
        game_.setMessage(msg::kScoreNotRead);
        return;
    }
    const int rank = rankOf(t);
    if (rank == 0) {
        return;
    }
    // The rank told is the table's as the game ended. The name box may stay open for minutes, so
    // the file is not held meanwhile: the save puts the line in at its rank in the table as it
    // is then, which another copy of the game may have changed.
    game_.setMessage(rank == 1 ? msg::kNewRecord : msg::kScoreEntered);
    const std::optional<std::string> name = askName();
    if (!name) {
        return;
    }
    const std::string line = buildScoreLine(*name, t, tk_.now());
    switch (SaveScores(line, t)) {
        case Saved::Yes:
        case Saved::NotRanked:
            // Ten better times came in from the other copy while the name was typed: the table
            // is as it would be had they been entered first, and there is nothing to report.
            game_.setMessage("");
            break;
        case Saved::NotRead:
            game_.setMessage(msg::kScoreNotRead);
            break;
        case Saved::NotWritten:
            game_.setMessage(msg::kScoreNotSaved);
            break;
    }
    tk_.showWindow(Window::Main);
}

std::vector<Text> Scores::listRows() const {
    std::vector<Text> rows{msg::kScoreHeader};
    for (int r = 1; r <= ScoreCount && r <= kMaxScores; ++r) {
        char rank[8];
        std::snprintf(rank, sizeof rank, "%3d", r);
        rows.push_back(Text::verbatim(std::string(rank) + "  " + sjis::toUtf8(ScoreLine[r])));
    }
    return rows;
}

void Scores::ShowScores() {
    const bool read = LoadScores();
    if (ScoreCount > kMaxScores) {
        ScoreCount = kMaxScores;
    }
    tk_.setScoreList(listRows());
    tk_.showWindow(Window::Sucor);
    game_.setMessage(read ? msg::kTopTen : msg::kScoreNotRead);
}

}  // namespace vuxa
