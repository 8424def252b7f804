#pragma once

#include "calculator/window1.h"
#include "framework/desktop/application.h"
#include "framework/desktop/headless_platform.h"
#include "framework/runtime/runtime.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

namespace lomvera::testing {

// The program's start-up as main runs it, on the headless realisation, stopped before the event
// loop so that a test can drive the window through the models' entry points.
class HeadlessProgram : public ::testing::Test {
protected:
    static void StartRuntime() {
        static char name[] = "lomvera";
        static char* arguments[] = { name, nullptr };
        static char* environment[] = { nullptr };
        framework::runtime::Initialise(1, arguments, environment);
        framework::runtime::RunInitialisers(kClassInitialisers);
    }

    static framework::HeadlessPlatform& Platform() { return framework::TheHeadlessPlatform(); }

    // Early start-up and the framework's initialisation, whose late start-up opens the window.
    Ref<Window1> OpenWindow() {
        StartRuntime();
        _EarlyStartup();
        framework::InitialiseFramework(&_LateStartup);
        return ::Window1();
    }

    void TearDown() override { framework::runtime::RunFinalisers(); }
};

} // namespace lomvera::testing
