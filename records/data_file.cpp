#include "records/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <thread>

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

// The file a save of the named data file writes: the name itself when it is no link, else the
// file its links lead to, but only when the player made them to a file of the player's: every
// link on the way and the file at the end are the player's own, and that file is a regular file
// that exists. The kernel's protected_symlinks refuses other links only in shared directories;
// here the rule holds everywhere, so a link someone else planted never has its target rewritten,
// and no save creates a file through a link. No value for a link refused or a loop of links.
std::optional<fs::path> followOwnLinks(fs::path path) {
    const uid_t self = ::geteuid();
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            // A missing name is created by the save; a missing target is not.
            return hops == 0 ? std::optional(path) : std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (hops > 0 && (!S_ISREG(st.st_mode) || st.st_uid != self)) {
                return std::nullopt;
            }
            return path;
        }
        if (st.st_uid != self) {
            return std::nullopt;
        }
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

bool inGroup(gid_t group) {
    if (group == ::getegid()) {
        return true;
    }
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int got = ::getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) !=
           groups.begin() + std::max(got, 0);
}

// Whether the file's mode lets the player write to it. A file made read only is not saved over:
// a replace renames a new file over it, which its mode does not stop, and root's writes pass
// every mode bit, so the bit is asked here rather than left to open(2).
bool modeLetsWrite(const struct stat& st) {
    if (st.st_uid == ::geteuid()) {
        return (st.st_mode & S_IWUSR) != 0;
    }
    if (inGroup(st.st_gid)) {
        return (st.st_mode & S_IWGRP) != 0;
    }
    return (st.st_mode & S_IWOTH) != 0;
}

bool fileLetsWrite(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && modeLetsWrite(st);
}

// A temporary file is named "<target>.tmp-" and eight of these letters.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::string_view kTempLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempLetterCount = 8;

// A new file beside the target under a name nobody could have planted anything at: O_EXCL
// refuses whatever is already there, a link included, so nothing else is ever written through.
int createTemporary(const fs::path& target, fs::path& temp) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(kTempInfix);
        for (std::size_t i = 0; i < kTempLetterCount; ++i) {
            suffix += kTempLetters[random() % kTempLetters.size()];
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

bool isTemporaryOf(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTempLetterCount ||
        name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    return name.substr(prefix.size()).find_first_not_of(kTempLetters) == std::string_view::npos;
}

// A save killed between creating its temporary file and the rename leaves the file behind, and
// every such kill one more, each as large as the data file. Only regular files go: fstatat does
// not follow a link, and unlinkat removes a name, never what a link points to.
void removeStaleTemporaries(const fs::path& target) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + std::string(kTempInfix);
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return;
    }
    DIR* entries = ::fdopendir(dirFd);
    if (entries == nullptr) {
        ::close(dirFd);
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(entries)) {
        struct stat st {};
        if (isTemporaryOf(entry->d_name, prefix) &&
            ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            stale.emplace_back(entry->d_name);
        }
    }
    for (const std::string& name : stale) {
        ::unlinkat(dirFd, name.c_str(), 0);
    }
    ::closedir(entries);
}

// Writes the content to a new temporary file beside the target and renames it over the target.
bool replaceTarget(const fs::path& target, std::string_view content) {
    fs::path temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0) {
        return false;
    }
    // A replaced file keeps its mode: one the user made private stays private.
    struct stat old {};
    bool ok = ::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode) ||
              ::fchmod(fd, old.st_mode & 0777) == 0;
    ok = ok && writeWhole(fd, content) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// Appends the line to a file opened for appending; see appendLine.
