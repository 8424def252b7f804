// The program's side of the keystroke benchmark: the program's own start-up, then the keystrokes
// that the harness asks for into its height field.
#include "bench/keystroke/keystroke_side.h"
#include "bench/support/program_start.h"
#include "framework/desktop/platform.h"
#include "framework/runtime/event_loop.h"
#include "framework/runtime/runtime.h"

#include <cstdio>

int main(int argc, char** argv, char** envp) {
    using namespace lomvera::bench;
    const auto request = ParseKeystrokeRequest(argc, argv);
    if (!request) {
        PrintKeystrokeUsage(argv[0]);
        return 2;
    }
    lomvera::Ref<lomvera::Window1> window = StartProgram(argc, argv, envp);
    if (!window) {
        std::fprintf(stderr, "the program opened no calculator window\n");
        StopProgram();
        return 1;
    }
    const int status = RunKeystrokeRequest(*request, [] { framework::runtime::RunEventLoop(); });
    if (!request->take) {
        // Ends as the program does when its window is closed: from inside the running loop.
        framework::CurrentPlatform().Loop().Post([window] { window->Close(); });
        window.reset();
        framework::runtime::RunEventLoop();
    }
    window.reset();
    StopProgram();
    return status;
}
