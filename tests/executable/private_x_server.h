#pragma once

#include "tests/executable/child_process.h"

#include <memory>
#include <string>

namespace lomvera::executable {

// An Xvfb of the test's own, on a display number the server picks itself, so that tests running
// side by side never share a screen. It is stopped, and its lock and socket removed, when this
// object goes. Throws std::runtime_error when the server does not come up.
class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();

    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", as DISPLAY names it.
    const std::string& Display() const { return m_display; }

    // Ends the server now, under its clients, as a logout or a restart of the X server does.
    void Stop();

private:
    std::unique_ptr<ChildProcess> m_server;
    std::string m_display;
};

} // namespace lomvera::executable
