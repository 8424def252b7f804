/*
 * Holds the desktop layer's process-wide state and passes start-up, links and pictures on to the
 * platform. The feature switches are stored first, then InitialiseFramework hands them to the
 * platform, connects its event loop to the runtime and runs the late start-up callback. The
 * application object is kept in the same state until a finaliser releases it.
 */
#include "framework/desktop/application.h"

#include "framework/desktop/canvas.h"
#include "framework/desktop/color.h"
#include "framework/desktop/combo_box.h"
#include "framework/desktop/label.h"
#include "framework/desktop/platform.h"
#include "framework/desktop/push_button.h"
#include "framework/desktop/text_field.h"
#include "framework/desktop/window.h"
#include "framework/runtime/class_builder.h"
#include "framework/runtime/runtime.h"

namespace framework {

namespace {

struct DesktopState {
    PlatformSettings settings;
    bool pluginsSetUp = false;
    bool initialised = false;
    Ref<Application> application;
};

// A local static is constructed on first use, so the state is ready even for a caller that runs
// during static initialisation.
DesktopState& State() {
    static DesktopState state;
    return state;
}

} // namespace

const Class& Application::StaticClass() {
    return ClassBuilder<Application>::Obtain(
        Object::StaticClass(), [](ClassBuilder<Application>& builder) {
            builder.Method("SetVersionData", &Application::SetVersionData)
                .Method("SetMenuBar", &Application::SetMenuBar)
                .Method("ReceiveSystemNotification", &Application::ReceiveSystemNotification)
                .Interface("SystemNotifications");
        });
}

void Application::SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
    std::int64_t nonRelease, std::int64_t stage, std::string longVersion, std::string shortVersion,
    std::string packageInfo) {
    runtime::RequireMainThread();
    m_version = { major, minor, bug, nonRelease, stage, std::move(longVersion),
        std::move(shortVersion), std::move(packageInfo) };
}

void Application::SetMenuBar(Ref<MenuBar> menuBar) {
    runtime::RequireMainThread();
    m_menuBar = std::move(menuBar);
}

// The realisation follows the system's appearance by itself; nothing is cached here to update.
void Application::ReceiveSystemNotification(std::string) { }

// This stores the choice and nothing more. The platform gets the settings in InitialiseFramework,
// so the switch has to be set before that call.
void SetHiDPISupport(bool enabled) {
    State().settings.hiDpiSupport = enabled;
}
void EnableDarkModeSupport() {
    State().settings.darkModeSupport = true;
}

// The returned descriptions are dropped: the calls are made for the registration they cause. A
// derived class asks for its base's StaticClass itself, as Canvas does for Control.
void RegisterBuiltInClasses() {
    UIElement::StaticClass();
    ColorGroup::StaticClass();
    Picture::StaticClass();
    MenuItem::StaticClass();
    QuitMenuItem::StaticClass();
    MenuBar::StaticClass();
    Application::StaticClass();
    Window::StaticClass();
    Control::StaticClass();
    TextField::StaticClass();
    Label::StaticClass();
    ComboBox::StaticClass();
    Canvas::StaticClass();
    PushButton::StaticClass();
}

void SetUpPlugins() {
    State().pluginsSetUp = true;
}
bool PluginsSetUp() {
    return State().pluginsSetUp;
}

void RegisterApplication(Ref<Application> application) {
    runtime::RequireMainThread();
    if (!application)
        Raise<NilObjectException>("registering nothing as the application");
    // The finaliser is added when the slot is empty, so replacing a registered application does
    // not add a second one. It reads the slot when it runs and so releases whichever application
    // is there by then.
    if (!State().application)
        runtime::AtFinalisation([] { State().application.reset(); });
    State().application = std::move(application);
}

Ref<Application> CurrentApplication() {
    return State().application;
}

void InitialiseFramework(void (*lateStartup)()) {
    runtime::RequireMainThread();
    Platform& platform = CurrentPlatform();
    platform.Initialise(State().settings);
    runtime::SetEventLoop(&platform.Loop());
    // Set before the callback, so late start-up code already sees the framework as initialised,
    // with the event loop in place. A null callback is skipped.
    State().initialised = true;
    if (lateStartup)
        lateStartup();
}

bool IsFrameworkInitialised() {
    return State().initialised;
}

Platform& CurrentPlatform() {
    return DefaultPlatform();
}

void OpenUrl(const std::string& url) {
    CurrentPlatform().OpenUrl(url);
}

Ref<Picture> LoadPictureResource(const std::string& name) {
    return CurrentPlatform().LoadPicture(name);
}

} // namespace framework
