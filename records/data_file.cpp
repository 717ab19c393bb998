#include "records/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace vuxa {
namespace {

namespace fs = std::filesystem;

// Opens an existing regular file; -1 for anything else. O_NONBLOCK keeps a FIFO from blocking
// the open, and means nothing for a regular file.
int openRegular(const fs::path& path, int flags, bool& missing) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    missing = fd < 0 && (errno == ENOENT || errno == ENOTDIR);
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeWhole(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file the path names once links are followed, each relative link from its own
// directory; no value for a loop of links.
std::optional<fs::path> followLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// A new file beside the target under a name nobody could have planted anything at: O_EXCL
// refuses whatever is already there, a link included, so nothing else is ever written through.
int createTemporary(const fs::path& target, fs::path& temp) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".tmp-";
        for (int i = 0; i < 8; ++i) {
            suffix += kLetters[random() % (sizeof kLetters - 1)];
        }
        temp = target;
        temp += suffix;
        // 0666 under the umask, as any new file of the user's.
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

void EnsureFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || ec) {
        return;  // present, or the probe itself failed: nothing to create
    }
    std::ofstream create(path, std::ios::binary);
}

LineReader::LineReader(const std::filesystem::path& path, std::size_t maxLineBytes)
    : maxLineBytes_(maxLineBytes), buffer_(64 * 1024) {
    bool missing = false;
    const int fd = openRegular(path, O_RDONLY, missing);
    if (fd >= 0) {
        file_ = ::fdopen(fd, "rb");
        if (file_ == nullptr) {
            ::close(fd);
        }
    }
    failed_ = file_ == nullptr && !missing;
}

LineReader::~LineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool LineReader::fill() {
    if (file_ == nullptr || failed_) {
        return false;
    }
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    pos_ = 0;
    if (std::ferror(file_)) {
        // An I/O error is not the end of the file; what was read is not the whole of it.
        failed_ = true;
        end_ = 0;
        return false;
    }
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
    const std::optional<fs::path> target = followLinks(path);
    if (!target) {
        return false;
    }
    fs::path temp;
    const int fd = createTemporary(*target, temp);
    if (fd < 0) {
        return false;
    }
    // A replaced file keeps its mode: one the user made private stays private.
    struct stat old {};
    bool ok = ::stat(target->c_str(), &old) != 0 || !S_ISREG(old.st_mode) ||
              ::fchmod(fd, old.st_mode & 0777) == 0;
    ok = ok && writeWhole(fd, content) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool appendLine(const std::filesystem::path& path, std::string_view line) {
    bool missing = false;
    const int fd = openRegular(path, O_RDWR | O_APPEND | O_CREAT, missing);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    const off_t oldLength = st.st_size;
    std::string text;
    if (oldLength > 0) {
        // A file that another program left without a final line break would glue our record
        // to its last line.
        char last = 0;
        if (::pread(fd, &last, 1, oldLength - 1) != 1) {
            ::close(fd);
            return false;
        }
        if (last != '\n') {
            text = "\r\n";
        }
    }
    text += line;
    text += "\r\n";
    // One write for the whole text; fsync so that a full disk shows here and not after close.
    const bool ok = writeWhole(fd, text) && ::fsync(fd) == 0;
    if (!ok) {
        // What did get written is a fragment that every later append would keep.
        (void)!::ftruncate(fd, oldLength);
    }
    ::close(fd);  // after a good fsync a failed close has nothing left to lose
    return ok;
}

}  // namespace vuxa
