#include "records/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace vuxa {

void EnsureFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || ec) {
        return;  // present, or the probe itself failed: nothing to create
    }
    std::ofstream create(path, std::ios::binary);
}

LineReader::LineReader(const std::filesystem::path& path, std::size_t maxLineBytes)
    : file_(std::fopen(path.c_str(), "rb")), maxLineBytes_(maxLineBytes), buffer_(64 * 1024) {}

LineReader::~LineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool LineReader::fill() {
    if (file_ == nullptr) {
        return false;
    }
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    pos_ = 0;
    return end_ > 0;
}

bool LineReader::atEnd() {
    return pos_ == end_ && !fill();
}

bool LineReader::next(std::string& line) {
    line.clear();
    if (atEnd()) {
        return false;
    }
    for (;;) {
        if (pos_ == end_ && !fill()) {
            break;
        }
        // Take the run up to the next line break in one piece.
        const char* begin = buffer_.data() + pos_;
        const char* stop = static_cast<const char*>(std::memchr(begin, '\n', end_ - pos_));
        const std::size_t run =
            stop != nullptr ? static_cast<std::size_t>(stop - begin) : end_ - pos_;
        if (line.size() < maxLineBytes_) {
            line.append(begin, std::min(run, maxLineBytes_ - line.size()));
        }
        pos_ += run;
        if (stop != nullptr) {
            ++pos_;
            break;
        }
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

bool writeFileReplacing(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size() &&
                         std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<int> readFieldNumber(std::string_view field) {
    int value = 0;
    int digits = 0;
    bool negative = false;
    for (const char c : field) {
        if (c == ' ') {
            continue;
        }
        if (c == '-' && !negative && digits == 0) {
            negative = true;
        } else if (c >= '0' && c <= '9' && digits < 9) {
            ++digits;
            value = value * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool appendLine(const std::filesystem::path& path, std::string_view line) {
    std::FILE* f = std::fopen(path.c_str(), "a+b");
    if (f == nullptr) {
        return false;
    }
    bool ok = true;
    if (std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) > 0) {
        // A file that another program left without a final line break would glue our record
        // to its last line.
        if (std::fseek(f, -1, SEEK_END) == 0) {
            const int last = std::fgetc(f);
            std::fseek(f, 0, SEEK_END);
            if (last != '\n') {
                ok = std::fputs("\r\n", f) >= 0;
            }
        }
    }
    ok = ok && std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = ok && std::fputs("\r\n", f) >= 0;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace vuxa
