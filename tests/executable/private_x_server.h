#pragma once

#include "tests/executable/child_process.h"
#include "tests/executable/scratch_folder.h"

#include <memory>
#include <optional>
#include <string>

namespace lomvera::executable {

// Who may connect: anyone on this machine, or only a client that gives the server's cookie.
enum class XAccess { Open, CookieRequired };

// An Xvfb of the test's own, on a display number the server picks itself, so that tests running
// side by side never share a screen. It is stopped, and its lock and socket removed, when this
// object goes. Throws std::runtime_error when the server does not come up.
class PrivateXServer {
public:
    explicit PrivateXServer(XAccess access = XAccess::Open);
    ~PrivateXServer();

    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", as DISPLAY names it.
    const std::string& Display() const { return m_display; }
    // For XAccess::CookieRequired: the cookie the server takes, and an Xauthority file holding
    // it, for a client's XAUTHORITY. Empty for an open server.
    const std::string& Cookie() const { return m_cookie; }
    const std::string& AuthorityFile() const { return m_authorityFile; }

    // Ends the server now, under its clients, as a logout or a restart of the X server does.
    void Stop();

private:
    std::optional<ScratchFolder> m_folder;
    std::string m_cookie;
    std::string m_authorityFile;
    std::unique_ptr<ChildProcess> m_server;
    std::string m_display;
};

} // namespace lomvera::executable
