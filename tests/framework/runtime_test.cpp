/*
 * Checks how exceptions, quit codes and user events pass through the runtime. Dispatch catches
 * what a call raises, keeps the first as pending and asks the installed loop to exit; the
 * exception then comes out of RunEventLoop, or Exit reports it and returns 1. The loop, pending
 * exception, quit code and main thread belong to the runtime and outlast a single test, so the
 * fixture sets up and clears the state it touches. Further tests cover finalisers, thread checks
 * and the lookup of events along an object's classes.
 */
#include "framework/runtime/event_loop.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "raise_capture.h"
#include "test_classes.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace runtime = framework::runtime;
using framework::HeadlessEventLoop;
using framework::New;
using framework::Object;
using framework::Raise;
using framework::Raised;
using framework::RaiseObject;
using framework::Ref;
using framework::RuntimeException;
using framework_test::RaisedClassName;

// Holds whatever raise throws, of any type, so that it can be handed on after the catch block has
// ended. The result is null when nothing is thrown.
std::exception_ptr Capture(const std::function<void()>& raise) {
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// An exception_ptr can only be examined by rethrowing it, and it must not be null. An exception of
// another type gives a marker text, so the caller's comparison fails instead of the exception
// escaping.
std::string DescriptionOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Raised& raised) {
        return raised.what();
    } catch (...) {
        return "not a Raised";
    }
}

// A headless loop the runtime knows about, as the framework's start-up would install it.
class RuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        // Makes the thread running the test the main thread, which the thread tests below depend
        // on.
        runtime::Initialise(0, nullptr, nullptr);
        runtime::SetEventLoop(&loop);
    }
    // Drops an exception the test left pending, so the next test does not start with it, and takes
    // the loop out of the runtime before the fixture destroys it.
    void TearDown() override {
        (void)runtime::TakePendingException();
        runtime::SetEventLoop(nullptr);
    }

    // Whether the loop was asked to exit: a loop asked before Run() runs nothing.
    bool ExitWasRequested() {
        // This runs the loop, and with it any tasks still queued, so it belongs at the end of a
        // test.
        bool ran = false;
        loop.Post([&] { ran = true; });
        loop.Run();
        return !ran;
    }

    HeadlessEventLoop loop;
};

