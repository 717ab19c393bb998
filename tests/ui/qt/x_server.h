#pragma once

#include <string>

#include <sys/types.h>

namespace vuxa::qt::test {

// A private X server (Xvfb) for the length of a test run: what the window system is told, as a
// window manager reads it, is seen only there.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when no server could be started (none installed, none answered in time).
    const std::string& display() const { return display_; }
    // A text property of a window as UTF-8 (_NET_WM_NAME, WM_CLASS), empty when it has none.
    std::string property(unsigned long window, const char* name) const;

private:
    std::string display_;
    pid_t pid_ = -1;
    void* connection_ = nullptr;
};

}  // namespace vuxa::qt::test
