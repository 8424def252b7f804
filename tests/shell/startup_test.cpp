/*
 * Runs the program's whole _Main on the headless platform and checks the order of its steps and
 * where a failure leads. In the good run, an allocation hook snapshots the process state at each
 * allocation, and a task posted beforehand closes the window from within the event loop. The other
 * runs fail at successive points: an exception pending before _Main, a class initialiser, the menu
 * bar's construction, and an event. Each of those must be reported on standard error and turn the
 * exit code to 1. Tasks and hooks have to be in place before _Main, which returns after the loop
 * has ended.
 */
#include "framework/runtime/class.h"
#include "shell/main_menu_bar.h"
#include "support/headless_program.h"

#include <string>
#include <vector>

namespace lomvera {
namespace {

using namespace framework;
using testing::HeadlessProgram;

// What the process looked like when an object of a given class was allocated.
struct Allocation {
    std::string className;
    bool helperInstalled;
    // Whether CurrentApplication() gave an object at that moment, which is later than the
    // application object's own allocation.
    bool applicationRegistered;
    bool frameworkInitialised;
    bool pluginsSetUp;
};

class StartupTest : public HeadlessProgram {
protected:
    // Records from this call on, so what StartRuntime allocated earlier is not in the list. The
    // state is read inside the hook because by the end of the run it would no longer show the
    // order of the steps.
    void RecordAllocations() {
        ClassRegistry::SetAllocationHookForTesting([this](const Class& cls) {
            m_allocations.push_back({ cls.Name(), runtime::InstalledExceptionHelper() != nullptr,
                static_cast<bool>(CurrentApplication()), IsFrameworkInitialised(),
                PluginsSetUp() });
        });
    }
    void TearDown() override {
        // The hook refers to this fixture or to a test's locals, so it must not outlive them or
        // see allocations made by the finalisers.
        ClassRegistry::SetAllocationHookForTesting(nullptr);
        HeadlessProgram::TearDown();
    }

    // The result points into the vector and would dangle after another recorded allocation, so
    // callers look up once the run is over. Null when no object of that class was allocated.
    const Allocation* FirstOf(const std::string& className) const {
        for (const auto& allocation : m_allocations) {
            if (allocation.className == className)
                return &allocation;
        }
        return nullptr;
    }

