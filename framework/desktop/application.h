#pragma once

#include "framework/desktop/menu_item.h"

#include <cstdint>
#include <string>

// The desktop layer: the application object, windows, controls, menus, colours, pictures and
// property lists, all plain models. A realisation (platform.h) shows them and feeds user actions
// back through the models' entry points, which raise the program's events; the program never
// sees the realisation.
namespace framework {

struct VersionData {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t bug = 0;
    std::int64_t nonRelease = 0;
    std::int64_t stage = 0;
    std::string longVersion;
    std::string shortVersion;
    std::string packageInfo;
};

// The desktop application class. It receives the system's notifications (appearance and colour
// preferences) through the "SystemNotifications" interface and has no other behaviour.
class Application : public Object {
    FRAMEWORK_CLASS("DesktopApplication")
public:
    Application() = default;

    void SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
        std::int64_t nonRelease, std::int64_t stage, std::string longVersion,
        std::string shortVersion, std::string packageInfo);
    const VersionData& Version() const { return m_version; }

    Ref<MenuBar> GetMenuBar() const { return m_menuBar; }
    void SetMenuBar(Ref<MenuBar> menuBar);

    void ReceiveSystemNotification(std::string notification);

private:
    VersionData m_version;
    Ref<MenuBar> m_menuBar;
};

// The two feature switches; they take effect at InitialiseFramework.
void SetHiDPISupport(bool enabled);
void EnableDarkModeSupport();

// Registers the desktop layer's classes (the runtime's come with the initialiser list).
void RegisterBuiltInClasses();
// The framework's plug-in entry points and plug-in classes. This build carries no plug-ins, so
// it records that the set-up ran and resolves nothing.
void SetUpPlugins();
bool PluginsSetUp();

// The framework keeps the application object until the finalisers run.
void RegisterApplication(Ref<Application> application);
Ref<Application> CurrentApplication();

// Starts the realisation and then runs the late start-up callback on the main thread.
void InitialiseFramework(void (*lateStartup)());
bool IsFrameworkInitialised();

// Opens url in the default browser.
void OpenUrl(const std::string& url);
// The program's picture resource called name, or nothing when there is none.
Ref<class Picture> LoadPictureResource(const std::string& name);

} // namespace framework
