/*
 * Describes the window class to the framework by name, and finds or creates the window itself. The
 * table ties method and event names to member functions; the strings are not derived from the
 * members, so renaming a member calls for changing its string as well. The free function at the
 * end first asks for an instance by class name and otherwise creates one through StaticClass and
 * constructs it.
 */
#include "calculator/window1.h"
#include "framework/runtime/cast.h"
#include "framework/runtime/class_builder.h"
#include "framework/runtime/runtime.h"

namespace lomvera {

const framework::Class& Window1::StaticClass() {
    using Builder = framework::ClassBuilder<Window1>;
    return Builder::Obtain(framework::Window::StaticClass(), [](Builder& builder) {
        // The placed methods follow the order of the virtual declarations in the header, so a new
        // operation goes to the same position in both. IsEventImplemented is not virtual and is
        // entered as unplaced. An event's name can differ from its method's: "Opening" leads to
        // Event_Opening, which runs calcula.
        builder.Method("Layout", &Window1::Layout)
            .Method("CreateControls", &Window1::CreateControls)
            .Method("_CreateControls0", &Window1::_CreateControls0, { { "Hidden", "" } })
            .Method("altura", &Window1::altura)
            .Method("peso", &Window1::peso)
            .Method("Label1", &Window1::Label1)
            .Method("Label2", &Window1::Label2)
            .Method("Label3", &Window1::Label3)
            .Method("Label4", &Window1::Label4)
            .Method("ComboBox1", &Window1::ComboBox1)
            .Method("Label5", &Window1::Label5)
            .Method("Label6", &Window1::Label6)
            .Method("pesoideal", &Window1::pesoideal)
            .Method("Label8", &Window1::Label8)
            .Method("imc", &Window1::imc)
            .Method("Canvas1", &Window1::Canvas1)
            .Method("Button1", &Window1::Button1)
            .Method("altura_TextChanged", &Window1::altura_TextChanged)
            .Method("peso_TextChanged", &Window1::peso_TextChanged)
            .Method("ComboBox1_TextChanged", &Window1::ComboBox1_TextChanged)
            .Method("Canvas1_DoubleClick", &Window1::Canvas1_DoubleClick)
            .Method("Button1_Pressed", &Window1::Button1_Pressed)
            .Method("HelpMenu", &Window1::HelpMenu)
            .Method("EditMenu", &Window1::EditMenu)
            .Method("EditSelectAll", &Window1::EditSelectAll)
            .Method("EditSeparator2", &Window1::EditSeparator2)
            .Method("EditClear", &Window1::EditClear)
            .Method("EditPaste", &Window1::EditPaste)
            .Method("EditCopy", &Window1::EditCopy)
            .Method("EditCut", &Window1::EditCut)
            .Method("EditSeparator1", &Window1::EditSeparator1)
            .Method("EditUndo", &Window1::EditUndo)
            .Method("FileMenu", &Window1::FileMenu)
            .Method("FileQuit", &Window1::FileQuit)
            .Method("Event_Opening", &Window1::Event_Opening)
            .Method("Event_Closing", &Window1::Event_Closing)
            .Method("calcula", &Window1::calcula)
            .UnplacedMethod("IsEventImplemented", &Window1::IsEventImplemented)
            .Event("Layout", &Window1::Layout)
            .Event("CreateControls", &Window1::CreateControls)
            .Event("Opening", &Window1::Event_Opening)
            .Event("Closing", &Window1::Event_Closing)
            .Attribute("DefaultEvent", "Opening");
    });
}

bool Window1::IsEventImplemented(const std::string& event) {
    // The literal names this class whatever the object's own class is, so an instance of a
    // subclass still asks about "Window1".
    return framework::runtime::IsUserEventImplemented(*this, "Window1", event, true);
}

} // namespace lomvera

framework::Ref<lomvera::Window1> Window1() {
    framework::Ref<framework::Window> window = framework::ImplicitInstance("Window1.Window1");
    if (!window) {
        // A window whose construction raises is released here and never kept.
        auto created = framework::KindCast<framework::Window>(
            lomvera::Window1::StaticClass().CreateObject());
        // Creating the object does not run this step; it has to succeed before the window is
        // handed to the caller.
        created->Constructor();
        window = created;
    }
    // Both paths meet in a variable of the base type, hence the cast back to the calculator's own
    // class.
    return framework::KindCast<lomvera::Window1>(framework::Ref<framework::Object>(window));
}
