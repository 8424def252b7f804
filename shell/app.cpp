/*
 * Registers the application class on top of the desktop Application and passes the question of
 * whether "App" implements an event on to the runtime; the constructor is a registered method with
 * an empty body.
 */
#include "shell/app.h"

#include "framework/runtime/class_builder.h"
#include "framework/runtime/runtime.h"

namespace lomvera {

const framework::Class& App::StaticClass() {
    using Builder = framework::ClassBuilder<App>;
    return Builder::Obtain(framework::Application::StaticClass(), [](Builder& builder) {
        builder.Method("Constructor", &App::Constructor)
            .UnplacedMethod("IsEventImplemented", &App::IsEventImplemented)
            .Interface("SystemNotifications");
    });
}

void App::Constructor() { }

bool App::IsEventImplemented(const std::string& event) {
    return framework::runtime::IsUserEventImplemented(*this, "App", event, true);
}

} // namespace lomvera
