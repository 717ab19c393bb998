#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuxa {

inline constexpr const char* kScoreFileName = "VUXA.log";
inline constexpr const char* kRegisterFileName = "PATERN.log";

// Creates the file, empty, when it does not exist; any other failure is ignored.
void EnsureFile(const std::filesystem::path& path);

// Reads one data file line by line (CR LF or LF endings). Lines longer than the cap are cut to
// it, so a file that is not ours cannot make one line eat the memory. Only a regular file is
// read: a directory, a device or a FIFO (which would block for ever) counts as unreadable.
class LineReader {
public:
    explicit LineReader(const std::filesystem::path& path, std::size_t maxLineBytes = 4096);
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
    // Reads the next block; false at the end of the file or on a failure.
    bool fill();

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::size_t maxLineBytes_;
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

}  // namespace vuxa
