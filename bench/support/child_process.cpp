/*
 * Runs a child program with optional pipes on its standard input and output, and tracks it until
 * it is reaped. Start forks and keeps the parent's pipe ends; ReadOutput is the one place that
 * moves captured bytes into m_output, on behalf of WaitForExit and ReadLine. m_status is filled
 * when the child is reaped, and from then on the methods that signal it do nothing, since its pid
 * may belong to another process.
 */
#include "bench/support/child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lomvera::bench {

namespace {

[[noreturn]] void ExecChild(
    const std::vector<std::string>& command, const ChildSetup& setup, int inputFd, int outputFd) {
    if (setup.platform)
        setenv("QT_QPA_PLATFORM", setup.platform, 1);
    // dup2 gives a descriptor without close-on-exec, so the copy survives execvp while the
    // original pipe ends close themselves.
    if (inputFd >= 0)
        dup2(inputFd, STDIN_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(outputFd >= 0 ? outputFd : null, STDOUT_FILENO);
    if (setup.quiet)
        dup2(null, STDERR_FILENO);
    close(null);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

} // namespace

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::Start(
    const std::vector<std::string>& command, const ChildSetup& setup, std::string& error) {
    // -1 marks an end that was not opened, so the clean-up loops and ExecChild can skip it.
    int outputFds[2] = { -1, -1 };
    int inputFds[2] = { -1, -1 };
    if ((setup.captureOutput && pipe2(outputFds, O_CLOEXEC) != 0)
        || (setup.feedInput && pipe2(inputFds, O_CLOEXEC) != 0)) {
        error = std::string("pipe: ") + std::strerror(errno);
        for (const int fd : { outputFds[0], outputFds[1], inputFds[0], inputFds[1] })
            if (fd >= 0)
                close(fd);
        return false;
    }
    m_pid = fork();
    if (m_pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        for (const int fd : { outputFds[0], outputFds[1], inputFds[0], inputFds[1] })
            if (fd >= 0)
                close(fd);
        return false;
    }
    if (m_pid == 0)
        ExecChild(command, setup, inputFds[0], outputFds[1]);
    if (setup.captureOutput) {
        // While the parent held this write end, read would never report the end of the output.
        close(outputFds[1]);
        m_outputFd = outputFds[0];
    }
    if (setup.feedInput) {
        close(inputFds[0]);
        m_inputFd = inputFds[1];
    }
    return true;
}

std::optional<int> ChildProcess::ExitStatus() {
    // A child can be reaped only once, so a known status is returned without another waitpid.
    if (m_status || m_pid <= 0)
        return m_status;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_status = status;
    return m_status;
}

void ChildProcess::ReadOutput(int timeoutMilliseconds) {
    if (m_outputFd < 0)
        return;
    pollfd watched { m_outputFd, POLLIN, 0 };
    // A closed write end also wakes poll, and the read below then returns 0. A timeout leaves
    // m_output as it was.
    if (poll(&watched, 1, timeoutMilliseconds) <= 0)
        return;
    char buffer[4096];
    const ssize_t count = read(m_outputFd, buffer, sizeof buffer);
    if (count > 0) {
        m_output.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
        close(m_outputFd);
        m_outputFd = -1;
    }
}

std::optional<int> ChildProcess::WaitForExit(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now()
        + std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(timeoutSeconds));
    while (Clock::now() < deadline) {
        // The output is read while waiting: a child blocked on a full pipe would never end.
        if (m_outputFd >= 0)
            ReadOutput(10);
        else
            usleep(1000);
        if (auto status = ExitStatus()) {
            // The child can end with output still in the pipe, so the rest is read until its end
            // or the deadline.
            while (m_outputFd >= 0 && Clock::now() < deadline)
                ReadOutput(100);
            return status;
        }
    }
    // The child is left running on a timeout; ending it is up to the caller or the destructor.
    return std::nullopt;
}

bool ChildProcess::Send(const std::string& text) {
    std::size_t written = 0;
    while (m_inputFd >= 0 && written < text.size()) {
        // To a child that has ended this fails with EPIPE, where the caller ignores SIGPIPE.
        const ssize_t count = write(m_inputFd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        // A pipe may take only part of the text, so the next write starts after what was accepted.
        written += static_cast<std::size_t>(count);
    }
    return m_inputFd >= 0;
}

std::optional<std::string> ChildProcess::ReadLine(double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now()
        + std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        // m_output keeps the whole text and only the offset moves: with "ab\ncd\n" the first call
        // returns "ab" and sets m_linesRead to 3, the second returns "cd" and sets it to 6.
        const std::size_t end = m_output.find('\n', m_linesRead);
        if (end != std::string::npos) {
            std::string line = m_output.substr(m_linesRead, end - m_linesRead);
            m_linesRead = end + 1;
            return line;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A last line without a newline is not returned here, but stays visible through Output.
        if (m_outputFd < 0 || left.count() <= 0)
            return std::nullopt;
        ReadOutput(static_cast<int>(left.count()));
    }
}

void ChildProcess::EndInput() {
    if (m_inputFd >= 0) {
        close(m_inputFd);
        m_inputFd = -1;
    }
}

bool ChildProcess::Stop() {
    if (m_pid <= 0 || m_status || kill(m_pid, SIGSTOP) != 0)
        return false;
    int status = 0;
    while (waitpid(m_pid, &status, WUNTRACED) < 0) {
        if (errno != EINTR)
            return false;
    }
    if (WIFSTOPPED(status))
        return true;
    // The wait can also report that the child ended before it stopped. It is reaped then, so the
    // status has to be kept.
    m_status = status;
    return false;
}

void ChildProcess::Continue() {
    if (m_pid > 0 && !m_status)
        kill(m_pid, SIGCONT);
}

void ChildProcess::Terminate() {
    if (m_pid > 0 && !m_status)
        kill(m_pid, SIGTERM);
}

void ChildProcess::Kill() {
    // ExitStatus first reaps a child that has already ended, so that only a running one is
    // signalled. Repeated calls are harmless, as the destructor calls this again after an explicit
    // Kill.
    if (m_pid > 0 && !ExitStatus()) {
        kill(m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
        m_status = status;
    }
    if (m_outputFd >= 0) {
        close(m_outputFd);
        m_outputFd = -1;
    }
    EndInput();
}

// Takes the raw value from waitpid, not an exit code: 256 gives "exit status 1" and 11 gives
// "killed by signal 11".
std::string DescribeStatus(int status) {
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

} // namespace lomvera::bench
