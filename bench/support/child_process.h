#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lomvera::bench {

// How a measured program is started: the platform it runs on (unset: the harness's own
// QT_QPA_PLATFORM), and where its standard output goes. Its standard error goes to /dev/null
// when quiet, else to the harness's, so that a program's own reports of failure are seen.
struct ChildSetup {
    const char* platform = nullptr;
    bool captureOutput = false;
    bool quiet = false;
};

// A program started by a harness, killed and reaped by the destructor when still running.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // False, with why in error, when it could not be started.
    bool Start(
        const std::vector<std::string>& command, const ChildSetup& setup, std::string& error);

    pid_t Pid() const { return m_pid; }
    // Its exit status once it has ended, without waiting; reaped then.
    std::optional<int> ExitStatus();
    // Waits up to timeoutSeconds for it to end, reading its captured output meanwhile.
    std::optional<int> WaitForExit(double timeoutSeconds);
    // What it wrote to its standard output so far, when captured.
    const std::string& Output() const { return m_output; }
    // Stops it with SIGSTOP and waits until it is stopped; Continue lets it go on.
    bool Stop();
    void Continue();
    void Kill();

private:
    void ReadOutput(int timeoutMilliseconds);

    pid_t m_pid = -1;
    int m_outputFd = -1;
    std::string m_output;
    std::optional<int> m_status;
};

// "exit status 1", "killed by signal 11".
std::string DescribeStatus(int status);

} // namespace lomvera::bench
