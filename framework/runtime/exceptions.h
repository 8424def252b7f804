#pragma once

#include "framework/runtime/ref.h"

#include <exception>
#include <string>

namespace framework {

// The root of the framework's own exceptions. Any Object can be raised; the exception helper
// and the unhandled-exception report treat RuntimeException and its subclasses specially.
class RuntimeException : public Object {
    FRAMEWORK_CLASS("RuntimeException")
public:
    RuntimeException() = default;
    explicit RuntimeException(std::string message)
        : m_message(std::move(message)) { }
    const std::string& Message() const { return m_message; }
    void SetMessage(std::string message) { m_message = std::move(message); }

private:
    std::string m_message;
};

class NilObjectException : public RuntimeException {
    FRAMEWORK_CLASS("NilObjectException")
public:
    using RuntimeException::RuntimeException;
};

class IllegalCastException : public RuntimeException {
    FRAMEWORK_CLASS("IllegalCastException")
public:
    using RuntimeException::RuntimeException;
};

class ThreadAccessException : public RuntimeException {
    FRAMEWORK_CLASS("ThreadAccessException")
public:
    using RuntimeException::RuntimeException;
};

// What a raise throws in C++: the raised object, kept alive by the exception itself.
class Raised : public std::exception {
public:
    explicit Raised(Ref<Object> object);
    const Ref<framework::Object>& Thrown() const { return m_object; }
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    Ref<framework::Object> m_object;
    std::string m_description;
};

[[noreturn]] void RaiseObject(Ref<Object> object);

template <typename E> [[noreturn]] void Raise(std::string message) {
    RaiseObject(New<E>(std::move(message)));
}

// "ClassName: message" for a runtime exception, the class name for any other object.
std::string Describe(const Object& raised);
// The same for whatever a catch (...) caught.
std::string DescribeCurrentException();

// The exception helper: calls function(argument). Returns nothing when that raises nothing; the
// runtime exception when it raises one (which is then no longer pending); and when it raises
// anything else, that goes on to the helper's caller.
Ref<Object> ExceptionHelper(void (*function)(void*), void* argument);
using ExceptionHelperFunction = Ref<Object> (*)(void (*)(void*), void*);

} // namespace framework
