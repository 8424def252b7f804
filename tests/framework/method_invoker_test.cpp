/*
 * Checks calls made by method name through a class's method table. One test compares the signature
 * text recorded for each registered method. The others go through Invoke, which finds an entry in
 * a chosen class and runs its invoker on a receiver with a list of Values. Together they cover the
 * conversion of arguments and results, the difference between a C++ override and a replaced table
 * entry, and the exception class raised for a bad call.
 */
#include "framework/desktop/canvas.h"
#include "framework/desktop/text_field.h"
#include "framework/runtime/class_builder.h"
#include "raise_capture.h"
#include "test_classes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using framework::Class;
using framework::New;
using framework::Object;
using framework::Ref;
using framework::Value;
using framework_test::Circle;
using framework_test::RaisedClassName;
using framework_test::Shape;

// One method per shape of signature; only the recorded signatures matter.
class Signatures : public Object {
    FRAMEWORK_CLASS("Tests.Signatures")
public:
    bool Check(std::string) { return true; }
    Ref<framework::TextField> Field() { return nullptr; }
    void Clicked(Ref<framework::Canvas>, std::int64_t, std::int64_t) { }
    void Nothing() { }
    // A const method, so registration has to accept pointers to const member functions too.
    double Scale(double factor) const { return factor; }
    // Takes its text by const reference where Check takes it by value; both read as "String" in
    // the signature.
    void Named(const std::string&) { }
    Ref<Object> Any(bool) { return nullptr; }
};

const Class& Signatures::StaticClass() {
    using Builder = framework::ClassBuilder<Signatures>;
    // Object's class is passed as the base, and the lambda fills in the table. The strings given
    // here are the names FindMethod is asked for, so they must match the rows of the test below.
    return Builder::Obtain(Object::StaticClass(), [](Builder& builder) {
        builder.Method("Check", &Signatures::Check)
            .Method("Field", &Signatures::Field)
            .Method("Clicked", &Signatures::Clicked)
            .Method("Nothing", &Signatures::Nothing)
            .Method("Scale", &Signatures::Scale)
            .Method("Named", &Signatures::Named)
            .Method("Any", &Signatures::Any);
    });
}

// A method without a result has no arrow at all, so Named reads "(String)" and Nothing reads "()".
// A Ref reads as the class it refers to: Ref<Canvas> becomes "Canvas".
TEST(MethodSignatureTest, SignaturesReadAsParameterTypesThenResult) {
    const struct {
        const char* method;
        const char* signature;
    } rows[] = {
        { "Check", "(String) -> Boolean" },
        { "Field", "() -> TextField" },
        { "Clicked", "(Canvas, Int64, Int64)" },
        { "Nothing", "()" },
        { "Scale", "(Double) -> Double" },
        { "Named", "(String)" },
        { "Any", "(Boolean) -> Object" },
    };
    const Class& cls = Signatures::StaticClass();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        // Stops the test on a missing entry, because the next line reads through the pointer.
        ASSERT_NE(cls.FindMethod(row.method), nullptr);
        EXPECT_EQ(cls.FindMethod(row.method)->signature, row.signature);
    }
}

// The lookup uses cls and not the receiver's own class, so a test can call a base's entry on a
// subclass object. A name without an entry throws std::logic_error, which RaisedClassName does not
// catch; a misspelt method in a row therefore fails the test instead of passing as an expected
// raise.
Value Invoke(const Class& cls, const std::string& method, Object* receiver,
    const std::vector<Value>& arguments) {
    const framework::MethodEntry* entry = cls.FindMethod(method);
    if (!entry)
        throw std::logic_error("no entry " + method);
    return entry->invoker(receiver, arguments);
}

