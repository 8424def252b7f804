/*
 * Times a program from its fork to its first mapped top-level window and reads the peak memory it
 * had used by then. The constructor subscribes to map events on the root window, and Measure
 * relies on that subscription. Measure forks the command, then alternates between draining the X
 * queue and checking whether the child has ended. A matching map event freezes the child, so that
 * its /proc entry can be read before it is killed and reaped.
 */
#include "bench/startup_probe.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace lomvera::bench {

namespace {

using Clock = std::chrono::steady_clock;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

void KillAndReap(int pid) {
    // SIGKILL also ends a stopped process, so no SIGCONT has to come first.
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
}

[[noreturn]] void ExecChild(const std::vector<std::string>& command, int connectionFd) {
    // The program must not hold the harness's X socket; closing it here leaves the parent's
    // descriptor open.
    close(connectionFd);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The programs' own chatter (fonts, runtime directory) is no part of the measurement.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // execvp returns only on failure. _exit then skips the exit handlers and the buffered output
    // that fork copied from the harness.
    execvp(arguments[0], arguments.data());
    _exit(127);
}

} // namespace

long PeakResidentKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number follows the 6 characters of "VmHWM:"; strtol skips the blanks before it and
        // stops at the unit, so "VmHWM:   51200 kB" gives 51200.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

StartupProbe::StartupProbe(xcb_connection_t* connection)
    : m_connection(connection) {
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask[] = { XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY };
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, mask);
    const char name[] = "_NET_WM_PID";
    // Waiting for this reply also flushes the event selection above, which the server handles
    // first.
    auto atom = Own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
    if (atom)
        m_pidAtom = atom->atom;
}

bool StartupProbe::IsWindowOfProcess(unsigned window, int pid) {
    auto cookie = xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    auto reply = Own(xcb_get_property_reply(m_connection, cookie, nullptr));
    // One 32-bit value was asked for, so a window without the property yields length 0 and is
    // rejected.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()))
        == static_cast<uint32_t>(pid);
}

std::optional<StartupSample> StartupProbe::Measure(
    const std::vector<std::string>& command, double timeoutSeconds, std::string& error) {
    // Whatever earlier programs left in the queue belongs to them.
    while (auto* stale = xcb_poll_for_event(m_connection))
        std::free(stale);
    const int fd = xcb_get_file_descriptor(m_connection);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (pid == 0)
        ExecChild(command, fd);

    const auto deadline = start + std::chrono::duration<double>(timeoutSeconds);
    while (Clock::now() < deadline) {
        for (;;) {
            auto event = Own(xcb_poll_for_event(m_connection));
            if (!event)
                break;
            // The top bit only marks events sent by a client, so it is masked off before the
            // comparison.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            // Taken before the property round trip below, which would otherwise add to the
            // measured time.
            const auto mapped = Clock::now();
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            // Maps reported for another window than the root, and override-redirect windows such
            // as menus and tooltips, do not count as the program's window.
            if (map->event != m_root || map->override_redirect)
                continue;
            // Stopped first, so that what it uses after the map does not count.
            kill(pid, SIGSTOP);
            if (!IsWindowOfProcess(map->window, pid)) {
                kill(pid, SIGCONT);
                continue;
            }
            int status = 0;
            // WUNTRACED makes the wait return once the child has stopped, not only when it ends.
            waitpid(pid, &status, WUNTRACED);
            const long peak = PeakResidentKiB(pid);
            KillAndReap(pid);
            if (peak < 0) {
                error = "no VmHWM for the stopped process";
                return std::nullopt;
            }
            return StartupSample { std::chrono::duration<double>(mapped - start).count(), peak };
        }
        // An empty queue and a broken connection both come back as a null event, so they are told
        // apart here.
        if (xcb_connection_has_error(m_connection)) {
            error = "lost the connection to the X server";
            KillAndReap(pid);
            return std::nullopt;
        }
        int status = 0;
        // The child is reaped by this call, so no KillAndReap follows. The number is the raw wait
        // status: a command that could not be executed leaves with 127 and shows as 32512.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            error = "exited before mapping a window (status " + std::to_string(status) + ")";
            return std::nullopt;
        }
        pollfd watched { fd, POLLIN, 0 };
        // The wait is cut at 50 ms because neither the child's end nor the deadline makes the
        // socket readable.
        poll(&watched, 1, 50);
    }
    KillAndReap(pid);
    error = "mapped no window within " + std::to_string(timeoutSeconds) + " s";
    return std::nullopt;
}

} // namespace lomvera::bench
