#include "shell/startup.h"

#include "calculator/window1.h"
#include "framework/desktop/application.h"
#include "framework/runtime/create.h"
#include "shell/app.h"
#include "shell/main_menu_bar.h"
#include "shell/version.h"

namespace lomvera {

namespace runtime = framework::runtime;

// The program's own entries, after the framework's: App, Window1, the menu bar's slot, MainMenuBar.
const std::array<runtime::Initialiser, 4> kClassInitialisers = {
    [] { App::StaticClass(); },
    [] { Window1::StaticClass(); },
    &InitialiseMainMenuBarSlot,
    [] { MainMenuBar::StaticClass(); },
};

void _Main() {
    try {
        if (auto pending = runtime::TakePendingException())
            std::rethrow_exception(pending);
        runtime::InstallExceptionHelper(&framework::ExceptionHelper);
        runtime::SetRuntimeVersion(kBuiltForRuntimeVersion);
        _EarlyStartup();
        framework::InitialiseFramework(&_LateStartup);
        runtime::RunEventLoop();
    } catch (...) {
        // The hand-off; what the handler itself raises goes on to main as the pending exception.
        try {
            runtime::HandleUnhandledException(std::current_exception());
        } catch (...) {
            runtime::KeepPendingException(std::current_exception());
        }
    }
}

void _EarlyStartup() {
    framework::SetHiDPISupport(true);
    framework::EnableDarkModeSupport();
    framework::RegisterBuiltInClasses();
    framework::SetUpPlugins();
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

// The program opens no documents, so it has no file types to register.
void _InitFileTypes() { }

void _NewAppInstance() {
    auto app = framework::CreateObject<App>();
    app->Constructor();
    app->SetVersionData(kVersion.major, kVersion.minor, kVersion.bug, kVersion.nonRelease,
        kVersion.stage, kVersion.longVersion, kVersion.shortVersion, kVersion.packageInfo);
    // The first request in the process: this builds the bar and its menus.
    app->SetMenuBar(::MainMenuBar());
    framework::RegisterApplication(app);
}

// No menu item has a handler of the program's own.
void _ApplicationAddMenuHandlers() { }

void _LateStartup() {
    _MakeDefaultView();
}

void _MakeDefaultView() {
    // The framework keeps the window; the program holds no reference to it.
    (void)::Window1();
}

} // namespace lomvera
