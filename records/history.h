#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/text.h"
#include "core/toolkit.h"
#include "records/data_file.h"

namespace vuxa {

inline constexpr const char* kHistoryFileName = "HISTORY.log";

namespace msg {
inline constexpr const char* kHistoryNotSaved =
    VUXA_TR("ゲームの記録を保存できませんでした（HISTORY.log に書き込めません）");
}  // namespace msg

// What kind of game a line is of, and how it ended.
enum class HistoryKind { Normal, Practice, Daily, Level, Shared };
enum class HistoryEnd {
    Completed,    // the last piece fixed
    NewStart,     // given up by a start of another game (or puzzle, or practice outline)
    Viewer,       // given up for the pattern viewer
    BoardChoice,  // given up for another board
    EndCommand,   // given up by ending the program
};

// One game as HISTORY.log keeps it.
struct HistoryLine {
    DateTime start;     // local time, to the minute
    std::string board;  // a board's name ("6x10") or the code of a board of the player's own
    HistoryKind kind = HistoryKind::Normal;
    int seconds = 0;  // played, pauses left out
    int hints = 0;
    int undos = 0;
    HistoryEnd end = HistoryEnd::Completed;

    bool completed() const { return end == HistoryEnd::Completed; }
    friend bool operator==(const HistoryLine&, const HistoryLine&) = default;
};

// The highest count a line holds of the seconds, the hints and the undos: more is written as it.
inline constexpr int kMaxHistoryCount = 999999;
// A board's token: letters and digits (a name's "x" among them), at most this long (a code
// of the largest region is 83).
inline constexpr std::size_t kMaxBoardToken = 96;

// "2027-01-03T09:15 6x10 normal 83 0 2 completed": the start, the board, the kind, the seconds,
// the hints, the undos and the end, one blank between fields.
std::string buildHistoryLine(const HistoryLine& line);
// A line of ours, every field as buildHistoryLine writes it; no value for anything else.
std::optional<HistoryLine> readHistoryLine(std::string_view line);

// What a read of the history found: the games in the order they were written, how many lines
// were not ours (passed over), and whether the file was read to its end.
struct HistoryRead {
    std::vector<HistoryLine> games;
    std::size_t skipped = 0;
    bool whole = true;
};

// "HISTORY.log": a line appended for every game that ends. Written under the file's lock as the
// other data files are; a line that is not ours is kept as it is. Past `maxBytes` the oldest
// lines are dropped, down to `keepBytes`, so that the rewrite that does it is rare and the
// usual save is one append.
class GameHistory {
public:
    // About 180,000 games at 45 bytes a line.
    static constexpr std::uintmax_t kMaxBytes = 8 * 1024 * 1024;
    static constexpr std::uintmax_t kKeepBytes = 6 * 1024 * 1024;
    // A read of a larger file (not one this game let grow) is refused as unreadable.
    static constexpr std::uintmax_t kMaxReadBytes = 4 * kMaxBytes;
    static constexpr std::size_t kMaxLineBytes = 256;

    GameHistory(Game& game, Toolkit& toolkit, std::filesystem::path file,
                std::uintmax_t maxBytes = kMaxBytes, std::uintmax_t keepBytes = kKeepBytes)
        : game_(game),
          tk_(toolkit),
          file_(std::move(file)),
          maxBytes_(maxBytes),
          keepBytes_(keepBytes) {}

    enum class Saved { Appended, Trimmed, NotRead, NotWritten };
    // Appends the game's line (waiting through the toolkit's box while another program holds
    // the file). When the file would pass its bound, it is rewritten whole without its oldest
    // lines, under the same lock, from a read of all of it: a file not read whole is not
    // written. A failed write leaves the old file, and the message line says it was not saved.
    Saved append(const HistoryLine& line);

    // Every line of ours in the file, read without the lock (a save replaces or appends whole).
    HistoryRead read() const;

    const std::filesystem::path& file() const { return file_; }

private:
    Saved save(const std::string& line);
    Saved trimAndAppend(const std::string& line);

    Game& game_;
    Toolkit& tk_;
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t keepBytes_;
};

// The history in a file, as GameHistory::read reads it.
HistoryRead readHistory(const std::filesystem::path& file);

}  // namespace vuxa
