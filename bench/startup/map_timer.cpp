// Times how long programs take from exec to mapping their window titled TITLE on an X server,
// alternating between them round by round so that both see the same machine state.
//   map_timer ROUNDS TITLE PROGRAM_A PROGRAM_B ...
// Prints each round and the median and spread per program. Needs DISPLAY (e.g. under Xvfb).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

bool hasTitle(Display* d, Window w, const char* title) {
    char* name = nullptr;
    bool match = false;
    if (XFetchName(d, w, &name) && name != nullptr) {
        match = std::strcmp(name, title) == 0;
        XFree(name);
    }
    if (!match) {
        XTextProperty prop;
        Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
        if (XGetTextProperty(d, w, &prop, netName) && prop.value != nullptr) {
            match = std::strcmp(reinterpret_cast<char*>(prop.value), title) == 0;
            XFree(prop.value);
        }
    }
    return match;
}

// Milliseconds from fork to the map of the titled window; negative on timeout.
double timeOnce(Display* d, const char* title, const char* program) {
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    const auto deadline = start + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && hasTitle(d, e.xmap.window, title)) {
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        if (ms >= 0) {
            break;
        }
        usleep(200);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return ms;
}

// A window can be gone by the time its name is asked for (the splash): not an error here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS TITLE PROGRAM...\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const int rounds = std::atoi(argv[1]);
    const char* title = argv[2];
    const int programs = argc - 3;
    std::vector<std::vector<double>> times(programs);
    for (int r = 0; r < rounds; ++r) {
        for (int p = 0; p < programs; ++p) {
            const double ms = timeOnce(d, title, argv[3 + p]);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no window titled %s\n", argv[3 + p], title);
                return 1;
            }
            times[p].push_back(ms);
            usleep(100 * 1000);  // let the server settle between runs
        }
    }
    const double base = median(times[0]);
    for (int p = 0; p < programs; ++p) {
        const auto [lo, hi] = std::minmax_element(times[p].begin(), times[p].end());
        std::printf("%-40s median %7.1f ms  min %7.1f  max %7.1f  (%.2fx of the first)\n",
                    argv[3 + p], median(times[p]), *lo, *hi, median(times[p]) / base);
    }
    XCloseDisplay(d);
    return 0;
}
