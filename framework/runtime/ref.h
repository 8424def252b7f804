#pragma once

#include "framework/runtime/object.h"

#include <concepts>
#include <utility>

namespace framework {

// A call through an empty reference: raises NilObjectException, the framework's answer to a call
// on a missing object. Kept out of line so that the test stays one compare and a jump.
[[noreturn]] void RaiseNilObjectAccess();

// The owning reference: copying adds one, dropping releases one. An empty Ref is "nothing".
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    // Takes an additional reference to an object someone else already owns.
    explicit Ref(T* object)
        : m_object(object) {
        if (m_object)
            m_object->AddRef();
    }
    Ref(const Ref& other)
        : Ref(other.m_object) { }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)) { }
    template <typename U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other)
        : Ref(other.get()) { }
    template <typename U>
    requires std::derived_from<U, T> Ref(Ref<U>&& other)
    noexcept
        : m_object(other.LeakRef()) { }
    ~Ref() {
        if (m_object)
            m_object->Release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over a reference the caller already owns (the factory's first one).
    [[nodiscard]] static Ref Adopt(T* object) {
        Ref ref;
        ref.m_object = object;
        return ref;
    }
    [[nodiscard]] T* LeakRef() noexcept { return std::exchange(m_object, nullptr); }

    T* get() const noexcept { return m_object; }
    T* operator->() const {
        if (!m_object) [[unlikely]]
            RaiseNilObjectAccess();
        return m_object;
    }
    T& operator*() const {
        if (!m_object) [[unlikely]]
            RaiseNilObjectAccess();
        return *m_object;
    }
    explicit operator bool() const noexcept { return m_object != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_object == b.m_object; }

private:
    T* m_object = nullptr;
};

template <typename T, typename... Args> [[nodiscard]] Ref<T> New(Args&&... args) {
    return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

// A reference that does not keep its object alive; it reads as nothing once the object is gone.
// Handlers use it to point back at their window without making a cycle.
template <typename T> class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(T* object) {
        if (object) {
            m_anchor = &object->Anchor();
            m_anchor->AddRef();
        }
    }
    WeakRef(const WeakRef& other)
        : m_anchor(other.m_anchor) {
        if (m_anchor)
            m_anchor->AddRef();
    }
    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(m_anchor, other.m_anchor);
        return *this;
    }
    ~WeakRef() {
        if (m_anchor)
            m_anchor->Release();
    }

    Ref<T> Lock() const { return Ref<T>(m_anchor ? static_cast<T*>(m_anchor->Target()) : nullptr); }

private:
    WeakAnchor* m_anchor = nullptr;
};

} // namespace framework
