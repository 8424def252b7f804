#pragma once

// The runtime layer: every framework object derives from Object and is owned through Ref<T>.
// Classes are described by Class records held in the ClassRegistry; failures travel as raised
// Objects (see exceptions.h); the Runtime (runtime.h) owns start-up, the exit status and the event
// loop. Nothing here knows about windows or Qt.

#include <cstddef>
#include <cstdint>

namespace framework {

class Class;
class WeakAnchor;

// A non-copyable, intrusively counted object. Its count starts at 1: the factory (New<T>) adopts
// that first reference, so a fresh object is never observed with a count of 0.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void AddRef() const noexcept { ++m_refCount; }
    void Release() const noexcept;
    std::int64_t RefCount() const noexcept { return m_refCount; }

    static constexpr const char* kClassName = "Object";
    static const Class& StaticClass();
    virtual const Class& GetClass() const;

    // How many framework objects exist right now; a clean shutdown brings it back to zero.
    static std::int64_t LiveCount() noexcept;

    WeakAnchor& Anchor() const;

private:
    mutable std::int64_t m_refCount = 1;
    mutable WeakAnchor* m_anchor = nullptr;
};

// Shared by an Object and the WeakRefs to it; outlives the Object until the last WeakRef goes.
class WeakAnchor {
public:
    explicit WeakAnchor(Object* target)
        : m_target(target) { }
    Object* Target() const noexcept { return m_target; }
    void AddRef() noexcept { ++m_count; }
    void Release() noexcept;

private:
    friend class Object;
    Object* m_target;
    std::int64_t m_count = 1;
};

} // namespace framework

// Declares the class record of a framework class; the record itself is built in the class's
// registration (see class_builder.h).
#define FRAMEWORK_CLASS(registeredName)                                                            \
public:                                                                                            \
    static constexpr const char* kClassName = registeredName;                                      \
    static const ::framework::Class& StaticClass();                                                \
    const ::framework::Class& GetClass() const override {                                          \
        return StaticClass();                                                                      \
    }                                                                                              \
                                                                                                   \
private:
