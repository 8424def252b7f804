#include "calculator/bmi_bands.h"
#include "calculator/window1.h"
#include "framework/desktop/headless_platform.h"
#include "framework/runtime/event_loop.h"
#include "framework/runtime/object.h"
#include "framework/runtime/runtime.h"
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using framework::Object;
namespace runtime = framework::runtime;

struct Shown {
    std::string bmi;
    std::string ideal;
};

// The whole program, as main runs it, on the headless event loop: whatever the start-up, the
// computations and the close created must be gone once the finalisers have run.
TEST(Lifetime, WholeRunReleasesEveryObject) {
    ASSERT_EQ(Object::LiveCount(), 0) << "objects exist before the program starts";

    static char name[] = "lomvera";
    static char* arguments[] = { name, nullptr };
    static char* environment[] = { nullptr };
    runtime::Initialise(1, arguments, environment);
    runtime::RunInitialisers(lomvera::kClassInitialisers);

    framework::HeadlessPlatform& platform = framework::TheHeadlessPlatform();
    std::vector<Shown> shown;
    bool ranAfterClose = false;
    auto record = [&shown] {
        auto window = ::Window1();
        shown.push_back({ window->imc()->Text(), window->pesoideal()->Text() });
    };
    platform.Loop().Post([] { ASSERT_TRUE(::Window1()->altura()->UserEditedText("160")); });
    platform.Loop().Post([] { ASSERT_TRUE(::Window1()->peso()->UserEditedText("64")); });
    platform.Loop().Post(record);
    platform.Loop().Post([] { ::Window1()->ComboBox1()->UserSelectedRow(1); });
    platform.Loop().Post(record);
    platform.Loop().Post([] { ::Window1()->Close(); });
    // Closing the only window quits: nothing posted after it runs.
    platform.Loop().Post([&ranAfterClose] { ranAfterClose = true; });

    lomvera::_Main();
    const std::int64_t liveBeforeFinalisers = Object::LiveCount();
    runtime::RunFinalisers();

    EXPECT_EQ(runtime::Exit(), 0);
    EXPECT_FALSE(ranAfterClose);
    EXPECT_EQ(platform.ShownWindows().size(), 0u);
    EXPECT_EQ(platform.ClosedWindowCount(), 1u);
    ASSERT_EQ(shown.size(), 2u);
    // 64 kg at 160 cm: just below 25, shown rounded to 7 digits in the normal band.
    EXPECT_EQ(shown[0].bmi, std::string("25") + lomvera::kBandTexts[1]);
    EXPECT_EQ(shown[0].ideal, "54kg");
    EXPECT_EQ(shown[1].bmi, std::string("25") + lomvera::kBandTexts[1]);
    EXPECT_EQ(shown[1].ideal, "51kg");

    EXPECT_GT(liveBeforeFinalisers, 0) << "the program held nothing until its finalisers";
    EXPECT_EQ(Object::LiveCount(), 0)
        << liveBeforeFinalisers << " objects were live before the finalisers";
}

} // namespace
