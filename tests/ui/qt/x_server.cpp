/*
 * Runs Xvfb as a child process for the object's lifetime and reads window properties back from it
 * over a separate Xlib connection. The constructor forks the server, learns its display number
 * through a pipe and connects; property() then queries over that connection. The destructor undoes
 * both.
 */
#include "tests/ui/qt/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vuxa::qt::test {

XServer::XServer() {
    int ready[2];
    if (::pipe(ready) != 0) {
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        // The server writes its display number into the pipe once it takes connections.
        ::close(ready[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        // A plain pipe() descriptor survives exec, so the server can write to it under this same
        // number.
        const std::string fd = std::to_string(ready[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x960x24",
                 "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    if (pid_ < 0) {
        ::close(ready[0]);
        return;
    }
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // The 15 seconds apply to each byte. End of file also stops the loop, so a failed exec is
    // noticed at once. "99\n" gives ":99".
    while (::poll(&wait, 1, 15000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(ready[0]);
    if (number.empty()) {
        return;
    }
    display_ = ":" + number;
    connection_ = XOpenDisplay(display_.c_str());
    if (connection_ == nullptr) {
        display_.clear();
    }
}

XServer::~XServer() {
    // Disconnect before stopping the server: Xlib by default exits the process when it finds its
    // connection lost.
    if (connection_ != nullptr) {
        XCloseDisplay(static_cast<Display*>(connection_));
    }
    // After a failed fork pid_ is -1, which kill() would take as every process it may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string XServer::property(unsigned long window, const char* name) const {
    auto* display = static_cast<Display*>(connection_);
    if (display == nullptr) {
        return {};
    }
    const Atom atom = XInternAtom(display, name, False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string value;
    // The length counts 32-bit units: 4096 allows 16384 bytes.
    if (XGetWindowProperty(display, window, atom, 0, 4096, False, AnyPropertyType, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
        if (format == 8) {
            value.assign(reinterpret_cast<const char*>(data), items);
        }
        XFree(data);
    }
    return value;
}

}  // namespace vuxa::qt::test
