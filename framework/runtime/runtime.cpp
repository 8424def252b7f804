/*
 * Holds the process-wide state behind the runtime's services and steers a failure from where it
 * happens to the exit status. Initialise belongs before the rest, since it fixes the main thread.
 * An exception caught in RunInitialisers or Dispatch is parked as the pending one, and
 * RunEventLoop raises it again. HandleUnhandledException reports an exception and marks the run as
 * failed, which Exit turns into status 1.
 */
#include "framework/runtime/runtime.h"

#include "framework/runtime/class.h"
#include "framework/runtime/event_loop.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

namespace framework::runtime {

namespace {

struct State {
    int argumentCount = 0;
    char** arguments = nullptr;
    char** environment = nullptr;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::function<void()>> finalisers;
    ExceptionHelperFunction exceptionHelper = nullptr;
    double runtimeVersion = 0;
    EventLoop* loop = nullptr;
    std::int64_t quitCode = 0;
    bool failed = false;
    std::exception_ptr pending;
};

// Made on first use, so it is ready even for calls during static initialisation. Until Initialise
// runs, the main thread is whichever thread got here first.
State& TheState() {
    static State state;
    return state;
}

void RegisterRuntimeClasses() {
    Object::StaticClass();
    RuntimeException::StaticClass();
    NilObjectException::StaticClass();
    IllegalCastException::StaticClass();
    ThreadAccessException::StaticClass();
}

} // namespace

void Initialise(int argumentCount, char** arguments, char** environment) {
    auto& state = TheState();
    state.argumentCount = argumentCount;
    state.arguments = arguments;
    state.environment = environment;
    state.mainThread = std::this_thread::get_id();
}

int& ArgumentCount() {
    return TheState().argumentCount;
}
char** Arguments() {
    return TheState().arguments;
}
char** Environment() {
    return TheState().environment;
}

void RunInitialisers(std::span<const Initialiser> programInitialisers) {
    // A failing initialiser stops the list; its exception waits for the start-up's hand-off.
    try {
        // Inside the try as well, so a failure while building the framework's classes is kept
        // pending like one from the program.
        RegisterRuntimeClasses();
        for (Initialiser initialiser : programInitialisers)
            initialiser();
    } catch (...) {
        KeepPendingException(std::current_exception());
    }
}

void AtFinalisation(std::function<void()> finaliser) {
    TheState().finalisers.push_back(std::move(finaliser));
}

void RunFinalisers() {
    auto& finalisers = TheState().finalisers;
    while (!finalisers.empty()) {
        // Moved out and popped before it runs: a finaliser that throws is not run twice, and one
        // that registers another leaves the list intact, with the new one next in line.
        auto finaliser = std::move(finalisers.back());
        finalisers.pop_back();
        try {
            finaliser();
        } catch (...) {
            HandleUnhandledException(std::current_exception());
        }
    }
}

std::int32_t Exit() {
    auto& state = TheState();
    // A leftover exception is handled before failed is read, because handling it is what sets
    // failed.
    if (state.pending)
        HandleUnhandledException(TakePendingException());
    if (state.failed)
        return 1;
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
    // A quit code of 4294967296 becomes 2147483647 here; a bare cast would wrap it to 0.
    return static_cast<std::int32_t>(std::clamp(state.quitCode, kLow, kHigh));
}

void InstallExceptionHelper(ExceptionHelperFunction helper) {
    TheState().exceptionHelper = helper;
}
ExceptionHelperFunction InstalledExceptionHelper() {
    return TheState().exceptionHelper;
}

void SetRuntimeVersion(double version) {
    TheState().runtimeVersion = version;
}
double RuntimeVersion() {
    return TheState().runtimeVersion;
}

bool IsMainThread() {
    return std::this_thread::get_id() == TheState().mainThread;
}

void RequireMainThread() {
    if (!IsMainThread())
        Raise<ThreadAccessException>("user-interface operation outside the main thread");
}

void SetEventLoop(EventLoop* loop) {
    TheState().loop = loop;
}

void RunEventLoop() {
    auto& state = TheState();
    // An exception left by the initialisers keeps the loop from starting and is raised straight
    // away.
    if (!state.pending && state.loop)
        state.loop->Run();
    if (state.pending)
        std::rethrow_exception(TakePendingException());
}

void Quit(std::int64_t code) {
    auto& state = TheState();
    // Stored even when there is no loop to stop, so Exit can still return it.
    state.quitCode = code;
    if (state.loop)
        state.loop->RequestExit();
}

std::int64_t QuitCode() {
    return TheState().quitCode;
}

namespace {
void CallStdFunction(void* call) {
    (*static_cast<const std::function<void()>*>(call))();
}
} // namespace

void Dispatch(const std::function<void()>& call) {
    auto& state = TheState();
    try {
        // The installed helper hands a runtime exception back; anything else it lets through.
        if (auto helper = state.exceptionHelper) {
            // Throwing the returned exception again brings it to the catch below, so both branches
            // keep a failure pending in the same way.
            if (Ref<Object> raised
                = helper(&CallStdFunction, const_cast<std::function<void()>*>(&call)))
                throw Raised(std::move(raised));
        } else {
            call();
        }
    } catch (...) {
        KeepPendingException(std::current_exception());
        if (state.loop)
            state.loop->RequestExit();
    }
}

void KeepPendingException(std::exception_ptr exception) {
    auto& state = TheState();
    // The first exception wins; one that follows while another is still pending is dropped.
    if (!state.pending)
        state.pending = std::move(exception);
}

bool HasPendingException() {
    return static_cast<bool>(TheState().pending);
}

std::exception_ptr TakePendingException() {
    return std::exchange(TheState().pending, nullptr);
}

void HandleUnhandledException(const std::exception_ptr& exception) {
    auto& state = TheState();
    // Set before the null test, so even an empty pointer makes Exit return 1.
    state.failed = true;
    if (!exception)
        return;
    std::string description = "unknown";
    try {
        // DescribeCurrentException can only inspect an exception being handled, hence the rethrow
        // into a catch.
        std::rethrow_exception(exception);
    } catch (...) {
        description = DescribeCurrentException();
    }
    std::fprintf(stderr, "Unhandled exception: %s\n", description.c_str());
    std::fflush(stderr);
    if (state.loop)
        state.loop->RequestExit();
}

bool IsUserEventImplemented(const Object& object, const std::string& className,
    const std::string& eventName, bool userImplemented) {
    for (const Class* cls = &object.GetClass(); cls; cls = cls->Base()) {
        // The first class with a matching name decides; a base further up with the same short name
        // is not asked.
        if (cls->ShortName() != className)
            continue;
        // The framework has no implementations of its own, so only the program's can answer.
        return userImplemented && cls->FindEvent(eventName) != nullptr;
    }
    Raise<RuntimeException>(object.GetClass().Name() + " has no class " + className + " to ask");
}

bool RaiseEvent(Object& object, const std::string& event) {
    // Searches from the object's own class towards the root and calls one implementation, so a
    // subclass's hides its base's.
    for (const Class* cls = &object.GetClass(); cls; cls = cls->Base()) {
        if (auto* implementation = cls->FindEvent(event)) {
            implementation->implementation(object);
            return true;
        }
    }
    return false;
}

} // namespace framework::runtime
