/*
 * Checks the application object from two sides: as the start-up registers it, with its version and
 * menu bar, and as the runtime's class table describes it next to its base. The first test goes
 * through early start-up, while the others need just the runtime started.
 */
#include "framework/runtime/class.h"
#include "framework/runtime/create.h"
#include "shell/app.h"
#include "shell/main_menu_bar.h"
#include "support/headless_program.h"

namespace lomvera {
namespace {

using namespace framework;

class AppTest : public testing::HeadlessProgram { };

TEST_F(AppTest, TheRegisteredApplicationHasItsVersionDataAndTheSharedBar) {
    StartRuntime();
    _EarlyStartup();

    // The temporary references end with this statement, leaving app as the test's single hold for
    // the count checked last.
    Ref<App> app = KindCast<App>(Ref<Object>(CurrentApplication()));
    ASSERT_TRUE(app);
    const VersionData& version = app->Version();
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 0);
    EXPECT_EQ(version.bug, 0);
    EXPECT_EQ(version.nonRelease, 1);
    EXPECT_EQ(version.stage, 0);
    EXPECT_FALSE(version.longVersion.empty());
    EXPECT_EQ(version.shortVersion, "1.0");
    EXPECT_EQ(version.packageInfo, "");
    EXPECT_EQ(app->GetMenuBar(), Ref<MenuBar>(::MainMenuBar()));
    // The framework and this test hold it; the start-up kept nothing of its own.
    EXPECT_EQ(app->RefCount(), 2);
}

TEST_F(AppTest, ImplementsNoEventOfItsBase) {
    StartRuntime();
    auto app = CreateObject<App>();
    for (const char* event : { "Opening", "UnhandledException", "Closing", "NoSuchEvent" }) {
        SCOPED_TRACE(event);
        EXPECT_FALSE(app->IsEventImplemented(event));
    }
}

TEST_F(AppTest, IsRegisteredAsTheDesktopApplicationPlusItsConstructor) {
    const Class& cls = App::StaticClass();
    const Class& base = Application::StaticClass();
    EXPECT_EQ(cls.Name(), "App");
    EXPECT_EQ(cls.Base(), &base);
    EXPECT_EQ(cls.Interfaces(), std::vector<std::string> { "SystemNotifications" });
    // The two additions are Constructor and IsEventImplemented; the base's entries come first, in
    // their own order.
    ASSERT_EQ(cls.Methods().size(), base.Methods().size() + 2);
    for (std::size_t i = 0; i < base.Methods().size(); ++i)
        EXPECT_EQ(cls.Methods()[i].name, base.Methods()[i].name);
    const MethodEntry* constructor = cls.FindMethod("Constructor");
    ASSERT_TRUE(constructor);
    // Places count from zero, so the base's table size is the first free one: this constructor
    // adds a place and overrides nothing.
    EXPECT_EQ(constructor->place, base.MethodTableSize());
    const MethodEntry* query = cls.FindMethod("IsEventImplemented");
    ASSERT_TRUE(query);
    // Without a place, the query lies outside the method table.
    EXPECT_FALSE(query->place);
    EXPECT_EQ(query->signature, "(String) -> Boolean");
}

} // namespace
} // namespace lomvera
