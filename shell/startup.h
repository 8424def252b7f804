#pragma once

#include "framework/runtime/runtime.h"

#include <array>

// The start-up sequence, in order: main initialises the runtime and runs the class initialisers;
// _Main installs the exception helper, tells the runtime version, runs the early start-up (the
// two switches, the framework's classes and plug-ins, the application object with its version
// data and menu bar) and initialises the framework, whose late start-up callback opens the
// calculator window; then the event loop runs until the application ends. A failure in any step
// ends the sequence at the unhandled-exception hand-off, after which only the finalisers and the
// runtime exit follow.
namespace lomvera {

// Fixed when the program is built: the runtime version it was written against.
constexpr double kBuiltForRuntimeVersion = framework::runtime::kVersion;

extern const std::array<framework::runtime::Initialiser, 4> kClassInitialisers;

void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();

} // namespace lomvera
