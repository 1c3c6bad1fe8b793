// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// Starts one program and times its start-up from the outside, the way the person who launched it
// waits for it:
//   tintaro_startup_probe --title TITLE [--settle-ms MS] [--poll-ms MS] [--timeout-ms MS] -- CMD...
// Prints one line of key=value pairs on success:
//   map_ms      exec to the MapNotify of the top-level window titled TITLE
//   frame_ms    exec to the first grab of the window that already shows its final content, the
//               content being final once it has not changed for --settle-ms
//   rss_kib     VmRSS of the program once the content has settled (and RssAnon, RssFile)
// then ends the program. Runs on the X display named by DISPLAY, which must have no window manager
// (the top-level windows have to be children of the root for their MapNotify to reach us).

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace tintaro {
namespace {

struct Options {
    std::string title;
    int settleMs = 500;
    int pollMs = 2;
    int timeoutMs = 30000;
    char **command = nullptr;
};

struct Geometry {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

struct Memory {
    long rssKib = -1;
    long anonKib = -1;
    long fileKib = -1;
};

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> XcbReply<T> Own(T *reply) {
    return XcbReply<T>(reply, &std::free);
}

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The program under test, so that a failure doesn't leave it running.
pid_t runningChild = 0;

[[noreturn]] void Fail(const char *what) {
    std::fprintf(stderr, "tintaro_startup_probe: %s\n", what);
    if (runningChild > 0) {
        ::kill(runningChild, SIGKILL);
        waitpid(runningChild, nullptr, 0);
    }
    std::exit(1);
}

int ParseInt(const char *text) {
    int value = 0;
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || value < 0) {
        Fail("expected a non-negative whole number");
    }
    return value;
}

Options ParseOptions(int argc, char **argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--") {
            options.command = argv + i + 1;
            break;
        }
        if (i + 1 >= argc) {
            Fail("an option lacks its value");
        }
        if (arg == "--title") {
            options.title = argv[++i];
        } else if (arg == "--settle-ms") {
            options.settleMs = ParseInt(argv[++i]);
        } else if (arg == "--poll-ms") {
            options.pollMs = ParseInt(argv[++i]);
        } else if (arg == "--timeout-ms") {
            options.timeoutMs = ParseInt(argv[++i]);
        } else {
            Fail("unknown option");
        }
    }
    if (options.title.empty() || options.command == nullptr || options.command[0] == nullptr) {
        Fail("usage: tintaro_startup_probe --title TITLE [--settle-ms MS] [--poll-ms MS] "
             "[--timeout-ms MS] -- COMMAND...");
    }
    return options;
}

xcb_atom_t InternAtom(xcb_connection_t *connection, std::string_view name) {
    const auto reply = Own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::string> StringProperty(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type) {
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// _NET_WM_NAME as a toolkit sets it, WM_NAME for one that only sets the old property.
std::string WindowTitle(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t netWmName,
                        xcb_atom_t utf8String) {
    if (auto title = StringProperty(connection, window, netWmName, utf8String)) {
        return *title;
    }
    return StringProperty(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING).value_or("");
}

bool ChildExited(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) {
        return false;
    }
    runningChild = 0;
    return true;
}

void WaitReadable(int fd, double deadline) {
    const int left = static_cast<int>(deadline - NowMs());
    if (left <= 0) {
        return;
    }
    pollfd pfd{fd, POLLIN, 0};
    // Wakes now and then to notice a program that died before showing anything.
    ::poll(&pfd, 1, left < 50 ? left : 50);
}

xcb_window_t WaitForMap(xcb_connection_t *connection, pid_t child, const std::string &title,
                        double deadline) {
    const xcb_atom_t netWmName = InternAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = InternAtom(connection, "UTF8_STRING");
    while (NowMs() < deadline) {
        const auto event = Own(xcb_poll_for_event(connection));
        if (!event) {
            if (xcb_connection_has_error(connection) != 0) {
                Fail("lost the X connection");
            }
            if (ChildExited(child)) {
                Fail("the program exited before its window was mapped");
            }
            WaitReadable(xcb_get_file_descriptor(connection), deadline);
            continue;
        }
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) {
            continue;
        }
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        if (!map->override_redirect &&
            WindowTitle(connection, map->window, netWmName, utf8String) == title) {
            return map->window;
        }
    }
    Fail("timed out waiting for the window to be mapped");
}

Geometry WindowGeometry(xcb_connection_t *connection, xcb_window_t window) {
    const auto reply =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!reply) {
        Fail("the window went away");
    }
    return {reply->width, reply->height};
}

std::vector<std::uint8_t> Grab(xcb_connection_t *connection, xcb_window_t window, Geometry size) {
    const auto reply =
        Own(xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              size.width, size.height, ~0u),
                                nullptr));
    if (!reply) {
        Fail("could not grab the window");
    }
    const std::uint8_t *data = xcb_get_image_data(reply.get());
    return {data, data + xcb_get_image_data_length(reply.get())};
}

// The time of the first grab that shows what the window still shows settleMs later.
double WaitForStableFrame(xcb_connection_t *connection, xcb_window_t window, const Options &options,
                          double deadline) {
    const Geometry size = WindowGeometry(connection, window);
    std::vector<std::uint8_t> shown = Grab(connection, window, size);
    double shownSince = NowMs();
    while (true) {
        ::usleep(static_cast<useconds_t>(options.pollMs) * 1000);
        std::vector<std::uint8_t> grab = Grab(connection, window, size);
        const double now = NowMs();
        if (grab != shown) {
            shown = std::move(grab);
            shownSince = now;
        } else if (now - shownSince >= options.settleMs) {
            return shownSince;
        }
        if (now > deadline) {
            Fail("the window's content never settled");
        }
    }
}

long StatusKib(const std::string &status, std::string_view key) {
    const std::size_t at = status.find(std::string(key) + ":");
    if (at == std::string::npos) {
        return -1;
    }
    return std::strtol(status.c_str() + at + key.size() + 1, nullptr, 10);
}

Memory ReadMemory(pid_t child) {
    std::ifstream file("/proc/" + std::to_string(child) + "/status");
    const std::string status((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    return {StatusKib(status, "VmRSS"), StatusKib(status, "RssAnon"), StatusKib(status, "RssFile")};
}

void Stop(pid_t child) {
    ::kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (ChildExited(child)) {
            return;
        }
        ::usleep(10 * 1000);
    }
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    runningChild = 0;
}

int Run(const Options &options) {
    xcb_connection_t *const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        Fail("cannot connect to the X display in DISPLAY");
    }
    ::fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const xcb_screen_t *const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Every top-level window's MapNotify reaches the root's substructure listeners. The checked
    // request makes sure the selection is in force before the program can map anything.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto error = Own(xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, screen->root,
                                                             XCB_CW_EVENT_MASK, &mask)))) {
        Fail("cannot watch the root window");
    }

    const double start = NowMs();
    const pid_t child = ::fork();
    if (child < 0) {
        Fail("fork failed");
    }
    if (child == 0) {
        ::execvp(options.command[0], options.command);
        std::perror("exec");
        ::_exit(127);
    }
    runningChild = child;
    const double deadline = start + options.timeoutMs;
    const xcb_window_t window = WaitForMap(connection, child, options.title, deadline);
    const double mapped = NowMs();
    const double framed = WaitForStableFrame(connection, window, options, deadline);
    const Memory memory = ReadMemory(child);
    Stop(child);
    xcb_disconnect(connection);

    std::printf("map_ms=%.2f frame_ms=%.2f rss_kib=%ld rss_anon_kib=%ld rss_file_kib=%ld\n",
                mapped - start, framed - start, memory.rssKib, memory.anonKib, memory.fileKib);
    return 0;
}

} // namespace
} // namespace tintaro

int main(int argc, char **argv) {
    return tintaro::Run(tintaro::ParseOptions(argc, argv));
}
