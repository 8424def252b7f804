/*
 * Runs posted tasks through Qt's event queue, each inside runtime::Dispatch, and holds those
 * posted before the QCoreApplication exists until Run queues them.
 */
#include "framework/qt/qt_event_loop.h"

#include "framework/runtime/runtime.h"

#include <QCoreApplication>
#include <utility>

namespace framework::qt {

void QtEventLoop::Run() {
    if (m_exitRequested || !QCoreApplication::instance())
        return;
    // Tasks posted since the application came to exist are in Qt's queue already, so they run
    // ahead of these.
    for (auto& task : std::exchange(m_waiting, {}))
        Schedule(std::move(task));
    m_running = true;
    QCoreApplication::exec();
    m_running = false;
}

void QtEventLoop::RequestExit() {
    m_exitRequested = true;
    if (m_running)
        QCoreApplication::exit(0);
}

void QtEventLoop::Post(std::function<void()> task) {
    if (QCoreApplication::instance())
        Schedule(std::move(task));
    else
        m_waiting.push_back(std::move(task));
}

void QtEventLoop::Schedule(std::function<void()> task) {
    // Queued even on the application's own thread, so a task posted there never runs inside Post.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [task = std::move(task)] { runtime::Dispatch(task); },
        Qt::QueuedConnection);
}

} // namespace framework::qt
