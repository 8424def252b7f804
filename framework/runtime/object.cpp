/*
 * Keeps the reference counts, the weak anchors and a process-wide tally of live objects; an object
 * deletes itself when its last reference goes.
 */
#include "framework/runtime/object.h"

#include "framework/runtime/class_builder.h"

#include <atomic>

namespace framework {

namespace {
std::atomic<std::int64_t> g_liveObjects { 0 };
}

Object::Object() {
    ++g_liveObjects;
}

Object::~Object() {
    // WeakRefs may keep the anchor longer than the object, so the target is cleared first and Lock
    // then yields nothing.
    if (m_anchor) {
        m_anchor->m_target = nullptr;
        m_anchor->Release();
    }
    --g_liveObjects;
}

void Object::Release() const noexcept {
    if (--m_refCount == 0)
        delete this;
}

std::int64_t Object::LiveCount() noexcept {
    return g_liveObjects;
}

WeakAnchor& Object::Anchor() const {
    // Made on first demand; its initial count of 1 is the object's own share.
    if (!m_anchor)
        m_anchor = new WeakAnchor(const_cast<Object*>(this));
    return *m_anchor;
}

void WeakAnchor::Release() noexcept {
    if (--m_count == 0)
        delete this;
}

const Class& Object::StaticClass() {
    return ClassBuilder<Object>::Obtain([](ClassBuilder<Object>& builder) { (void)builder; });
}

const Class& Object::GetClass() const {
    return StaticClass();
}

} // namespace framework
