#pragma once

#include "framework/desktop/application.h"

#include <string>

namespace lomvera {

// The application object: a desktop application with no behaviour of its own. Exactly one is
// created at start-up; the framework keeps it once registered.
class App : public framework::Application {
    FRAMEWORK_CLASS("App")
public:
    App() = default;
    virtual void Constructor();
    // Asks the framework whether "App" implements event; it implements none.
    bool IsEventImplemented(const std::string& event);
};

} // namespace lomvera