    std::vector<Allocation> m_allocations;
};

TEST_F(StartupTest, RunsItsStepsInOrderAndEndsWithTheQuitCode) {
    StartRuntime();
    RecordAllocations();
    bool loopRan = false;
    // Queued before _Main because _Main does not return until its loop is done.
    Platform().Loop().Post([&] {
        loopRan = true;
        // The window is there, held by the framework alone.
        Ref<Window> window = ImplicitInstance("Window1.Window1");
        // A failed ASSERT here leaves the lambda, not the test; loopRan is set first so the two
        // failures can be told apart.
        ASSERT_TRUE(window);
        EXPECT_EQ(window->RefCount(), 2);
        window->Close();
    });

    _Main();
    // Called ahead of the checks so that the exit code is read after finalisation. TearDown calls
    // it once more.
    runtime::RunFinalisers();

    EXPECT_TRUE(loopRan);
    EXPECT_EQ(runtime::Exit(), 0);
    EXPECT_EQ(runtime::RuntimeVersion(), kBuiltForRuntimeVersion);
    EXPECT_TRUE(Platform().Settings().hiDpiSupport);
    EXPECT_TRUE(Platform().Settings().darkModeSupport);

    const Allocation* app = FirstOf("App");
    const Allocation* bar = FirstOf("MainMenuBar.MainMenuBar");
    const Allocation* window = FirstOf("Window1.Window1");
    ASSERT_TRUE(app && bar && window);
    // All three pointers lead into one vector filled in allocation order, so a lower address means
    // an earlier allocation.
    EXPECT_LT(app, bar);
    EXPECT_LT(bar, window);
    // The application object is made after the helper and the plug-in set-up, and the menu bar
    // while the object is still unregistered.
    EXPECT_TRUE(app->helperInstalled);
    EXPECT_TRUE(app->pluginsSetUp);
    EXPECT_FALSE(bar->applicationRegistered);
    EXPECT_FALSE(bar->frameworkInitialised);
    // The window comes from the late start-up: after registration and initialisation.
    EXPECT_TRUE(window->applicationRegistered);
    EXPECT_TRUE(window->frameworkInitialised);
    // Just one window: the request inside the loop found the existing one and made no second.
    EXPECT_EQ(std::count_if(m_allocations.begin(), m_allocations.end(),
                  [](const Allocation& a) { return a.className == "Window1.Window1"; }),
        1);
}

TEST_F(StartupTest, ProcessArgumentsReachTheRuntimeUnchanged) {
    char first[] = "lomvera";
    char extra[] = "--unexpected";
    char* arguments[] = { first, extra, nullptr };
    char variable[] = "LOMVERA_ANYTHING=1";
    char* environment[] = { variable, nullptr };
    // Initialised by hand, since StartRuntime passes arguments of its own. The count of 2 leaves
    // out the closing null pointer.
    runtime::Initialise(2, arguments, environment);
    runtime::RunInitialisers(kClassInitialisers);
    Platform().Loop().Post([] { ::Window1()->Close(); });

    _Main();
    runtime::RunFinalisers();

    EXPECT_EQ(runtime::ArgumentCount(), 2);
    // Compares the pointers themselves, so the runtime must hand back the same array and not a
    // copy with equal text.
    EXPECT_EQ(runtime::Arguments(), arguments);
    EXPECT_EQ(runtime::Environment(), environment);
    EXPECT_EQ(runtime::Exit(), 0);
}

TEST_F(StartupTest, AFailingMenuBarEndsTheStartUpAtTheHandOff) {
    StartRuntime();
    int menuItems = 0;
    ClassRegistry::SetAllocationHookForTesting([&](const Class& cls) {
        // A whole bar takes eleven objects of this class, so raising at the fourth interrupts it
        // partway.
        if (cls.Name() == "MenuItem" && ++menuItems == 4)
            Raise<RuntimeException>("no memory for a menu item");
    });
    bool loopRan = false;
    Platform().Loop().Post([&] { loopRan = true; });
    bool finaliserRan = false;
    runtime::AtFinalisation([&] { finaliserRan = true; });

    ::testing::internal::CaptureStderr();
    _Main();
    const std::string report = ::testing::internal::GetCapturedStderr();
    runtime::RunFinalisers();

    EXPECT_NE(report.find("Unhandled exception: RuntimeException: no memory for a menu item"),
        std::string::npos)
        << report;
    // The bar is built while the application object is still unregistered, so a failure there
    // leaves no current application and stops the run before the framework's initialisation, the
    // platform and the loop.
    EXPECT_FALSE(CurrentApplication());
    EXPECT_FALSE(IsFrameworkInitialised());
    EXPECT_FALSE(Platform().IsInitialised());
    EXPECT_TRUE(Platform().ShownWindows().empty());
    EXPECT_FALSE(loopRan);
    // Finalisers still run after a failed start-up.
    EXPECT_TRUE(finaliserRan);
    EXPECT_EQ(runtime::Exit(), 1);
}

TEST_F(StartupTest, AnExceptionEscapingAnEventReachesTheHandOffAndFailsTheExit) {
    StartRuntime();
    bool laterTaskRan = false;
    // Both tasks are queued before the loop starts. The second stays unrun, which shows that the
    // exception leaves the loop instead of being dropped after the task that raised it.
    Platform().Loop().Post([] { Raise<NilObjectException>("gone"); });
    Platform().Loop().Post([&] { laterTaskRan = true; });

    ::testing::internal::CaptureStderr();
    _Main();
    const std::string report = ::testing::internal::GetCapturedStderr();
    runtime::RunFinalisers();

    EXPECT_NE(report.find("Unhandled exception: NilObjectException: gone"), std::string::npos)
        << report;
    EXPECT_FALSE(laterTaskRan);
    EXPECT_EQ(runtime::Exit(), 1);
}

// main runs the initialiser list before _Main: a class initialiser that raises ends the list and
// the start-up goes straight to the hand-off, with the finalisers and a failed exit to follow.
TEST_F(StartupTest, AFailingInitialiserReachesTheHandOff) {
    // Static so that the lambda below can count in it without a capture.
    static int laterInitialisersRun = 0;
    const runtime::Initialiser initialisers[] = {
        [] { Raise<RuntimeException>("no class table"); },
        [] { ++laterInitialisersRun; },
    };
    static char name[] = "lomvera";
    static char* arguments[] = { name, nullptr };
    runtime::Initialise(1, arguments, nullptr);
    // Returns normally although the first initialiser raises: the exception is kept for _Main to
    // find, and the second initialiser is passed over.
    runtime::RunInitialisers(initialisers);
    bool finaliserRan = false;
    runtime::AtFinalisation([&] { finaliserRan = true; });

    ::testing::internal::CaptureStderr();
    _Main();
    const std::string report = ::testing::internal::GetCapturedStderr();
    runtime::RunFinalisers();

    EXPECT_NE(
        report.find("Unhandled exception: RuntimeException: no class table"), std::string::npos)
        << report;
    EXPECT_EQ(laterInitialisersRun, 0);
    // Still null, so _Main did not get as far as installing the helper, a step that comes before
    // the application object is made.
    EXPECT_EQ(runtime::InstalledExceptionHelper(), nullptr);
    EXPECT_FALSE(CurrentApplication());
    EXPECT_TRUE(finaliserRan);
    EXPECT_EQ(runtime::Exit(), 1);
}

TEST_F(StartupTest, AnExceptionAlreadyPendingSkipsEveryStep) {
    StartRuntime();
    // Puts the runtime in the state a failed initialiser leaves, but after a complete initialiser
    // list, so that what is skipped is down to the pending exception alone.
    runtime::KeepPendingException(
        std::make_exception_ptr(Raised(New<RuntimeException>("earlier"))));

    ::testing::internal::CaptureStderr();
    _Main();
    const std::string report = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(report.find("RuntimeException: earlier"), std::string::npos) << report;
    EXPECT_EQ(runtime::InstalledExceptionHelper(), nullptr);
    EXPECT_FALSE(CurrentApplication());
    // Read before the finalisers, which TearDown runs here: the failed exit code is already set
    // when _Main returns.
    EXPECT_EQ(runtime::Exit(), 1);
}

} // namespace
} // namespace lomvera
