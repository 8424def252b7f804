#pragma once

#include "framework/runtime/event_loop.h"

#include <functional>
#include <vector>

namespace framework::qt {

// Qt's event loop. An exit asked for before the loop runs is remembered, since Qt would drop it.
class QtEventLoop : public EventLoop {
public:
    void Run() override;
    void RequestExit() override;
    void Post(std::function<void()> task) override;

private:
    void Schedule(std::function<void()> task);

    std::vector<std::function<void()>> m_waiting; // posted before the QApplication existed
    bool m_running = false;
    bool m_exitRequested = false;
};

} // namespace framework::qt
