/*
 * Checks how framework exceptions are raised, described and caught. Raise makes an exception
 * object and RaiseObject takes an existing one; both throw a C++ Raised that holds it. Describe
 * turns such an object into text. ExceptionHelper runs a function through a plain pointer and
 * returns a raised RuntimeException or subclass as a value, while other objects pass on to the
 * caller.
 */
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "raise_capture.h"
#include "test_classes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using framework::ExceptionHelper;
using framework::IllegalCastException;
using framework::New;
using framework::NilObjectException;
using framework::Object;
using framework::Raise;
using framework::Raised;
using framework::RaiseObject;
using framework::Ref;
using framework::RuntimeException;
using framework::ThreadAccessException;

TEST(RaiseTest, RaiseThrowsRaisedHoldingANewExceptionObject) {
    try {
        Raise<NilObjectException>("no window");
        // Reached only if Raise comes back instead of throwing.
        ADD_FAILURE() << "Raise returned";
    } catch (const Raised& raised) {
        auto* exception = dynamic_cast<NilObjectException*>(raised.Thrown().get());
        ASSERT_NE(exception, nullptr);
        EXPECT_EQ(exception->Message(), "no window");
        EXPECT_EQ(std::string(raised.what()), "NilObjectException: no window");
    }
}

TEST(RaiseTest, RaiseObjectThrowsThatVeryObjectAndKeepsItAlive) {
    Object* raw = nullptr;
    try {
        Ref<Object> plain = New<Object>();
        // Taken before the move, which leaves plain empty; the raw pointer serves only to compare
        // identity later.
        raw = plain.get();
        RaiseObject(std::move(plain));
    } catch (const Raised& raised) {
        EXPECT_EQ(raised.Thrown().get(), raw);
        // The local reference was moved from and is gone after unwinding, so the single count is
        // the one Raised holds. Without it the object would already be destroyed.
        EXPECT_EQ(raised.Thrown()->RefCount(), 1);
    }
    EXPECT_NE(raw, nullptr);
}

TEST(DescribeTest, RuntimeExceptionsShowClassAndMessageOtherObjectsTheirClass) {
    const struct {
        const char* name;
        Ref<Object> raised;
        const char* description;
    } rows[] = {
        { "RuntimeException", New<RuntimeException>("bad height"), "RuntimeException: bad height" },
        { "Subclass", New<IllegalCastException>("Shape is not a Door"),
            "IllegalCastException: Shape is not a Door" },
        { "ThreadAccess", New<ThreadAccessException>("off thread"),
            "ThreadAccessException: off thread" },
        { "PlainObject", New<Object>(), "Object" },
        { "RegisteredClass", New<framework_test::Shape>(), "Tests.Shape" },
    };
    // Only runtime exceptions have a message to add after the class name. Other objects give just
    // the name, in its full registered form such as Tests.Shape.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(framework::Describe(*row.raised), row.description);
    }
}

TEST(DescribeTest, DescribeCurrentExceptionDescribesWhatWasRaised) {
    try {
        Raise<RuntimeException>("caught");
    } catch (...) {
        // Takes no argument and reads the exception being handled, so it has to be called inside a
        // catch block.
        EXPECT_EQ(framework::DescribeCurrentException(), "RuntimeException: caught");
    }
}

// Carries a callable through ExceptionHelper's untyped argument, as a lambda with captures cannot
// become a plain function pointer.
struct HelperCall {
    std::function<void()> body;
    bool ran = false;
};

// The argument must point to a HelperCall that outlives the call; it is borrowed, not owned.
void RunHelperCall(void* argument) {
    auto* call = static_cast<HelperCall*>(argument);
    // Set before the body runs, since a body that raises never gets back here.
    call->ran = true;
    call->body();
}

TEST(ExceptionHelperTest, ReturnsNothingWhenTheFunctionRaisesNothing) {
    HelperCall call { [] {} };
    Ref<Object> returned = ExceptionHelper(&RunHelperCall, &call);
    EXPECT_TRUE(call.ran);
    EXPECT_FALSE(returned);
}

TEST(ExceptionHelperTest, ReturnsARaisedRuntimeExceptionWithoutLeavingItPending) {
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* className;
    } rows[] = {
        { "RuntimeException", [] { Raise<RuntimeException>("r"); }, "RuntimeException" },
        { "NilObjectException", [] { Raise<NilObjectException>("n"); }, "NilObjectException" },
        { "IllegalCastException", [] { Raise<IllegalCastException>("i"); },
            "IllegalCastException" },
        { "RaisedAsObject", [] { RaiseObject(New<ThreadAccessException>("t")); },
            "ThreadAccessException" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HelperCall call { row.raise };
        Ref<Object> returned;
        // The assignment is inside the macro, so returned is declared outside it for the checks
        // that follow.
        EXPECT_NO_THROW(returned = ExceptionHelper(&RunHelperCall, &call));
        ASSERT_TRUE(returned);
        EXPECT_EQ(returned->GetClass().Name(), row.className);
        // Handing the exception back as a value must also finish it, or later code would still see
        // it as pending.
        EXPECT_FALSE(framework::runtime::HasPendingException());
    }
}

TEST(ExceptionHelperTest, LetsAnObjectOfAnotherClassGoOnToItsCaller) {
    Ref<Object> plain = New<Object>();
    // The body passes a copy of the reference, so plain keeps its object for the identity check
    // below.
    HelperCall call { [&] { RaiseObject(plain); } };
    Ref<Object> returned;
    // Without this flag the test could not tell a raise that got through from one that was
    // swallowed.
    bool propagated = false;
    try {
        returned = ExceptionHelper(&RunHelperCall, &call);
    } catch (const Raised& raised) {
        propagated = true;
        EXPECT_EQ(raised.Thrown().get(), plain.get());
    }
    EXPECT_TRUE(call.ran);
    EXPECT_TRUE(propagated);
    // The throw came before the assignment, so returned keeps its initial empty value.
    EXPECT_FALSE(returned);
}

} // namespace
