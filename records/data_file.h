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
// it, so a file that is not ours cannot make one line eat the memory.
class LineReader {
public:
    explicit LineReader(const std::filesystem::path& path, std::size_t maxLineBytes = 4096);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool opened() const { return file_ != nullptr; }
    // The end-of-file test: true when no further line can be read.
    bool atEnd();
    // Reads the next line without its line ending. False at the end.
    bool next(std::string& line);

private:
    // Reads the next block; false at the end of the file.
    bool fill();

    std::FILE* file_ = nullptr;
    std::size_t maxLineBytes_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

// Writes the whole file through a temporary file in the same directory that is renamed over the
// old one, so a failed write leaves the old file whole. False on any failure.
bool writeFileReplacing(const std::filesystem::path& path, std::string_view content);

// A decimal number in a fixed-width field: blanks ignored, an optional minus before the digits,
// nothing else. No value for anything else, for a field without digits or one of over 9 digits.
std::optional<int> readFieldNumber(std::string_view field);

// Appends to the file, starting a new line first when the file does not end with one.
bool appendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace vuxa
