#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/text.h"
#include "records/data_file.h"

namespace vuxa {

// The boards the player drew and kept, beside the other data files.
inline constexpr const char* kOwnBoardsFileName = "BOARDS.log";

namespace msg {
inline constexpr const char* kOwnBoardsNotRead =
    VUXA_TR("自分の盤の一覧（BOARDS.log）を読めませんでした");
inline constexpr const char* kOwnBoardsNotSaved =
    VUXA_TR("自分の盤を保存できませんでした（BOARDS.log に書き込めません）");
}  // namespace msg

// One board of the player's: its region's code and the name the player gave it.
struct OwnBoard {
    std::string code;
    std::string name;
    friend bool operator==(const OwnBoard&, const OwnBoard&) = default;
};

// The longest name kept, in characters: a name is a caption, not a note.
inline constexpr std::size_t kMaxBoardNameCharacters = 60;

// The name as it is kept: UTF-8 (any character a player can type; the other files' code page 932
// has no room for most of the world's, and this file is ours alone), blanks at either end cut,
// a control character (a line break among them, which would end the line) a blank, a byte that
// is not UTF-8 U+FFFD, at most kMaxBoardNameCharacters characters. Empty when nothing is left.
std::string boardNameKept(std::string_view name);

// A line "code name": the code as regionCode writes it, one blank, the name.
std::string buildOwnBoardLine(const OwnBoard& board);
// A line of ours: the code of a board (60 cells; it may have no tiling) as regionCode writes it,
// one blank, a name that boardNameKept keeps as it is.
// No value for anything else.
std::optional<OwnBoard> readOwnBoardLine(const std::string& line);

// The player's boards in "BOARDS.log", one line each in the order they were kept. The file is
// rewritten whole under its lock for each change (rewriteLines), so two copies of the game
// merge: each change reads what the file holds then. Lines that are not a board of ours are kept
// as they are (a later version may write them) and skipped by the list; a second line of the same
// code is skipped too, and goes at the next change of that board.
class OwnBoards {
public:
    // A file past these bounds is not ours: never rewritten, and a change that would take it
    // past them is refused, so that the next game can read it.
    static constexpr std::size_t kMaxLines = 10000;
    static constexpr std::size_t kMaxLineBytes = 1024;
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

    explicit OwnBoards(std::filesystem::path file, LockWait waitLonger = {})
        : file_(std::move(file)), wait_(std::move(waitLonger)) {}

    struct Listed {
        std::vector<OwnBoard> boards;
        bool read = true;  // false: the file is there but could not be read whole
    };
    Listed list() const;

    // Keeps a board under a name (kept as boardNameKept keeps it); a board kept already takes
    // the new name at its place. Replaced, Left (the same name already), or a failure.
    Rewrite add(const Board& region, std::string_view name);
    // The board of the code takes the name; Left when no board has that code.
    Rewrite rename(std::string_view code, std::string_view name);
    // The board of the code goes; Left when no board has that code.
    Rewrite remove(std::string_view code);

    const std::filesystem::path& file() const { return file_; }

private:
    Rewrite change(std::string_view code, const std::optional<std::string>& name, bool addNew);

    std::filesystem::path file_;
    LockWait wait_;
};

// The message of a change that did not write (NotRead, NotWritten); no value for the others.
std::optional<Text> ownBoardsFailure(Rewrite done);

}  // namespace vuxa
