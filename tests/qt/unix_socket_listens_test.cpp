// A compositor is found by connecting to its socket, played here by a socket of the test's own.
#include "framework/qt/display_probes.h"
#include "framework/qt/platform_choice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace framework::qt {
namespace {

// The states differ in what sits at the path and whether a connection can succeed. BoundOnly
// relies on bind() creating the socket's file: the path exists and is a socket, yet connecting is
// refused because listen() was never called.
enum class SocketState { Listening, BoundOnly, Absent, PlainFile };

struct SocketRow {
    const char* name;
    SocketState state;
    // Expected result of the probe, and in the platform test also the choice: true means
    // "wayland", false means "xcb".
    bool listens;
};

void PrintTo(const SocketRow& row, std::ostream* out) {
    *out << row.name;
}

const SocketRow kSocketRows[] = {
    { "Listening", SocketState::Listening, true },
    // A compositor that died and left its socket behind.
    { "BoundButNotListening", SocketState::BoundOnly, false },
    { "Absent", SocketState::Absent, false },
    { "PlainFile", SocketState::PlainFile, false },
};

// A runtime folder of the test's own with "wayland-test" in the state the row asks for.
class CompositorSocketTest : public ::testing::TestWithParam<SocketRow> {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the template has to be a writable string,
        // and afterwards that same string holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "lomvera-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data())) << std::strerror(errno);
        m_folder = pattern;
        m_socketPath = m_folder + "/wayland-test";
        switch (GetParam().state) {
        case SocketState::Listening:
        case SocketState::BoundOnly:
            // A failed ASSERT inside Bind returns from Bind alone; this wrapper makes SetUp stop
            // too.
            ASSERT_NO_FATAL_FAILURE(Bind(GetParam().state == SocketState::Listening));
            break;
        case SocketState::PlainFile:
            std::ofstream(m_socketPath) << "not a socket";
            break;
        case SocketState::Absent:
            break;
        }
    }

    void TearDown() override {
        // The descriptor is still -1 for Absent and PlainFile, which open no socket. Closing a
        // bound socket leaves its file on disk, so the folder is removed separately.
        if (m_socket >= 0)
            close(m_socket);
        std::filesystem::remove_all(m_folder);
    }

    void Bind(bool listen) {
        m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(m_socket, 0) << std::strerror(errno);
        // Zeroed because the copy below brings no terminator with it.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Strictly less, so that one zero byte remains after the path: with the 108 bytes Linux
        // gives sun_path, 107 characters still fit.
        ASSERT_LT(m_socketPath.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, m_socketPath.data(), m_socketPath.size());
        ASSERT_EQ(bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << std::strerror(errno);
        if (listen) {
            // The parameter hides the system call of the same name, hence the "::". The kernel
            // completes a connection into the backlog by itself, so the test needs no accept() and
            // no second thread.
            ASSERT_EQ(::listen(m_socket, 1), 0) << std::strerror(errno);
        }
    }

    std::string m_folder;
    std::string m_socketPath;
    int m_socket = -1;
};

TEST_P(CompositorSocketTest, IsFoundListeningOnlyWhenItIs) {
    EXPECT_EQ(UnixSocketListens(m_socketPath), GetParam().listens);
}

TEST_P(CompositorSocketTest, WaylandIsTakenOnlyWhenItsCompositorListens) {
    const PlatformEnvironment environment {
        .display = ":5",
        .waylandDisplay = "wayland-test",
        .runtimeDirectory = m_folder,
    };
    // The socket probe is the real one, while the other two are fixed: both plugins exist and X11
    // gives no refusal. The outcome therefore turns on the socket's state alone.
    const PlatformProbes probes {
        .hasPlugin = [](const std::string& key) { return key == "wayland" || key == "xcb"; },
        .x11Refusal = [](const std::string&) { return std::nullopt; },
        .socketListens = UnixSocketListens,
    };
    const PlatformChoice choice = ChoosePlatform(environment, probes);
    ASSERT_TRUE(choice.platform) << "no platform at all";
    // X11, which the fake has open, is Qt's next choice.
    EXPECT_EQ(*choice.platform, GetParam().listens ? "wayland" : "xcb");
}

INSTANTIATE_TEST_SUITE_P(SocketStates, CompositorSocketTest, ::testing::ValuesIn(kSocketRows),
    [](const ::testing::TestParamInfo<SocketRow>& info) { return info.param.name; });

// The path has 5 + 200 = 205 characters, beyond the 108 bytes of sun_path on Linux, so it could
// not be copied whole into an address.
TEST(UnixSocketListensTest, PathLongerThanAnAddressHoldsIsNotTried) {
    EXPECT_FALSE(UnixSocketListens("/tmp/" + std::string(200, 'x')));
}

} // namespace
} // namespace framework::qt
