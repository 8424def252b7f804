/*
 * Hands out the runtime class records of the test classes. Each StaticClass gives ClassBuilder its
 * base's record and a callback that fills in the entries, so asking for a derived record asks for
 * the base's first.
 */
#include "test_classes.h"

#include "framework/runtime/class_builder.h"

namespace framework_test {

using framework::ClassBuilder;

const framework::Class& Shape::StaticClass() {
    return ClassBuilder<Shape>::Obtain(Object::StaticClass(), [](ClassBuilder<Shape>& builder) {
        builder.Method("Name", &Shape::Name)
            .Method("Accepts", &Shape::Accepts)
            .Method("Add", &Shape::Add, { { "Hidden", "" } })
            .Method("SameAs", &Shape::SameAs)
            .UnplacedMethod("Reset", &Shape::Reset)
            .Attribute("DefaultEvent", "Open")
            .Interface("Drawable");
    });
}

const framework::Class& Circle::StaticClass() {
    return ClassBuilder<Circle>::Obtain(Shape::StaticClass(), [](ClassBuilder<Circle>& builder) {
        // Shape's Accepts entry now leads to AcceptsRound: "round" passes through the record,
        // while a direct C++ call to Accepts still takes only "yes".
        builder.ReplaceMethod("Accepts", &Circle::AcceptsRound)
            .Method("Radius", &Circle::Radius)
            .Attribute("Kind", "Round")
            .Interface("Drawable")
            .Interface("Rollable");
    });
}

const framework::Class& Late::StaticClass() {
    // The count goes up inside the callback, so it counts builds and not calls of StaticClass.
    return ClassBuilder<Late>::Obtain(
        Object::StaticClass(), [](ClassBuilder<Late>&) { ++buildCount; });
}

const framework::Class& Abstract::StaticClass() {
    return ClassBuilder<Abstract>::Obtain(Object::StaticClass(), [](ClassBuilder<Abstract>&) {});
}

const framework::Class& Door::StaticClass() {
    return ClassBuilder<Door>::Obtain(Object::StaticClass(),
        [](ClassBuilder<Door>& builder) { builder.Event("Open", &Door::Open); });
}

const framework::Class& SlidingDoor::StaticClass() {
    // Open is not virtual, so this entry is what leads from the event name "Open" to Slide.
    return ClassBuilder<SlidingDoor>::Obtain(Door::StaticClass(),
        [](ClassBuilder<SlidingDoor>& builder) { builder.Event("Open", &SlidingDoor::Slide); });
}

const framework::Class& PlainDoor::StaticClass() {
    return ClassBuilder<PlainDoor>::Obtain(Door::StaticClass(), [](ClassBuilder<PlainDoor>&) {});
}

} // namespace framework_test
