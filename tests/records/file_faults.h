#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace vuxa::test {

// While it lives, writes that would make a file longer than the limit fail with EFBIG after
// writing what fits, the way a disk that fills up mid-write fails them.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// The names in a directory, sorted: what a failed write must not add to.
inline std::vector<std::string> entriesOf(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every name under a directory, links not followed, with what it holds: a file's bytes, a
// link's target as written, or its kind. What a refused save must leave as it was.
inline void addTreeOf(const std::filesystem::path& dir, const std::filesystem::path& under,
                      std::map<std::string, std::string>& tree) {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(dir)) {
        const fs::path name = under / e.path().filename();
        const fs::file_status st = fs::symlink_status(e.path());
        if (fs::is_symlink(st)) {
            tree[name.string()] = "link to " + fs::read_symlink(e.path()).string();
        } else if (fs::is_regular_file(st)) {
            std::ifstream in(e.path(), std::ios::binary);
            tree[name.string()] = "file: " + std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            tree[name.string()] = "kind " + std::to_string(static_cast<int>(st.type()));
            if (fs::is_directory(st)) {
                addTreeOf(e.path(), name, tree);
            }
        }
    }
}

inline std::map<std::string, std::string> treeOf(const std::filesystem::path& dir) {
    std::map<std::string, std::string> tree;
    addTreeOf(dir, {}, tree);
    return tree;
}

}  // namespace vuxa::test
