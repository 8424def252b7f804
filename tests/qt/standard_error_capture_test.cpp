// What a library writes to descriptor 2 during a probe is kept from the user's standard error.
#include "framework/qt/standard_error_capture.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace framework::qt {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

void WriteToDescriptor2(std::string_view text) {
    ASSERT_EQ(write(STDERR_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

TEST(StandardErrorCaptureTest, KeepsWhatIsWrittenFromStandardError) {
    CaptureStderr();
    std::string captured;
    {
        StandardErrorCapture capture;
        // As libxcb writes a server's reason: straight to the descriptor.
        WriteToDescriptor2("Invalid MIT-MAGIC-COOKIE-1 key");
        captured = capture.Take();
    }
    WriteToDescriptor2("after\n");
    EXPECT_EQ(captured, "Invalid MIT-MAGIC-COOKIE-1 key");
    EXPECT_EQ(GetCapturedStderr(), "after\n") << "standard error was not given back whole";
}

TEST(StandardErrorCaptureTest, GivesStandardErrorBackWhenItGoesUntaken) {
    CaptureStderr();
    {
        StandardErrorCapture capture;
        WriteToDescriptor2("kept");
    }
    WriteToDescriptor2("after\n");
    EXPECT_EQ(GetCapturedStderr(), "after\n");
}

TEST(StandardErrorCaptureTest, WriterThatFillsThePipeIsNotHeldUp) {
    StandardErrorCapture capture;
    const std::string block(4096, 'x');
    // Far more than a pipe holds: a blocking pipe would hang here for good.
    for (int i = 0; i < 256; ++i)
        (void)!write(STDERR_FILENO, block.data(), block.size());
    const std::string captured = capture.Take();
    EXPECT_FALSE(captured.empty());
    EXPECT_EQ(captured, std::string(captured.size(), 'x'));
}

} // namespace
} // namespace framework::qt
