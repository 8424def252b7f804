#include "framework/qt/qt_event_loop.h"

#include <QCoreApplication>

namespace framework::qt {

void QtEventLoop::Run()
{
    if (m_exitRequested || !QCoreApplication::instance())
        return;
    m_running = true;
    QCoreApplication::exec();
    m_running = false;
}

void QtEventLoop::RequestExit()
{
    m_exitRequested = true;
    if (m_running)
        QCoreApplication::exit(0);
}

} // namespace framework::qt