bool appendTo(int fd, std::string_view line) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return false;
    }
    const off_t oldLength = st.st_size;
    std::string text;
    if (oldLength > 0) {
        // A file that another program left without a final line break would glue our record
        // to its last line.
        char last = 0;
        if (::pread(fd, &last, 1, oldLength - 1) != 1) {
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
    return ok;
}

// The target opened for the lock: read and write, created when missing (never truncated, and
// never when a link leads to it); read only when the file is read only, so that it can still
// be read.
int openForLock(const fs::path& target, bool create) {
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
    const int fd =
        ::open(target.c_str(), O_RDWR | O_APPEND | (create ? O_CREAT : 0) | kFlags, 0666);
    if (fd < 0 && errno == EACCES) {
        return ::open(target.c_str(), O_RDONLY | kFlags);
    }
    return fd;
}

bool sameFile(int fd, const fs::path& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void EnsureFile(const std::filesystem::path& path) {
    // O_EXCL creates only where nothing is: it opens no file that is there, so it cannot cut one
    // another copy has just created and written, and it follows no link (a link to the data file
    // needs nothing created; its target is made by the first save, as a replace makes it).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
    }
}

LineReader::LineReader(const std::filesystem::path& path, std::size_t maxLineBytes,
                       std::uintmax_t maxFileBytes)
    : maxLineBytes_(maxLineBytes), maxFileBytes_(maxFileBytes), buffer_(64 * 1024) {
    bool missing = false;
    const int fd = openRegular(path, O_RDONLY, missing);
    adopt(fd, missing);
}

LineReader::LineReader(int fd, std::size_t maxLineBytes, std::uintmax_t maxFileBytes)
    : maxLineBytes_(maxLineBytes), maxFileBytes_(maxFileBytes), buffer_(64 * 1024) {
    // A descriptor of our own shares the offset with the caller's, so it is set to the start.
    int own = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    if (own >= 0 && ::lseek(own, 0, SEEK_SET) != 0) {
        ::close(own);
        own = -1;
    }
    adopt(own, false);
}

void LineReader::adopt(int fd, bool missing) {
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
                    static_cast<std::uintmax_t>(st.st_size) > maxFileBytes_)) {
        ::close(fd);
        fd = -1;
    }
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
    bytesRead_ += end_;
    // An I/O error is not the end of the file; what was read is not the whole of it. Nor is a
    // file that grew past its bound while it was read.
    if (std::ferror(file_) || bytesRead_ > maxFileBytes_) {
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

bool readLines(LineReader& reader, const std::function<LineTaken(const std::string&)>& take) {
    std::string line;
    while (reader.next(line)) {
        switch (take(line)) {
            case LineTaken::More:
                break;
            case LineTaken::Enough:
                return !reader.failed();
            case LineTaken::NotOurs:
                return false;
        }
    }
    return !reader.failed();
}

bool writeFileReplacing(const std::filesystem::path& path, std::string_view content) {
    const std::optional<fs::path> target = followOwnLinks(path);
    struct stat st {};
    if (!target || (::stat(target->c_str(), &st) == 0 && !modeLetsWrite(st))) {
        return false;
    }
    return replaceTarget(*target, content);
}

bool appendLine(const std::filesystem::path& path, std::string_view line) {
    // Links as a replace follows them; a link's target is never created.
    const std::optional<fs::path> target = followOwnLinks(path);
    if (!target) {
        return false;
    }
    bool missing = false;
    const int fd = openRegular(
        *target, O_RDWR | O_APPEND | (*target == path ? O_CREAT : 0) | O_NOFOLLOW, missing);
    if (fd < 0) {
        return false;
    }
    if (!fileLetsWrite(fd)) {
        ::close(fd);
        return false;
    }
    const bool ok = appendTo(fd, line);
    ::close(fd);  // after a good fsync a failed close has nothing left to lose
    return ok;
}

LockedFile::LockedFile(const std::filesystem::path& path, const LockWait& waitLonger)
    : path_(path) {
    const auto deadline = std::chrono::steady_clock::now() + kLockTry;
    // A save takes a few milliseconds: the first tries come soon, later ones less often.
    auto pause = std::chrono::milliseconds(1);
    while (!attempt()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // Held longer than a save takes: waited for where the window can keep answering.
            if (!waitLonger || !waitLonger([this] { return attempt(); })) {
                release();
                state_ = State::Busy;
            }
            return;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(10));
    }
}

bool LockedFile::attempt() {
    for (int opened = 0; opened < 10; ++opened) {
        if (fd_ < 0) {
            const std::optional<fs::path> target = followOwnLinks(path_);
            if (!target) {
                state_ = State::Failed;  // a link not ours to follow, or a loop of links
                return true;
            }
            fd_ = openForLock(*target, *target == path_);
            if (fd_ < 0) {
                // A link put there since it was followed is followed again.
                if (errno == ELOOP && opened < 9) {
                    continue;
                }
                struct stat st {};
                state_ = ::lstat(target->c_str(), &st) == 0 ? State::Unreadable : State::Failed;
                return true;
            }
            target_ = *target;
            struct stat st {};
            if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
                release();
                state_ = State::Unreadable;
                return true;
            }
        }
        // flock belongs to the open file, not the thread: any thread's try locks it for us.
        int locked = ::flock(fd_, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR) {
            locked = ::flock(fd_, LOCK_EX | LOCK_NB);
        }
        const bool busy = locked != 0 && errno == EWOULDBLOCK;
        if (locked != 0 && !busy) {
            release();
            state_ = State::Failed;
            return true;
        }
        // The copy we wait or waited for may have renamed a new file over the one we hold: the
        // old one is nobody's data file any more, and the new one is the one to lock.
        if (followOwnLinks(path_) == target_ && sameFile(fd_, target_)) {
            state_ = busy ? State::Busy : State::Locked;
            return !busy;
        }
        release();
    }
    state_ = State::Busy;  // the name keeps changing under us: tried again later
    return false;
}

void LockedFile::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // lets the lock go
        fd_ = -1;
    }
}

LockedFile::~LockedFile() {
    release();
}

bool LockedFile::replace(std::string_view content) {
    if (!locked() || !fileLetsWrite(fd_)) {
        return false;
    }
    removeStaleTemporaries(target_);
    return replaceTarget(target_, content);
}

bool LockedFile::append(std::string_view line) {
    return locked() && fileLetsWrite(fd_) && appendTo(fd_, line);
}

std::optional<std::uintmax_t> LockedFile::size() const {
    struct stat st {};
    if (!locked() || ::fstat(fd_, &st) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(st.st_size);
}

Rewrite rewriteLines(const std::filesystem::path& path, const LockWait& waitLonger,
                     const LineLimits& limits, const std::function<bool(LineReader&)>& read,
                     const std::function<std::optional<std::vector<std::string>>()>& lines) {
    LockedFile locked(path, waitLonger);
    if (locked.state() == LockedFile::State::Unreadable) {
        return Rewrite::NotRead;
    }
    if (!locked.locked()) {
        return Rewrite::NotWritten;
    }
    LineReader reader = locked.read(limits.maxLineBytes, limits.maxFileBytes);
    // Rewriting from part of the file would drop the lines that were not read.
    if (!read(reader) || reader.failed()) {
        return Rewrite::NotRead;
    }
    const std::optional<std::vector<std::string>> kept = lines();
    if (!kept) {
        return Rewrite::Left;
    }
    std::string content;
    for (const std::string& line : *kept) {
        content += line;
        content += "\r\n";
    }
    // A file past the bound would be one the next read refuses.
    if (content.size() > limits.maxFileBytes || !locked.replace(content)) {
        return Rewrite::NotWritten;
    }
    return Rewrite::Replaced;
}

}  // namespace vuxa
