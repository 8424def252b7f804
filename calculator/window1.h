#pragma once

#include "framework/desktop/canvas.h"
#include "framework/desktop/combo_box.h"
#include "framework/desktop/label.h"
#include "framework/desktop/push_button.h"
#include "framework/desktop/text_field.h"
#include "framework/desktop/window.h"

#include <cstdint>
#include <string>

namespace lomvera {

using framework::Ref;

// The calculator window. It adds operations only: all the state it shows lives in the framework's
// window, controls and menu items. Every operation is virtual, in the order of its method table.
class Window1 : public framework::Window {
    FRAMEWORK_CLASS("Window1.Window1")
public:
    Window1() = default;

    // Construction (window1_content.cpp).
    virtual void Layout();
    virtual void CreateControls();
    virtual void _CreateControls0();

    // The controls by name (window1_controls.cpp).
    virtual Ref<framework::TextField> altura();
    virtual Ref<framework::TextField> peso();
    virtual Ref<framework::Label> Label1();
    virtual Ref<framework::Label> Label2();
    virtual Ref<framework::Label> Label3();
    virtual Ref<framework::Label> Label4();
    virtual Ref<framework::ComboBox> ComboBox1();
    virtual Ref<framework::Label> Label5();
    virtual Ref<framework::Label> Label6();
    virtual Ref<framework::Label> pesoideal();
    virtual Ref<framework::Label> Label8();
    virtual Ref<framework::Label> imc();
    virtual Ref<framework::Canvas> Canvas1();
    virtual Ref<framework::PushButton> Button1();

    // The control handlers (window1_handlers.cpp).
    virtual void altura_TextChanged(Ref<framework::TextField> field);
    virtual void peso_TextChanged(Ref<framework::TextField> field);
    virtual void ComboBox1_TextChanged(Ref<framework::ComboBox> comboBox);
    virtual void Canvas1_DoubleClick(Ref<framework::Canvas> canvas, std::int64_t x, std::int64_t y);
    virtual void Button1_Pressed(Ref<framework::PushButton> button);

    // The menu items by name (window1_menu_items.cpp).
    virtual Ref<framework::MenuItem> HelpMenu();
    virtual Ref<framework::MenuItem> EditMenu();
    virtual Ref<framework::MenuItem> EditSelectAll();
    virtual Ref<framework::MenuItem> EditSeparator2();
    virtual Ref<framework::MenuItem> EditClear();
    virtual Ref<framework::MenuItem> EditPaste();
    virtual Ref<framework::MenuItem> EditCopy();
    virtual Ref<framework::MenuItem> EditCut();
    virtual Ref<framework::MenuItem> EditSeparator1();
    virtual Ref<framework::MenuItem> EditUndo();
    virtual Ref<framework::MenuItem> FileMenu();
    virtual Ref<framework::QuitMenuItem> FileQuit();

    // Opening, closing and the computation (calcula.cpp, window1_handlers.cpp).
    virtual void Event_Opening();
    virtual void Event_Closing();
    virtual void calcula();

    // Asks the framework whether "Window1" implements event.
    bool IsEventImplemented(const std::string& event);
};

} // namespace lomvera

// The calculator window: the open one, or a new one constructed when there is none. Keeps nothing.
framework::Ref<lomvera::Window1> Window1();
