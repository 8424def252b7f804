#pragma once

#include "framework/desktop/menu_item.h"

namespace lomvera {

// The one menu bar: File (Quit), Edit (the editing commands) and an empty Help menu. Its
// constructor builds the whole tree, one top menu per building method.
class MainMenuBar : public framework::MenuBar {
    FRAMEWORK_CLASS("MainMenuBar.MainMenuBar")
public:
    MainMenuBar() = default;
    void Constructor() override;
    virtual void Untitled0();
    virtual void Untitled1();
    virtual void Untitled2();
};

// The start-up initialiser of the implicit-instance slot: the slot starts empty.
void InitialiseMainMenuBarSlot();

} // namespace lomvera

// The shared bar, created with its menus on the first request and the same object ever after.
// A request whose construction fails leaves nothing behind; the next one starts over.
framework::Ref<lomvera::MainMenuBar> MainMenuBar();
