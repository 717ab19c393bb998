#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuxa {

inline constexpr const char* kScoreFileName = "VUXA.log";
inline constexpr const char* kRegisterFileName = "PATERN.log";
// The folder of the score tables and registers of boards outside the menu's list.
inline constexpr const char* kBoardsFolder = "BOARDS";

// Makes a write past the file-size limit (RLIMIT_FSIZE) fail with EFBIG, as a full disk fails
// it, so that the save reports it and keeps the old file, rather than let SIGXFSZ end the
// program mid-save. Called once at program start.
void ignoreFileSizeSignal();

// Creates the file, empty, when nothing is at its name. Whatever is there already, even a link,
// is never opened, so a file another copy of the game has just created and written stays whole.
// Any failure is ignored.
void EnsureFile(const std::filesystem::path& path);

// Reads one data file line by line (CR LF or LF endings). Lines longer than the cap are cut to
// it, so a file that is not ours cannot make one line eat the memory. Only a regular file is
// read: a directory, a device or a FIFO (which would block for ever) counts as unreadable, and so
// does a file of more than `maxFileBytes`.
class LineReader {
public:
    static constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

    explicit LineReader(const std::filesystem::path& path, std::size_t maxLineBytes = 4096,
                        std::uintmax_t maxFileBytes = kAnySize);
    // Reads an open file from its start, through a descriptor of its own.
    LineReader(int fd, std::size_t maxLineBytes, std::uintmax_t maxFileBytes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool opened() const { return file_ != nullptr; }
    // True when the file is there but could not be read to its end (it could not be opened,
    // is no regular file, or a read failed): the lines read so far are then not the whole file,
    // and nothing should be written on the strength of them. A missing file is not a failure.
    bool failed() const { return failed_; }
    // The end-of-file test: true when no further line can be read, at the end or after a failure.
    bool atEnd();
    // Reads the next line without its line ending. False at the end.
    bool next(std::string& line);

private:
    // Takes the descriptor of a file that was opened, or -1 for one that could not be.
    void adopt(int fd, bool missing);
    // Reads the next block; false at the end of the file or on a failure.
    bool fill();

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::size_t maxLineBytes_;
    std::uintmax_t maxFileBytes_;
    std::uintmax_t bytesRead_ = 0;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// What a reader of a data file makes of one line.
enum class LineTaken {
    More,     // read on
    Enough,   // the lines after it are not wanted
    NotOurs,  // a line we never write: the file is not ours to rewrite
};

// Hands the reader's lines to `take` until the end of the file or until it has enough. True
// when every line it wanted was read: false after a read error (the lines read are then not the
// whole file) or a line that is not ours, and nothing may be written on the strength of either.
bool readLines(LineReader& reader, const std::function<LineTaken(const std::string&)>& take);

// Writes the whole file through a new temporary file in the same directory that is renamed over
// the old one, so a failed write leaves the old file whole. A link the player made to a file of
// the player's is followed and its target replaced, so the link stays; any other link is not
// followed, and nothing is created through a link. A file whose mode denies the player writing
// is not replaced. False on any of these and on any failure; no temporary file is then left.
bool writeFileReplacing(const std::filesystem::path& path, std::string_view content);

// Appends the line and its CR LF, starting a new line first when the file does not end with one.
// On a failure the file is cut back to its old length, so no part of the line stays in it.
// Links, and a file whose mode denies the player writing, are taken as writeFileReplacing takes
// them.
bool appendLine(const std::filesystem::path& path, std::string_view line);

// How long a save waits on its own for another copy of the game to finish its own save of the
// same file, the window not answering meanwhile. A save holds the file for milliseconds; a
// program that holds it longer is waited for through a LockWait, which can wait off the
// window's thread.
inline constexpr std::chrono::milliseconds kLockTry{50};

// A wait for a data file that another program holds locked: it calls `attempt` (never two calls
// at once, possibly from another thread) until that is true, and is false when it gave up first.
using LockWait = std::function<bool(const std::function<bool()>& attempt)>;

// A data file held against the other copies of the game from the read of a save to its write:
// an exclusive flock on the file itself (the target, when the name is a link), created empty
// when missing. A replace gives the name a new file, so after each lock the name is checked to
// still be the locked file, and the lock is taken again on the new one when it is not. A copy
// that reads or writes the file without the lock never sees half of a save: renames are whole.
// Links are followed as writeFileReplacing follows them.
class LockedFile {
public:
    enum class State {
        Locked,
        Unreadable,  // something is at the name that is no regular file we can open
        Busy,        // another program held it until the wait gave up
        Failed,      // it could not be created or locked, or is behind a link not followed
    };

    // Tries for kLockTry; when another program holds the file still, `waitLonger` (when given)
    // waits for it, each of its attempts one try without blocking.
    explicit LockedFile(const std::filesystem::path& path, const LockWait& waitLonger = {});
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    State state() const { return state_; }
    bool locked() const { return state_ == State::Locked; }

    // A reader of the locked file from its start (see LineReader).
    LineReader read(std::size_t maxLineBytes = 4096,
                    std::uintmax_t maxFileBytes = LineReader::kAnySize) const {
        return LineReader(fd_, maxLineBytes, maxFileBytes);
    }
    // Replaces the file as writeFileReplacing does. Temporary files of its name that an earlier
    // save left when it was killed go first: with the lock held none of them is still in use.
    // A file whose mode denies the player writing is neither replaced nor appended to.
    bool replace(std::string_view content);
    // Appends as appendLine does.
    bool append(std::string_view line);

private:
    // One try without blocking: true when it is settled (locked, or no file to wait for), false
    // while another program holds the file.
    bool attempt();
    void release();

    std::filesystem::path path_;
    int fd_ = -1;  // open on the target; locked only in state Locked
    std::filesystem::path target_;
    State state_ = State::Failed;
};

// What a rewrite may read and write of a data file: lines are cut to maxLineBytes, and a file
// of more than maxFileBytes is unreadable, so a rewrite to more is refused.
struct LineLimits {
    std::size_t maxLineBytes = 4096;
    std::uintmax_t maxFileBytes = LineReader::kAnySize;
};

enum class Rewrite {
    Replaced,
    Left,        // the file was read and left as it was
    NotRead,     // the name holds no file we can read whole
    NotWritten,  // no lock, no room within the limit, or a failed write: the old file stays
};

// The save of a data file that is written whole. Under the file's lock (waited for through
// `waitLonger` when another program holds it; see LockedFile), `read` reads it from
// its start (within the limits) and says whether it read all that it keeps; then the file is
// replaced by the lines `lines` gives (each ended CR LF; no value leaves the file alone) through
// a new exclusive temporary file. A file not read whole is never written.
Rewrite rewriteLines(const std::filesystem::path& path, const LockWait& waitLonger,
                     const LineLimits& limits, const std::function<bool(LineReader&)>& read,
                     const std::function<std::optional<std::vector<std::string>>()>& lines);

}  // namespace vuxa
