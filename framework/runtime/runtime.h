#pragma once

#include "framework/runtime/exceptions.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>

namespace framework {
class EventLoop;
}

// The process-wide services of the runtime: start-up, the initialiser list and finalisers, the
// exit status, the main-thread rule, the event loop, and where unhandled exceptions end.
namespace framework::runtime {

// Keeps the process's argument count, arguments and environment exactly as the entry got them,
// and makes the calling thread the main thread.
void Initialise(int argumentCount, char** arguments, char** environment);
int& ArgumentCount();
char** Arguments();
char** Environment();

using Initialiser = void (*)();
// The framework's own class initialisers first, then the program's, in the given order. One that
// raises ends the list and leaves its exception pending for the start-up.
void RunInitialisers(std::span<const Initialiser> programInitialisers);

// Finalisers run last registered, first run; each runs once.
void AtFinalisation(std::function<void()> finaliser);
void RunFinalisers();

// The status the entry point returns: the quit code, clamped to 32 bits, or 1 after an unhandled
// exception.
std::int32_t Exit();

void InstallExceptionHelper(ExceptionHelperFunction helper);
ExceptionHelperFunction InstalledExceptionHelper();

// The runtime version the program was built for; this runtime is version kVersion.
constexpr double kVersion = 1.0;
void SetRuntimeVersion(double version);
double RuntimeVersion();

bool IsMainThread();
// Raises ThreadAccessException off the main thread; every user-interface operation starts here.
void RequireMainThread();

void SetEventLoop(EventLoop* loop);
// Runs the loop until the application ends. An exception left pending by an event is raised
// again once the loop has returned.
void RunEventLoop();
// Asks the running loop to end; the process then exits with code.
void Quit(std::int64_t code);
std::int64_t QuitCode();

// The one place where a call from the event loop into the program ends: what escapes is kept as
// the pending exception and the loop is asked to end.
void Dispatch(const std::function<void()>& call);
bool HasPendingException();
// Keeps exception as the pending one, unless one is pending already.
void KeepPendingException(std::exception_ptr exception);
std::exception_ptr TakePendingException();

// Reports the exception on standard error with its class and message and makes the exit status
// a failure.
void HandleUnhandledException(const std::exception_ptr& exception);

// Whether the class that the program knows as className (the last dotted part of its registered
// name: "Window1" for "Window1.Window1"), object's own class or one of its bases, implements
// eventName. userImplemented asks about the program's implementations; the framework has none of
// its own, so without it the answer is false. Raises when no class of object has that name.
bool IsUserEventImplemented(const Object& object, const std::string& className,
    const std::string& eventName, bool userImplemented);
// Calls the implementation of event that object's class registered; false when there is none.
bool RaiseEvent(Object& object, const std::string& event);

} // namespace framework::runtime
