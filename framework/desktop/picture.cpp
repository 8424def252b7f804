/*
 * Gives Picture its class entry below Object, with no properties or methods registered.
 */
#include "framework/desktop/picture.h"

#include "framework/runtime/class_builder.h"

namespace framework {

const Class& Picture::StaticClass() {
    return ClassBuilder<Picture>::Obtain(Object::StaticClass(), [](ClassBuilder<Picture>&) {});
}

} // namespace framework