TEST(MethodInvokerTest, PassesArgumentsAndReturnsTheResult) {
    Ref<Shape> shape = New<Shape>();
    Ref<Shape> other = New<Shape>();
    const struct {
        const char* name;
        const char* method;
        std::vector<Value> arguments;
        Value expected;
    } rows[] = {
        { "AddsTwoIntegers", "Add", { std::int64_t { 2 }, std::int64_t { -5 } },
            std::int64_t { -3 } },
        { "AcceptsTheWordYes", "Accepts", { std::string("yes") }, true },
        { "RefusesAnyOtherWord", "Accepts", { std::string("no") }, false },
        { "RecognisesItself", "SameAs", { Ref<Object>(shape) }, true },
        { "TellsAnotherShapeApart", "SameAs", { Ref<Object>(other) }, false },
        { "TakesNothingAsANullObject", "SameAs", { std::monostate {} }, false },
        { "ReturnsText", "Name", {}, std::string("shape") },
    };
    // All rows share one receiver, so SameAs is true only for shape itself. An empty Value in the
    // object's place arrives as null and gives false; it is not refused as a bad argument.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            Invoke(Shape::StaticClass(), row.method, shape.get(), row.arguments), row.expected);
    }
}

TEST(MethodInvokerTest, CallsVirtuallySoASubclassOverrideRuns) {
    Ref<Circle> circle = New<Circle>();
    // The base's entry, called on a subclass object, reaches the C++ override.
    EXPECT_EQ(Invoke(Shape::StaticClass(), "Name", circle.get(), {}), Value(std::string("circle")));
    EXPECT_EQ(
        Invoke(Circle::StaticClass(), "Name", circle.get(), {}), Value(std::string("circle")));
    // A replaced entry calls the replacement; the base's entry still calls the base's function.
    const std::vector<Value> round { std::string("round") };
    // The receiver is the same circle in both calls, so the entry alone decides: Circle's accepts
    // "round", Shape's does not. A replaced entry thus differs from the override of Name above,
    // which runs through either class's entry.
    EXPECT_EQ(Invoke(Circle::StaticClass(), "Accepts", circle.get(), round), Value(true));
    EXPECT_EQ(Invoke(Shape::StaticClass(), "Accepts", circle.get(), round), Value(false));
    EXPECT_EQ(Invoke(Circle::StaticClass(), "Radius", circle.get(), {}), Value(2.5));
}

// The kind of failure decides the class raised. A null receiver gives NilObjectException, a wrong
// number or kind of arguments RuntimeException, and an object of the wrong class
// IllegalCastException. Numbers are not converted: 2.0 is refused for an integer although it is
// whole.
TEST(MethodInvokerTest, RaisesForANullReceiverOrBadArguments) {
    Ref<Shape> shape = New<Shape>();
    // A bare Object is the right kind of value for SameAs but not the right class, which separates
    // the cast failure from the row that passes a boolean.
    Ref<Object> plain = New<Object>();
    const struct {
        const char* name;
        const char* method;
        Object* receiver;
        std::vector<Value> arguments;
        const char* raised;
    } rows[] = {
        { "NullReceiver", "Add", nullptr, { std::int64_t { 1 }, std::int64_t { 2 } },
            "NilObjectException" },
        { "TooFewArguments", "Add", shape.get(), { std::int64_t { 1 } }, "RuntimeException" },
        { "TooManyArguments", "Name", shape.get(), { std::int64_t { 1 } }, "RuntimeException" },
        { "TextForAnInteger", "Add", shape.get(), { std::string("1"), std::int64_t { 2 } },
            "RuntimeException" },
        { "DoubleForAnInteger", "Add", shape.get(), { std::int64_t { 1 }, 2.0 },
            "RuntimeException" },
        { "IntegerForText", "Accepts", shape.get(), { std::int64_t { 1 } }, "RuntimeException" },
        { "BooleanForAnObject", "SameAs", shape.get(), { true }, "RuntimeException" },
        { "ObjectOfAnotherKind", "SameAs", shape.get(), { plain }, "IllegalCastException" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // RaisedClassName gives "" when nothing is raised, so a bad call that goes through fails
        // the comparison.
        EXPECT_EQ(RaisedClassName([&] {
            Invoke(Shape::StaticClass(), row.method, row.receiver, row.arguments);
        }),
            row.raised);
    }
}

} // namespace
