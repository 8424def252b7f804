#pragma once

#include "framework/runtime/event_loop.h"

namespace framework::qt {

// Qt's event loop. An exit asked for before the loop runs is remembered, since Qt would drop it.
class QtEventLoop : public EventLoop {
public:
    void Run() override;
    void RequestExit() override;

private:
    bool m_running = false;
    bool m_exitRequested = false;
};

} // namespace framework::qt
