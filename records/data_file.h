#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuxa {

inline constexpr const char* kScoreFileName = "VUXA.log";
inline constexpr const char* kRegisterFileName = "PATERN.log";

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

// Writes the whole file through a new temporary file in the same directory that is renamed over
// the old one, so a failed write leaves the old file whole. A link is followed and its target
// replaced, so the link stays. False on any failure; no temporary file is then left.
bool writeFileReplacing(const std::filesystem::path& path, std::string_view content);

// Appends the line and its CR LF, starting a new line first when the file does not end with one.
// On a failure the file is cut back to its old length, so no part of the line stays in it.
bool appendLine(const std::filesystem::path& path, std::string_view line);

// How long a save waits for another copy of the game to finish its own save of the same file.
// A save holds the file for milliseconds; only a copy that hangs mid-save holds it longer.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// A data file held against the other copies of the game from the read of a save to its write:
// an exclusive flock on the file itself (the target, when the name is a link), created empty
// when missing. A replace gives the name a new file, so after each lock the name is checked to
// still be the locked file, and the lock is taken again on the new one when it is not. A copy
// that reads or writes the file without the lock never sees half of a save: renames are whole.
class LockedFile {
public:
    enum class State {
        Locked,
        Unreadable,  // something is at the name that is no regular file we can open
        Busy,        // another copy held it for the whole wait
        Failed,      // it could not be created or locked
    };

    explicit LockedFile(const std::filesystem::path& path,
                        std::chrono::milliseconds wait = kLockWait);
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
    bool replace(std::string_view content);
    // Appends as appendLine does.
    bool append(std::string_view line);

private:
    int fd_ = -1;
    std::filesystem::path target_;
    State state_ = State::Failed;
};

}  // namespace vuxa
