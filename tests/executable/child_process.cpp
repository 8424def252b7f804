#include "tests/executable/child_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lomvera::executable {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Runs in the child between fork and exec, where only calls that take no lock and allocate nothing
// are safe: another thread of the test process (a sanitizer's) may have held one at the fork.
[[noreturn]] void BecomeProgram(const char* program, char* const* arguments,
    char* const* environment, pid_t parent, int standardErrorEnd,
    const ChildProcess::Options& options) {
    // A group of its own, so that a kill reaches whatever the program started as well.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, options.signalOnTestDeath);
    if (getppid() != parent)
        _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Nothing to read, as when started from a desktop's launcher.
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0 && nothing != STDIN_FILENO) {
        dup2(nothing, STDIN_FILENO);
        close(nothing);
    }
    if (standardErrorEnd >= 0)
        dup2(standardErrorEnd, STDERR_FILENO);
    if (options.inheritedDescriptor >= 0)
        fcntl(options.inheritedDescriptor, F_SETFD, 0);
    execvpe(program, arguments, environment);
    constexpr char message[] = "cannot execute the program\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(127);
}

std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// The wait status of a child that has ended or been killed, waiting for it if need be.
int Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

} // namespace

ProcessEnd ProcessEnd::KilledAtDeadline(milliseconds waited, int waitStatus) {
    return ProcessEnd(true, waitStatus, waited);
}

std::optional<int> ProcessEnd::ExitStatus() const {
    if (!WIFEXITED(m_waitStatus))
        return std::nullopt;
    return WEXITSTATUS(m_waitStatus);
}

std::string ProcessEnd::Describe() const {
    if (m_killedAtDeadline)
        return "was still running after " + std::to_string(m_waited.count()) + " ms and was killed";
    if (WIFEXITED(m_waitStatus))
        return "exited with status " + std::to_string(WEXITSTATUS(m_waitStatus));
    if (WIFSIGNALED(m_waitStatus)) {
        const int signal = WTERMSIG(m_waitStatus);
        return "was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    }
    return "ended with wait status " + std::to_string(m_waitStatus);
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
    const Environment& environment, Options options) {
    std::vector<std::string> commandLine { program };
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    // Built before the fork: the child may not allocate.
    const std::vector<char*> argumentPointers = NullTerminated(commandLine);
    const std::vector<char*> environmentPointers = NullTerminated(environment.Entries());

    int standardErrorPipe[2] = { -1, -1 };
    if (options.standardError == StandardError::Captured
        && pipe2(standardErrorPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0)
        BecomeProgram(program.c_str(), argumentPointers.data(), environmentPointers.data(), parent,
            standardErrorPipe[1], options);
    const int forkError = errno;
    if (standardErrorPipe[1] >= 0)
        close(standardErrorPipe[1]);
    if (m_pid < 0) {
        if (standardErrorPipe[0] >= 0)
            close(standardErrorPipe[0]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(forkError));
    }
    // Also from this side, so that a kill of the group cannot come before the child's own call.
    setpgid(m_pid, m_pid);
    m_standardErrorPipe = standardErrorPipe[0];
    if (m_standardErrorPipe >= 0)
        fcntl(m_standardErrorPipe, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (!m_end)
        KillAndReap(milliseconds(0));
    if (m_standardErrorPipe >= 0)
        close(m_standardErrorPipe);
}

std::optional<ProcessEnd> ChildProcess::Poll() {
    if (m_end)
        return m_end;
    ReadStandardError(0);
    // Looked at without reaping, so that the group can still be killed by its number.
    siginfo_t info {};
    if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0
        || info.si_pid != m_pid)
        return std::nullopt;
    // Whatever it left running goes with it.
    kill(-m_pid, SIGKILL);
    m_end = ProcessEnd::ByItself(Reap(m_pid));
    ReadStandardErrorToEnd();
    return m_end;
}

ProcessEnd ChildProcess::WaitForExit(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto end = Poll())
            return *end;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left <= milliseconds(0))
            return KillAndReap(timeout);
        // Short steps: the end of the process is not announced on the pipe.
        ReadStandardError(static_cast<int>(std::min(left, milliseconds(50)).count()));
    }
}

ProcessEnd ChildProcess::Stop(milliseconds gracePeriod) {
    if (auto end = Poll())
        return *end;
    kill(m_pid, SIGTERM);
    return WaitForExit(gracePeriod);
}

std::string ChildProcess::Report() const {
    const std::string state = m_end ? m_end->Describe() : "is still running";
    if (m_standardError.empty())
        return state + "; its standard error is empty";
    return state + "; its standard error:\n" + m_standardError;
}

void ChildProcess::ReadStandardError(int timeoutMilliseconds) {
    if (m_standardErrorPipe < 0) {
        std::this_thread::sleep_for(milliseconds(timeoutMilliseconds));
        return;
    }
    pollfd readable { m_standardErrorPipe, POLLIN, 0 };
    if (poll(&readable, 1, timeoutMilliseconds) <= 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(m_standardErrorPipe, buffer, sizeof buffer);
        if (count > 0) {
            m_standardError.append(buffer, static_cast<size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0) {
            // Every writer has closed it; from now on only the process itself is waited for.
            close(m_standardErrorPipe);
            m_standardErrorPipe = -1;
        }
        return;
    }
}

void ChildProcess::ReadStandardErrorToEnd() {
    // Whatever the child started may still hold the pipe; it gets a moment, not forever.
    const auto deadline = Clock::now() + milliseconds(1000);
    while (m_standardErrorPipe >= 0 && Clock::now() < deadline)
        ReadStandardError(50);
}

ProcessEnd ChildProcess::KillAndReap(milliseconds waited) {
    // The group while its leader is unreaped: its number cannot have been reused yet.
    kill(-m_pid, SIGKILL);
    kill(m_pid, SIGKILL);
    const int status = Reap(m_pid);
    ReadStandardErrorToEnd();
    m_end = ProcessEnd::KilledAtDeadline(waited, status);
    return *m_end;
}

} // namespace lomvera::executable
