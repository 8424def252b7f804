#pragma once

#include "calculator/window1.h"

namespace lomvera::bench {

// The program's own start-up up to its event loop, on whichever realisation the binary links:
// the window it opens is returned so that a benchmark can drive it.
Ref<Window1> StartProgram(int argc, char** argv, char** envp);

// What the program's main does after its event loop.
void StopProgram();

} // namespace lomvera::bench
