// Started where no screen can be reached, the program ends by itself and tells the user why and
// what to do, in one line and with an ordinary failure status, not a toolkit's abort.
#include "tests/executable/child_process.h"
#include "tests/executable/environment.h"
#include "tests/executable/program_path.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace lomvera::executable {
namespace {

using ::testing::HasSubstr;

constexpr std::chrono::milliseconds kEndTimeout(20000);

// A display number on which no server of this machine listens; each run checks that first.
constexpr const char* kSilentDisplay = ":187";
constexpr const char* kSilentDisplaySocket = "/tmp/.X11-unix/X187";

struct NoDisplayRow {
    const char* name;
    // Nothing: DISPLAY is not set at all.
    const char* display;
};

void PrintTo(const NoDisplayRow& row, std::ostream* out) {
    *out << row.name;
}

const NoDisplayRow kNoDisplayRows[] = {
    { "NothingSet", nullptr },
    { "DisplayThatDoesNotAnswer", kSilentDisplay },
};

std::string Lowercase(std::string text) {
    std::ranges::transform(
        text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsOneLine(const std::string& text) {
    return std::ranges::count(text, '\n') == 1 && text.ends_with('\n');
}

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayRow> { };

TEST_P(NoDisplayTest, EndsWithOneLineNamingTheCauseAndTheWayOut) {
    // Neither X11 nor Wayland is announced, and Qt is left to choose its platform as for a user.
    Environment environment = Environment::WithoutDisplay();
    if (const char* display = GetParam().display) {
        ASSERT_FALSE(std::filesystem::exists(kSilentDisplaySocket))
            << "an X server listens on " << display << "; this test needs a number nobody uses";
        environment.With("DISPLAY", display);
    }

    ChildProcess program(kProgramPath, {}, environment);
    const ProcessEnd end = program.WaitForExit(kEndTimeout);

    ASSERT_TRUE(end.EndedByItself()) << "the program " << program.Report();
    const std::optional<int> status = end.ExitStatus();
    EXPECT_TRUE(status && *status > 0 && *status < 128)
        << "expected an exit status from 1 to 127; the program " << program.Report();
    const std::string& errors = program.StandardErrorText();
    EXPECT_TRUE(IsOneLine(errors)) << "expected exactly one line on standard error, got:\n"
                                   << errors;
    EXPECT_THAT(Lowercase(errors), HasSubstr("display")) << "the cause is not named";
    EXPECT_THAT(errors, HasSubstr("xvfb-run -a")) << "the way out is not named";
}

INSTANTIATE_TEST_SUITE_P(Environments, NoDisplayTest, ::testing::ValuesIn(kNoDisplayRows),
    [](const ::testing::TestParamInfo<NoDisplayRow>& info) { return info.param.name; });

} // namespace
} // namespace lomvera::executable
