#include "calculator/web_links.h"
#include "calculator/window1.h"
#include "framework/desktop/application.h"
#include "framework/runtime/runtime.h"

namespace lomvera {

using namespace framework;

// Any change of any input recomputes both results from all three current texts.
void Window1::altura_TextChanged(Ref<TextField>) {
    calcula();
}
void Window1::peso_TextChanged(Ref<TextField>) {
    calcula();
}
void Window1::ComboBox1_TextChanged(Ref<ComboBox>) {
    calcula();
}

// The whole logo is one link: where it was clicked does not matter.
void Window1::Canvas1_DoubleClick(Ref<Canvas>, std::int64_t, std::int64_t) {
    OpenUrl(kWebSiteAddress);
}

void Window1::Button1_Pressed(Ref<PushButton>) {
    OpenUrl(kShortLinkAddress);
}

// Closing the one window ends the program, without a question.
void Window1::Event_Closing() {
    runtime::Quit(0);
}

} // namespace lomvera
