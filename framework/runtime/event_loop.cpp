#include "framework/runtime/event_loop.h"

#include "framework/runtime/runtime.h"

namespace framework {

void HeadlessEventLoop::Run() {
    m_running = true;
    while (!m_exitRequested && !m_tasks.empty()) {
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        runtime::Dispatch(task);
    }
    m_running = false;
    // The exit ended this run; a later Run starts afresh.
    m_exitRequested = false;
}

} // namespace framework
