// The program on an X server of its own, looked at and closed from outside as a window manager
// does. It reads no command line, so the toolkit's options change neither its window nor its end.
#include "tests/executable/child_process.h"
#include "tests/executable/environment.h"
#include "tests/executable/private_x_server.h"
#include "tests/executable/program_path.h"
#include "tests/executable/program_window.h"
#include "tests/executable/window_queries.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace lomvera::executable {
namespace {

using std::chrono::milliseconds;

// Generous, for the sanitizer build with every test starting a server at the same time.
constexpr milliseconds kWindowTimeout(30000);
constexpr milliseconds kEndTimeout(20000);

constexpr const char* kTitle = "Lomvera";
// The fixed content area; on X11 the menu bar sits inside the window, above it.
constexpr int kContentWidth = 506;
constexpr int kContentHeight = 276;

struct ToolkitArgumentsRow {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const ToolkitArgumentsRow& row, std::ostream* out) {
    *out << row.name;
}

const ToolkitArgumentsRow kToolkitArgumentsRows[] = {
    { "NoArguments", {} },
    { "WindowTitle", { "-qwindowtitle", "Other" } },
    { "WindowGeometry", { "-qwindowgeometry", "300x200+5+5" } },
    { "X11Title", { "-title", "Other" } },
    { "X11Geometry", { "-geometry", "300x200+5+5" } },
    { "Style", { "-style", "fusion" } },
    { "RightToLeft", { "-reverse" } },
    // Taken, this would leave the X server without any window to see.
    { "OffscreenPlatform", { "-platform", "offscreen" } },
    { "AllTogether",
        { "-qwindowtitle", "Other", "-qwindowgeometry", "300x200+5+5", "-style", "fusion",
            "-reverse" } },
};

// The program started on a private X server, with arguments of the test's choosing.
class ProgramOnPrivateServer : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& arguments, Environment environment) {
        m_server.emplace();
        // Watching starts before the program does, so its window cannot be mapped unseen.
        m_windows.emplace(m_server->Display());
        m_program.emplace(kProgramPath, arguments,
            environment.With("QT_QPA_PLATFORM", "xcb").With("DISPLAY", m_server->Display()));
    }
    void Start(const std::vector<std::string>& arguments) {
        Start(arguments, Environment::WithoutDisplay());
    }

    void TearDown() override {
        // The program before the server it shows on, so that it is never left without one.
        m_program.reset();
        m_windows.reset();
        m_server.reset();
    }

    void WaitForProgramWindow(XWindow& window) {
        const auto shown = executable::WaitForProgramWindow(*m_program, *m_windows, kWindowTimeout);
        ASSERT_TRUE(std::holds_alternative<XWindow>(shown)) << std::get<std::string>(shown);
        window = std::get<XWindow>(shown);
    }

    std::optional<PrivateXServer> m_server;
    std::optional<WindowQueries> m_windows;
    std::optional<ChildProcess> m_program;
};

class ProgramWindowTest : public ProgramOnPrivateServer,
                          public ::testing::WithParamInterface<ToolkitArgumentsRow> {
protected:
    void SetUp() override { Start(GetParam().arguments); }
};

TEST_P(ProgramWindowTest, ShowsItsOwnTitleAndSize) {
    XWindow window = 0;
    ASSERT_NO_FATAL_FAILURE(WaitForProgramWindow(window));

    EXPECT_EQ(m_windows->TitleOf(window).value_or("(no title)"), kTitle);
    const std::optional<WindowSize> size = m_windows->SizeOf(window);
    ASSERT_TRUE(size) << "the window's geometry could not be read";
    EXPECT_EQ(size->width, kContentWidth);
    EXPECT_GT(size->height, kContentHeight) << "no room for the menu bar above the content";
}

TEST_P(ProgramWindowTest, ClosingTheWindowEndsWithStatusZero) {
    XWindow window = 0;
    ASSERT_NO_FATAL_FAILURE(WaitForProgramWindow(window));
    ASSERT_TRUE(m_windows->TakesDeleteWindow(window))
        << "WM_PROTOCOLS lacks WM_DELETE_WINDOW, so a window manager could only kill the client";

    m_windows->SendDeleteWindow(window);
    const ProcessEnd end = m_program->WaitForExit(kEndTimeout);

    EXPECT_TRUE(end.EndedByItself() && end.ExitStatus() == 0)
        << "asked to close its window, the program " << m_program->Report();
}

// A logout, an X server restart or a dropped ssh -X connection takes the display away under the
// running program: Qt then ends the process, which must find nothing of the program's that would
// tear the toolkit down under its own running event loop.
class ServerGoneTest : public ProgramOnPrivateServer {
protected:
    void SetUp() override {
        // Qt ends the process with exit() from inside its event loop, leaving what its font
        // database holds to the operating system; in the sanitizer build the leak check would
        // count that as the program's.
        const char* asanOptions = std::getenv("ASAN_OPTIONS");
        Start({},
            Environment::WithoutDisplay().With(
                "ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0"));
    }
};

TEST_F(ServerGoneTest, TheProgramEndsByItselfWithAFailureStatus) {
    XWindow window = 0;
    ASSERT_NO_FATAL_FAILURE(WaitForProgramWindow(window));

    m_windows.reset();
    m_server->Stop();
    const ProcessEnd end = m_program->WaitForExit(kEndTimeout);

    ASSERT_TRUE(end.EndedByItself()) << "without its display, the program " << m_program->Report();
    const std::optional<int> status = end.ExitStatus();
    EXPECT_TRUE(status && *status > 0 && *status < 128)
        << "expected an exit status from 1 to 127; the program " << m_program->Report();
}

INSTANTIATE_TEST_SUITE_P(ToolkitArguments, ProgramWindowTest,
    ::testing::ValuesIn(kToolkitArgumentsRows),
    [](const ::testing::TestParamInfo<ToolkitArgumentsRow>& info) { return info.param.name; });

} // namespace
} // namespace lomvera::executable
