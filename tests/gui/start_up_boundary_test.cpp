#include "framework/desktop/window.h"
#include "framework/runtime/runtime.h"
#include "tests/gui/program_run.h"

#include <QApplication>
#include <QStyle>
#include <cstdlib>
#include <filesystem>

namespace lomvera::gui {
namespace {

namespace runtime = framework::runtime;

struct NoDisplayRow {
    const char* name;
    const char* display; // nullptr: unset
};

const NoDisplayRow kNoDisplayRows[] = {
    { "NothingSet", nullptr },
    // A display number that no server on this machine listens on.
    { "DisplayThatDoesNotAnswer", ":187" },
};

void PrintTo(const NoDisplayRow& row, std::ostream* out) {
    *out << row.name;
}

class NoDisplayTest : public ProgramTestWithRows<NoDisplayRow> { };

// Without a display the start-up ends at the unhandled-exception hand-off, like any failed step:
// one line that says why and what to do, the finalisers, and a failure status.
TEST_P(NoDisplayTest, StartUpFailsCleanly) {
    const NoDisplayRow& row = GetParam();
    if (row.display) {
        ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X187")) << "display :187 exists here";
    }
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    if (row.display)
        setenv("DISPLAY", row.display, 1);
    else
        unsetenv("DISPLAY");
    bool finalised = false;
    runtime::AtFinalisation([&finalised] { finalised = true; });
    bool windowCreated = true;

    ::testing::internal::CaptureStderr();
    const int exitCode = RunProgram([] { ADD_FAILURE() << "the program ran without a display"; },
        Ending::ScriptEndsIt,
        [&] { windowCreated = framework::ImplicitInstance("Window1.Window1") != nullptr; });
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(1, exitCode);
    EXPECT_TRUE(finalised);
    EXPECT_FALSE(windowCreated);
    EXPECT_EQ(nullptr, QApplication::instance());
    EXPECT_EQ(1, std::count(errors.begin(), errors.end(), '\n')) << errors;
    EXPECT_NE(std::string::npos, errors.find("xvfb-run -a ")) << errors;
}

INSTANTIATE_TEST_SUITE_P(EachWay, NoDisplayTest, ::testing::ValuesIn(kNoDisplayRows),
    [](const ::testing::TestParamInfo<NoDisplayRow>& info) {
        return std::string(info.param.name);
    });

class ToolkitOptionsTest : public ProgramTest { };

// The program reads no command line: Qt's own options change nothing, and the runtime keeps the
// arguments exactly as the process got them.
TEST_F(ToolkitOptionsTest, ChangeNothingAndReachTheRuntimeUntouched) {
    static char name[] = "lomvera";
    static char options[][16] = { "-qwindowtitle", "Other", "-reverse", "-style", "windows" };
    static char* arguments[]
        = { name, options[0], options[1], options[2], options[3], options[4], nullptr };
    static char* environment[] = { nullptr };
    KeepProcessArguments(6, arguments, environment);

    int argumentCount = 0;
    const int exitCode = RunProgram(
        [] {
            EXPECT_EQ("Lomvera", TheWindow().windowTitle());
            EXPECT_EQ(Qt::LeftToRight, QApplication::layoutDirection());
            EXPECT_NE("windows", QApplication::style()->name());
            EXPECT_EQ(QStringList { "lomvera" }, QApplication::arguments());
        },
        Ending::QuitAfterScript, [&argumentCount] { argumentCount = runtime::ArgumentCount(); });

    EXPECT_EQ(0, exitCode);
    EXPECT_EQ(6, argumentCount);
    EXPECT_EQ(arguments, runtime::Arguments());
    const char* expected[]
        = { "lomvera", "-qwindowtitle", "Other", "-reverse", "-style", "windows", nullptr };
    for (int i = 0; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(expected[i], runtime::Arguments()[i]);
    }
}

} // namespace
} // namespace lomvera::gui
