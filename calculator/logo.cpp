/*
 * Loads the logo on first demand and shares that picture between calls, until the finaliser
 * registered by the first call lets it go.
 */
#include "calculator/logo.h"

#include "framework/desktop/application.h"
#include "framework/runtime/runtime.h"

namespace {
bool initialised = false;
framework::Ref<framework::Picture> pic;
} // namespace

framework::Ref<framework::Picture> logo_ovrik200() {
    if (!initialised) {
        initialised = true;
        pic.reset();
        framework::runtime::AtFinalisation([] { pic.reset(); });
    }
    if (!pic)
        pic = framework::LoadPictureResource("logo_ovrik200");
    return pic;
}
