/*
 * Checks that KindCast returns the same object when its class is the target or a subclass of it,
 * gives an empty reference for an empty one, and raises IllegalCastException for other objects.
 * The tests compare pointers and reference counts, so a cast that copied the object or leaked a
 * reference would fail. The failing casts sit in a table of callables that RaisedClassName runs
 * one by one.
 */
#include "framework/runtime/cast.h"
#include "raise_capture.h"
#include "test_classes.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using framework::KindCast;
using framework::New;
using framework::Object;
using framework::Ref;
using framework_test::Circle;
using framework_test::Door;
using framework_test::RaisedClassName;
using framework_test::Shape;

TEST(KindCastTest, NothingStaysNothing) {
    EXPECT_FALSE(KindCast<Shape>(Ref<Object>()));
    EXPECT_FALSE(KindCast<Object>(nullptr));
}

TEST(KindCastTest, AnObjectOfTheKindOrASubclassPassesThrough) {
    Ref<Object> shape = New<Shape>();
    Ref<Object> circle = New<Circle>();
    {
        Ref<Shape> asShape = KindCast<Shape>(shape);
        Ref<Shape> circleAsShape = KindCast<Shape>(circle);
        Ref<Circle> asCircle = KindCast<Circle>(circle);
        EXPECT_EQ(asShape.get(), shape.get());
        EXPECT_EQ(circleAsShape.get(), circle.get());
        EXPECT_EQ(asCircle.get(), circle.get());
        // The cast result is a reference of its own.
        EXPECT_EQ(circle->RefCount(), 3);
    }
    // The block's end released circleAsShape and asCircle, so only circle itself still counts.
    EXPECT_EQ(circle->RefCount(), 1);
}

TEST(KindCastTest, AnObjectOfAnotherKindRaisesIllegalCast) {
    Ref<Object> shape = New<Shape>();
    Ref<Object> door = New<Door>();
    Ref<Object> plain = New<Object>();
    const struct {
        const char* name;
        std::function<void()> cast;
    } rows[] = {
        { "BaseToSubclass", [&] { (void)KindCast<Circle>(shape); } },
        { "UnrelatedClass", [&] { (void)KindCast<Shape>(door); } },
        { "PlainObject", [&] { (void)KindCast<Door>(plain); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RaisedClassName(row.cast), "IllegalCastException");
    }
    // The failed cast to Circle must leave no reference behind.
    EXPECT_EQ(shape->RefCount(), 1);
}

} // namespace
