#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/text.h"
#include "records/data_file.h"

namespace vuxa {

namespace msg {
inline constexpr const char* kNewRecord = VUXA_TR("新記録です。名前を入れてください！");
inline constexpr const char* kScoreEntered =
    VUXA_TR("スコアが記録されます。名前を入れてください！");
inline constexpr const char* kNamePrompt = VUXA_TR("名前を入力して下さい");
inline constexpr const char* kNameTitle = VUXA_TR("スコア記録");
inline constexpr const char* kTopTen = VUXA_TR("上位１０名のスコアです。");
inline constexpr const char* kScoreHeader = VUXA_TR("順位   名  前          スコア   日付  時間");
// A save or a read that fails, and a name the file cannot hold, are said rather than lost.
inline constexpr const char* kScoreNotSaved =
    VUXA_TR("スコアを保存できませんでした（VUXA.log に書き込めません）");
inline constexpr const char* kScoreNotRead =
    VUXA_TR("スコアファイル（VUXA.log）を読めませんでした");
inline constexpr const char* kNameUnmappable =
    VUXA_TR("名前に記録できない文字が含まれています。その文字を除いて、もう一度入力して下さい。");
}  // namespace msg

inline constexpr int kNameBytes = 20;
inline constexpr int kMaxScores = 10;

// The score line of a time: the name (code page 932 bytes, at most 20) padded to 20 bytes,
// the time right-aligned in five with its sign blank, then " yymmdd hhmm".
std::string buildScoreLine(const std::string& sjisName, std::int16_t seconds, const DateTime& at);
// The time in bytes 21 to 25; no value when the line has no readable time there, a negative
// one included.
std::optional<std::int16_t> readScoreTime(const std::string& line);

// The best time a score file holds (its first line with a time: the table is kept best first);
// no value when it has none or cannot be read. The file is only read: a missing one stays
// missing.
std::optional<std::int16_t> bestScoreTime(const std::filesystem::path& file);

// The top-ten table in "VUXA.log".
class Scores {
public:
    Scores(Game& game, Toolkit& toolkit, std::filesystem::path file)
        : game_(game), tk_(toolkit), file_(std::move(file)) {}

    // False when the file exists but could not be read; the table is then empty.
    bool LoadScores();

    enum class Saved { Yes, NotRanked, NotRead, NotWritten };
    // Puts the line of a time of `seconds` in at its rank in the table as the file holds it now
    // (another copy of the game may have saved since the table was loaded), and saves the table;
    // the read and the write are one step under the file's lock, which the player may wait for
    // (askToWait) when another program holds it, or give up: NotWritten. NotRanked: the ten are
    // all better by now, and nothing is written. The table is then the one read or saved. On any
    // other failure the old file is left whole.
    Saved SaveScores(const std::string& line, std::int16_t seconds);
    void EnterScore() { enterScore(game_.state().ElapsedSec); }
    // EnterScore for a game of `seconds`.
    void enterScore(std::int16_t seconds);
    void ShowScores();

    // The rows of the score list: the header, then one row per stored line (UTF-8, as it
    // stands).
    std::vector<Text> listRows() const;

    const std::filesystem::path& file() const { return file_; }
    // Another board's table: nothing of this one's is kept.
    void setFile(std::filesystem::path file);

    // The table as last read or saved: rows 1..count(), best first.
    std::int16_t count() const { return ScoreCount; }
    std::int16_t time(int rank) const { return ScoreTime[rank]; }
    // Code page 932 bytes, as read from or written to the file.
    const std::string& line(int rank) const { return ScoreLine[rank]; }

private:
    std::int16_t ScoreTime[13] = {};
    std::string ScoreLine[13];
    std::int16_t ScoreCount = 0;

    bool loadFrom(LineReader& reader);
    // The place a time of `seconds` takes in the table: behind every time not greater; 0 when
    // the table is full of such times.
    int rankOf(std::int16_t seconds) const;
    std::optional<std::string> askName();

    Game& game_;
    Toolkit& tk_;
    std::filesystem::path file_;
};

}  // namespace vuxa
