#pragma once

#include "framework/desktop/picture.h"

#include <string>

namespace framework {

class EventLoop;
class Window;

struct PlatformSettings {
    bool hiDpiSupport = false;
    bool darkModeSupport = false;
};

// What a realisation supplies to the desktop layer. The model calls it; it never calls the
// program directly, only the model's entry points (TextField::UserEditedText and the like).
class Platform {
public:
    virtual ~Platform() = default;

    // Framework initialisation: the realisation starts up (Qt creates its QApplication here).
    virtual void Initialise(const PlatformSettings& settings) = 0;
    virtual EventLoop& Loop() = 0;
    // The window has been constructed and is visible: give it a view.
    virtual void ShowWindow(Window& window) = 0;
    // The window has closed: its view goes.
    virtual void CloseWindow(Window& window) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // The picture resource of the program named name, or nothing.
    virtual Ref<Picture> LoadPicture(const std::string& name) = 0;
};

// The realisation linked into this binary: Qt's in the program, the headless one in tests.
Platform& DefaultPlatform();
Platform& CurrentPlatform();

} // namespace framework
