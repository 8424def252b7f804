#pragma once

#include "tests/executable/environment.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lomvera::executable {

// How a child's run ended, as waitpid reported it, or that it had to be killed at the deadline.
class ProcessEnd {
public:
    static ProcessEnd ByItself(int waitStatus) { return ProcessEnd(false, waitStatus); }
    static ProcessEnd KilledAtDeadline(std::chrono::milliseconds waited, int waitStatus);

    bool EndedByItself() const { return !m_killedAtDeadline; }
    // Nothing when a signal ended it.
    std::optional<int> ExitStatus() const;
    // "exited with status 1", "was ended by signal 6 (Aborted)", ...
    std::string Describe() const;

private:
    ProcessEnd(bool killedAtDeadline, int waitStatus, std::chrono::milliseconds waited = {})
        : m_killedAtDeadline(killedAtDeadline)
        , m_waitStatus(waitStatus)
        , m_waited(waited) { }

    bool m_killedAtDeadline;
    int m_waitStatus;
    std::chrono::milliseconds m_waited;
};

// Where a child's standard error goes: into a pipe that this object reads, or to the tests' own.
enum class StandardError { Captured, Inherited };

// A program started in a process of its own with exactly the given arguments and environment. The
// child is killed and reaped when this object goes, whatever path the test took, and dies with the
// test process too, so that no run leaves one behind. Throws std::runtime_error when it cannot be
// started at all; a program that cannot be executed shows as exit status 127.
class ChildProcess {
public:
    struct Options {
        StandardError standardError = StandardError::Captured;
        // One descriptor the child keeps open under the same number, such as Xvfb's -displayfd.
        int inheritedDescriptor = -1;
        // What the child gets when the test process dies without running a destructor (a crash,
        // ctest's timeout).
        int signalOnTestDeath = SIGKILL;
    };

    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
        const Environment& environment, Options options);
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
        const Environment& environment)
        : ChildProcess(program, arguments, environment, Options {}) { }
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return m_pid; }

    // Reads what standard error holds so far and, without waiting, whether the child has ended.
    std::optional<ProcessEnd> Poll();
    // Waits up to timeout for the child to end by itself, then kills it.
    ProcessEnd WaitForExit(std::chrono::milliseconds timeout);
    // Asks the child to end with SIGTERM, as a server is stopped, and kills it after gracePeriod.
    ProcessEnd Stop(std::chrono::milliseconds gracePeriod);

    // All the child wrote to its standard error, when captured.
    const std::string& StandardErrorText() const { return m_standardError; }
    // How it ended, or that it runs, and its standard error, for a failure message.
    std::string Report() const;

private:
    void ReadStandardError(int timeoutMilliseconds);
    void ReadStandardErrorToEnd();
    ProcessEnd KillAndReap(std::chrono::milliseconds waited);

    pid_t m_pid = -1;
    int m_standardErrorPipe = -1;
    std::string m_standardError;
    std::optional<ProcessEnd> m_end;
};

} // namespace lomvera::executable
