#include "tests/gui/program_run.h"

#include <gtest/gtest.h>

// The program needs the process's own arguments and environment, as shell/main.cpp passes them;
// Google Test takes its flags out first so that Qt never sees them.
int main(int argc, char* argv[], char* envp[]) {
    ::testing::InitGoogleTest(&argc, argv);
    lomvera::gui::KeepProcessArguments(argc, argv, envp);
    return RUN_ALL_TESTS();
}
