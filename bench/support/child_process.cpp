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
    const std::vector<std::string>& command, const ChildSetup& setup, int outputFd) {
    if (setup.platform)
        setenv("QT_QPA_PLATFORM", setup.platform, 1);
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
    int pipeFds[2] = { -1, -1 };
    if (setup.captureOutput && pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    m_pid = fork();
    if (m_pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (m_pid == 0)
        ExecChild(command, setup, pipeFds[1]);
    if (setup.captureOutput) {
        close(pipeFds[1]);
        m_outputFd = pipeFds[0];
    }
    return true;
}

std::optional<int> ChildProcess::ExitStatus() {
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
            while (m_outputFd >= 0 && Clock::now() < deadline)
                ReadOutput(100);
            return status;
        }
    }
    return std::nullopt;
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
    m_status = status;
    return false;
}

void ChildProcess::Continue() {
    if (m_pid > 0 && !m_status)
        kill(m_pid, SIGCONT);
}

void ChildProcess::Kill() {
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
}

std::string DescribeStatus(int status) {
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

} // namespace lomvera::bench
