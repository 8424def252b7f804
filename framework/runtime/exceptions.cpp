/*
 * Gives the runtime exceptions their class records and carries raised objects through C++ throws.
 * RaiseObject wraps the object in a Raised, which fixes its text at once. ExceptionHelper takes
 * runtime exceptions back out of the throw, while DescribeCurrentException turns whatever is being
 * handled into text for a report.
 */
#include "framework/runtime/exceptions.h"

#include "framework/runtime/class_builder.h"

namespace framework {

namespace {
template <typename E, typename Base> const Class& ExceptionClass() {
    return ClassBuilder<E>::Obtain(Base::StaticClass(), [](ClassBuilder<E>& builder) {
        builder.template Property<std::string>("Message", &E::Message, &E::SetMessage);
    });
}
} // namespace

const Class& RuntimeException::StaticClass() {
    return ExceptionClass<RuntimeException, Object>();
}
const Class& NilObjectException::StaticClass() {
    return ExceptionClass<NilObjectException, RuntimeException>();
}
const Class& IllegalCastException::StaticClass() {
    return ExceptionClass<IllegalCastException, RuntimeException>();
}
const Class& ThreadAccessException::StaticClass() {
    return ExceptionClass<ThreadAccessException, RuntimeException>();
}

// m_object is declared before m_description, so the text is built from the reference already moved
// in; what() can then return it without allocating.
Raised::Raised(Ref<framework::Object> object)
    : m_object(std::move(object))
    , m_description(m_object ? Describe(*m_object) : std::string("nothing")) { }

void RaiseObject(Ref<Object> object) {
    if (!object)
        object = New<NilObjectException>("raised nothing");
    throw Raised(std::move(object));
}

void RaiseNilObjectAccess() {
    Raise<NilObjectException>("call on a missing object");
}

std::string Describe(const Object& raised) {
    std::string text = raised.GetClass().Name();
    if (auto* exception = dynamic_cast<const RuntimeException*>(&raised);
        exception && !exception->Message().empty())
        text += ": " + exception->Message();
    return text;
}

std::string DescribeCurrentException() {
    try {
        // A bare throw needs an exception being handled: call this only inside a catch block, or
        // the process terminates.
        throw;
    } catch (const Raised& raised) {
        return raised.what();
    } catch (const std::exception& error) {
        return std::string("C++ exception: ") + error.what();
    } catch (...) {
        return "unknown C++ exception";
    }
}

Ref<Object> ExceptionHelper(void (*function)(void*), void* argument) {
    try {
        function(argument);
    } catch (const Raised& raised) {
        // Only a RuntimeException becomes a return value; another raised object is thrown on
        // unchanged, and a plain C++ exception never enters this catch.
        if (dynamic_cast<RuntimeException*>(raised.Thrown().get()))
            return raised.Thrown();
        throw;
    }
    return nullptr;
}

} // namespace framework