TEST_F(RuntimeTest, DispatchKeepsWhatEscapesAsPendingAndAsksTheLoopToExit) {
    Ref<Object> plain = New<Object>();
    const struct {
        const char* name;
        framework::ExceptionHelperFunction helper;
        std::function<void()> raise;
        std::string description;
    } rows[] = {
        { "RuntimeExceptionWithoutHelper", nullptr, [] { Raise<RuntimeException>("no helper"); },
            "RuntimeException: no helper" },
        { "RuntimeExceptionThroughTheHelper", &framework::ExceptionHelper,
            [] { Raise<RuntimeException>("helper returned it"); },
            "RuntimeException: helper returned it" },
        { "PlainObjectThroughTheHelper", &framework::ExceptionHelper, [&] { RaiseObject(plain); },
            "Object" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An exit request stays with the loop it was made to. With one loop for all rows, the
        // first row's request would keep laterTaskRan false in the others, whatever Dispatch did.
        HeadlessEventLoop rowLoop;
        runtime::SetEventLoop(&rowLoop);
        // The outcome is the same with no helper and with one that hands the exception back: it is
        // left pending.
        runtime::InstallExceptionHelper(row.helper);

        EXPECT_NO_THROW(runtime::Dispatch(row.raise));
        EXPECT_TRUE(runtime::HasPendingException());

        bool laterTaskRan = false;
        rowLoop.Post([&] { laterTaskRan = true; });
        rowLoop.Run();
        EXPECT_FALSE(laterTaskRan);

        std::exception_ptr pending = runtime::TakePendingException();
        // Has to stop the test on null, because DescriptionOf rethrows the pointer.
        ASSERT_TRUE(pending);
        EXPECT_EQ(DescriptionOf(pending), row.description);
        EXPECT_FALSE(runtime::HasPendingException());
        // Taking the exception empties the slot, so a second take gives null.
        EXPECT_FALSE(runtime::TakePendingException());
    }
    // Both settings would outlast this test. The last rowLoop is destroyed by now, so the
    // fixture's loop has to replace it before the runtime uses its loop again.
    runtime::InstallExceptionHelper(nullptr);
    runtime::SetEventLoop(&loop);
}

TEST_F(RuntimeTest, DispatchOfACallThatRaisesNothingLeavesNothingPending) {
    bool called = false;
    runtime::Dispatch([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(runtime::HasPendingException());
    EXPECT_FALSE(ExitWasRequested());
}

TEST_F(RuntimeTest, TheFirstPendingExceptionIsKept) {
    runtime::Dispatch([] { Raise<RuntimeException>("first"); });
    runtime::Dispatch([] { Raise<RuntimeException>("second"); });
    // The second exception is dropped, neither queued nor put in place of the first.
    EXPECT_EQ(DescriptionOf(runtime::TakePendingException()), "RuntimeException: first");
}

TEST_F(RuntimeTest, RunEventLoopRaisesThePendingExceptionAfterTheLoop) {
    std::vector<std::string> ran;
    loop.Post([&] { ran.push_back("before"); });
    // This task ends the loop: "before" has run, "after" never starts, and the exception waits
    // until the loop has stopped.
    loop.Post([] { Raise<RuntimeException>("from a task"); });
    loop.Post([&] { ran.push_back("after"); });
    try {
        runtime::RunEventLoop();
        // Without this, a normal return would skip the catch block and its check unnoticed.
        ADD_FAILURE() << "RunEventLoop returned normally";
    } catch (const Raised& raised) {
        EXPECT_EQ(std::string(raised.what()), "RuntimeException: from a task");
    }
    EXPECT_EQ(ran, (std::vector<std::string> { "before" }));
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_FALSE(runtime::HasPendingException());
}

TEST_F(RuntimeTest, RunEventLoopRunsEveryTaskWhenNothingRaises) {
    std::vector<int> ran;
    // Captures i by value; the tasks run after the for loop has ended, when a reference to i would
    // no longer be valid.
    for (int i = 0; i < 3; ++i)
        loop.Post([&ran, i] { ran.push_back(i); });
    EXPECT_NO_THROW(runtime::RunEventLoop());
    EXPECT_EQ(ran, (std::vector<int> { 0, 1, 2 }));
}

TEST_F(RuntimeTest, QuitFromATaskEndsTheLoopAndSetsTheExitStatus) {
    bool laterTaskRan = false;
    // The request comes while the loop is running, so the task making it finishes and the next one
    // is not started.
    loop.Post([] { runtime::Quit(3); });
    loop.Post([&] { laterTaskRan = true; });
    runtime::RunEventLoop();
    EXPECT_FALSE(laterTaskRan);
    EXPECT_EQ(runtime::QuitCode(), 3);
    EXPECT_EQ(runtime::Exit(), 3);
}

TEST_F(RuntimeTest, ExitClampsTheQuitCodeTo32Bits) {
    // Held in 64 bits so that kInt32Max + 1 is 2147483648 and not a signed overflow.
    constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char* name;
        std::int64_t code;
        std::int32_t status;
    } rows[] = {
        { "Seven", 7, 7 },
        { "Zero", 0, 0 },
        { "Negative", -3, -3 },
        { "Int32Max", kInt32Max, std::numeric_limits<std::int32_t>::max() },
        { "JustAboveInt32Max", kInt32Max + 1, std::numeric_limits<std::int32_t>::max() },
        { "Int64Max", std::numeric_limits<std::int64_t>::max(),
            std::numeric_limits<std::int32_t>::max() },
        { "Int32Min", kInt32Min, std::numeric_limits<std::int32_t>::min() },
        { "JustBelowInt32Min", kInt32Min - 1, std::numeric_limits<std::int32_t>::min() },
        { "Int64Min", std::numeric_limits<std::int64_t>::min(),
            std::numeric_limits<std::int32_t>::min() },
        // A plain truncation to 32 bits would make this 0.
        { "MultipleOf2To32", std::int64_t { 1 } << 32, std::numeric_limits<std::int32_t>::max() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        runtime::Quit(row.code);
        // The code is kept in full and only the exit status is narrowed: for 2147483648, QuitCode
        // still gives that number while Exit gives 2147483647.
        EXPECT_EQ(runtime::QuitCode(), row.code);
        EXPECT_EQ(runtime::Exit(), row.status);
    }
}

TEST_F(RuntimeTest, HandleUnhandledExceptionReportsOnStandardErrorAndFailsTheExit) {
    Ref<Object> shape = New<framework_test::Shape>();
    // The report names the class of what was raised and adds a message only for exceptions that
    // carry one. A registered class appears under its full name, "Tests.Shape".
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* report;
    } rows[] = {
        { "RuntimeException", [] { Raise<RuntimeException>("bad height"); },
            "Unhandled exception: RuntimeException: bad height\n" },
        { "NilObjectException", [] { Raise<framework::NilObjectException>("window gone"); },
            "Unhandled exception: NilObjectException: window gone\n" },
        { "PlainObject", [] { RaiseObject(New<Object>()); }, "Unhandled exception: Object\n" },
        { "RegisteredClass", [&] { RaiseObject(shape); }, "Unhandled exception: Tests.Shape\n" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Asks for status 0 first, so the 1 expected from Exit has to come from handling the
        // exception and not from a code set earlier.
        runtime::Quit(0);
        std::exception_ptr exception = Capture(row.raise);
        // GetCapturedStderr ends the capture as well as returning the text, so each row starts its
        // own.
        testing::internal::CaptureStderr();
        runtime::HandleUnhandledException(exception);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.report);
        EXPECT_EQ(runtime::Exit(), 1);
    }
}

TEST_F(RuntimeTest, ExitReportsAnExceptionLeftPending) {
    runtime::Quit(0);
    // No loop is run and nothing takes the exception, so Exit is the last place it can surface. It
    // must report it and return 1 in spite of the code 0.
    runtime::Dispatch([] { Raise<RuntimeException>("left pending"); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(runtime::Exit(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "Unhandled exception: RuntimeException: left pending\n");
    EXPECT_FALSE(runtime::HasPendingException());
}

// Registering 1, 2, 3 gives the order 3, 2, 1, so something set up later is torn down before what
// it may build on. The second run adds nothing, because finalisers that have run are not kept.
// They refer to the local ran, so they have to run before this test ends.
TEST(FinaliserTest, FinalisersRunLastRegisteredFirstAndEachOnce) {
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i)
        runtime::AtFinalisation([&ran, i] { ran.push_back(i); });
    runtime::RunFinalisers();
    EXPECT_EQ(ran, (std::vector<int> { 3, 2, 1 }));
    runtime::RunFinalisers();
    EXPECT_EQ(ran, (std::vector<int> { 3, 2, 1 }));
}

// The exception is caught on the worker itself, since one that leaves a thread's function ends the
// program. The join comes before raised is read, so the worker has finished writing it.
std::string RaisedOnAnotherThread(const std::function<void()>& action) {
    std::string raised;
    std::thread worker([&] { raised = RaisedClassName(action); });
    worker.join();
    return raised;
}

TEST_F(RuntimeTest, RequireMainThreadRaisesOnlyOffTheMainThread) {
    EXPECT_EQ(RaisedClassName(&runtime::RequireMainThread), "");
    EXPECT_EQ(RaisedOnAnotherThread(&runtime::RequireMainThread), "ThreadAccessException");
    // Starts as true, so the false checked below can only be the worker's answer.
    bool workerIsMain = true;
    std::thread([&] { workerIsMain = runtime::IsMainThread(); }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(runtime::IsMainThread());
}

TEST_F(RuntimeTest, InitialiseMakesTheCallingThreadTheMainThread) {
    // Neither "" nor a class name, so a worker that never reached the check could not pass.
    std::string raisedOnWorker = "not run";
    std::thread([&] {
        runtime::Initialise(0, nullptr, nullptr);
        raisedOnWorker = RaisedClassName(&runtime::RequireMainThread);
    }).join();
    EXPECT_EQ(raisedOnWorker, "");
    // There is one main thread at a time: once the worker has called Initialise, the thread
    // running the test is refused.
    EXPECT_EQ(RaisedClassName(&runtime::RequireMainThread), "ThreadAccessException");
    // Takes the role back, so later checks and tests find this thread to be the main one.
    runtime::Initialise(0, nullptr, nullptr);
    EXPECT_TRUE(runtime::IsMainThread());
}

// The name asked about is the one the program knows a class by: the last part of its registered
// name, which must be the object's own class or one of its bases.
TEST(UserEventTest, IsUserEventImplementedAnswersFromTheNamedClassesOwnEvents) {
    Ref<framework_test::Door> door = New<framework_test::Door>();
    Ref<framework_test::PlainDoor> plainDoor = New<framework_test::PlainDoor>();
    const struct {
        const char* name;
        const Object* object;
        const char* className;
        const char* event;
        bool userImplemented;
        bool implemented;
    } rows[] = {
        { "ShortName", door.get(), "Door", "Open", true, true },
        { "EventTheClassDoesNotRegister", door.get(), "Door", "Close", true, false },
        { "FrameworkBaseImplementsNothing", door.get(), "Object", "Open", true, false },
        { "BaseOfTheObjectsClassByName", plainDoor.get(), "Door", "Open", true, true },
        { "SubclassThatRegistersNothingItself", plainDoor.get(), "PlainDoor", "Open", true, false },
        { "NotAskingAboutTheProgramsImplementations", door.get(), "Door", "Open", false, false },
    };
    // The answer concerns the named class alone, not what it inherits. For the same plainDoor
    // object, "Door" gives true for Open, while "PlainDoor" gives false although it inherits the
    // event. With the last argument false, even Door's own Open gives false.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(runtime::IsUserEventImplemented(
                      *row.object, row.className, row.event, row.userImplemented),
            row.implemented);
    }
}

// An event the class lacks answers false, but a class name that does not fit the object raises.
// "Tests.Door" is refused although it is the full registered name, because only the last part,
// "Door", is compared.
TEST(UserEventTest, IsUserEventImplementedRaisesForANameNoClassOfTheObjectHas) {
    Ref<framework_test::Door> door = New<framework_test::Door>();
    const std::pair<const char*, const char*> rows[] = {
        { "FullRegisteredName", "Tests.Door" },
        { "ClassNotInTheObjectsChain", "Shape" },
        { "Empty", "" },
    };
    for (const auto& [name, className] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RaisedClassName([&] {
            (void)runtime::IsUserEventImplemented(*door, className, "Open", true);
        }),
            "RuntimeException");
    }
}

TEST(UserEventTest, RaiseEventCallsTheNearestRegisteredImplementationOnce) {
    Ref<framework_test::Door> door = New<framework_test::Door>();
    Ref<framework_test::SlidingDoor> slidingDoor = New<framework_test::SlidingDoor>();
    Ref<framework_test::PlainDoor> plainDoor = New<framework_test::PlainDoor>();
    const struct {
        const char* name;
        framework_test::Door* door;
        std::vector<std::string> log;
    } rows[] = {
        { "OwnImplementation", door.get(), { "Door.Open" } },
        { "SubclassImplementationWins", slidingDoor.get(), { "SlidingDoor.Open" } },
        { "InheritedImplementation", plainDoor.get(), { "Door.Open" } },
    };
    // Inheritance counts here, unlike in IsUserEventImplemented: plainDoor has no implementation
    // of its own and reaches Door's. The whole log is compared, so slidingDoor must show its own
    // entry alone, without Door's running as well. Each row has its own object and so starts with
    // its own log.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(runtime::RaiseEvent(*row.door, "Open"));
        EXPECT_EQ(row.door->log, row.log);
    }
}

TEST(UserEventTest, RaiseEventOfAnUnregisteredEventCallsNothing) {
    Ref<framework_test::Door> door = New<framework_test::Door>();
    // The result tells whether an implementation was found; an event without one is no error and
    // gives false.
    EXPECT_FALSE(runtime::RaiseEvent(*door, "Close"));
    EXPECT_TRUE(door->log.empty());
}

} // namespace
