#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lomvera::bench {

// How a measured program is started: the platform it runs on (unset: the harness's own
// QT_QPA_PLATFORM), and where its standard output goes. Its standard error goes to /dev/null
// when quiet, else to the harness's, so that a program's own reports of failure are seen.
// With feedInput its standard input is a pipe that Send writes to; otherwise the harness's.
struct ChildSetup {
    const char* platform = nullptr;
    bool captureOutput = false;
    bool feedInput = false;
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
    // Writes text to its standard input, when fed; false when it could not take all of it.
    bool Send(const std::string& text);
    // The next line of its captured output, without the newline, waiting up to timeoutSeconds;
    // nothing when none came in time or its output ended.
    std::optional<std::string> ReadLine(double timeoutSeconds);
    // Closes its standard input: a program that reads it sees the end.
    void EndInput();
    // Stops it with SIGSTOP and waits until it is stopped; Continue lets it go on.
    bool Stop();
    void Continue();
    // Sends SIGTERM, for a program that ends its own way on it; Kill makes sure.
    void Terminate();
    void Kill();

private:
    void ReadOutput(int timeoutMilliseconds);

    pid_t m_pid = -1;
    int m_outputFd = -1;
    int m_inputFd = -1;
    std::string m_output;
    std::size_t m_linesRead = 0; // the part of m_output that ReadLine has handed out
    std::optional<int> m_status;
};

// "exit status 1", "killed by signal 11".
std::string DescribeStatus(int status);

} // namespace lomvera::bench
