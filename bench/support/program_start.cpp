/*
 * Brings the program up to the point where its event loop would begin, initialising the runtime
 * before the class initialisers, and runs the finalisers at the end.
 */
#include "bench/support/program_start.h"

#include "framework/desktop/application.h"
#include "framework/runtime/runtime.h"
#include "shell/startup.h"

namespace lomvera::bench {

Ref<Window1> StartProgram(int argc, char** argv, char** envp) {
    framework::runtime::Initialise(argc, argv, envp);
    framework::runtime::RunInitialisers(kClassInitialisers);
    _EarlyStartup();
    framework::InitialiseFramework(&_LateStartup);
    return ::Window1();
}

void StopProgram() {
    framework::runtime::RunFinalisers();
}

} // namespace lomvera::bench
