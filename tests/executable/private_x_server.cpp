#include "tests/executable/private_x_server.h"

#include "tests/executable/xauthority.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace lomvera::executable {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout(20000);
constexpr milliseconds kStopGracePeriod(5000);

// Closes the descriptor on every way out of the constructor.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor) { }
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_descriptor; }
    void Close() {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = -1;
    }

private:
    int m_descriptor;
};

// Xvfb writes the number it took and a newline once it accepts connections, and closes the
// descriptor; an empty answer means it ended first.
std::string ReadDisplayNumber(int descriptor, ChildProcess& server) {
    const auto deadline = Clock::now() + kStartTimeout;
    std::string written;
    while (written.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds(0))
            throw std::runtime_error(
                "Xvfb named no display within " + std::to_string(kStartTimeout.count()) + " ms");
        pollfd readable { descriptor, POLLIN, 0 };
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[32];
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw std::runtime_error(
                "Xvfb named no display and " + server.WaitForExit(kStopGracePeriod).Describe());
        written.append(buffer, static_cast<size_t>(count));
    }
    return written.substr(0, written.find('\n'));
}

} // namespace

PrivateXServer::PrivateXServer(XAccess access) {
    // No TCP: only this machine's tests may connect, and no port has to be free.
    std::vector<std::string> arguments { "-nolisten", "tcp", "-screen", "0", "1280x1024x24" };
    if (access == XAccess::CookieRequired) {
        m_folder.emplace();
        m_cookie = RandomCookie();
        m_authorityFile = m_folder->Path() + "/server.xauth";
        WriteXauthority(m_authorityFile, m_cookie);
        // With -auth the server takes only clients that give a cookie of that file.
        arguments.insert(arguments.end(), { "-auth", m_authorityFile });
    }
    int displayPipe[2];
    if (pipe2(displayPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    Descriptor readEnd(displayPipe[0]);
    Descriptor writeEnd(displayPipe[1]);
    // Its messages go to the test's output, where ctest shows them when the test fails; SIGTERM
    // lets it remove its lock and socket even when the test process dies.
    ChildProcess::Options options { StandardError::Inherited, writeEnd.Get(), SIGTERM };
    arguments.insert(arguments.begin(), { "-displayfd", std::to_string(writeEnd.Get()) });
    m_server
        = std::make_unique<ChildProcess>("Xvfb", arguments, Environment::WithoutDisplay(), options);
    // Only the server may hold the write end, or its end would never be seen.
    writeEnd.Close();
    try {
        m_display = ":" + ReadDisplayNumber(readEnd.Get(), *m_server);
    } catch (...) {
        // The destructor does not run for a half-made object.
        m_server->Stop(kStopGracePeriod);
        throw;
    }
}

PrivateXServer::~PrivateXServer() {
    Stop();
}

void PrivateXServer::Stop() {
    // SIGTERM first: killed outright, the server would leave its lock and socket in /tmp.
    m_server->Stop(kStopGracePeriod);
}

} // namespace lomvera::executable
