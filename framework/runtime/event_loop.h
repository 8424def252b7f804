#pragma once

#include <deque>
#include <functional>

namespace framework {

// The loop that runs until the application ends. The Qt realisation supplies Qt's; tests use the
// headless one.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual void Run() = 0;
    // Ends a running Run(); asked for before Run(), it makes Run() return at once.
    virtual void RequestExit() = 0;
    // Runs task on the main thread once the loop runs, through runtime::Dispatch.
    virtual void Post(std::function<void()> task) = 0;
};

// Runs posted tasks in order and returns once an exit was requested or nothing is left to do.
class HeadlessEventLoop : public EventLoop {
public:
    void Post(std::function<void()> task) override { m_tasks.push_back(std::move(task)); }
    void Run() override;
    void RequestExit() override { m_exitRequested = true; }
    bool IsRunning() const { return m_running; }

private:
    std::deque<std::function<void()>> m_tasks;
    bool m_exitRequested = false;
    bool m_running = false;
};

} // namespace framework
