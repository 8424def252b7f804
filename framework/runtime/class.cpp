/*
 * Answers questions about class records and keeps the process-wide registry that owns them. Method
 * and attribute lists are already merged with the base's when a record is built, so method lookup
 * reads one list, while kind tests and property lookup walk the chain of bases. Records are added
 * by Obtain under a lock and not removed, which is why callers may hold plain references and base
 * pointers to them.
 */
#include "framework/runtime/class.h"

#include "framework/runtime/exceptions.h"

#include <memory>
#include <mutex>

namespace framework {

PropertyType TypeOf(const PropertyValue& value) {
    // The cast relies on the enumerators standing in the order of the variant's alternatives: a
    // bool has index 1, which is Boolean.
    return static_cast<PropertyType>(value.index());
}

const char* NameOf(PropertyType type) {
    switch (type) {
    case PropertyType::Integer:
        return "Integer";
    case PropertyType::Boolean:
        return "Boolean";
    case PropertyType::Text:
        return "Text";
    case PropertyType::Single:
        return "Single";
    case PropertyType::Enumeration:
        return "Enumeration";
    case PropertyType::Object:
        return "Object";
    }
    return "?";
}

std::string Class::ShortName() const {
    auto dot = m_name.rfind('.');
    return dot == std::string::npos ? m_name : m_name.substr(dot + 1);
}

bool Class::IsKindOf(const Class& other) const {
    // The walk starts at the class itself, so a class is a kind of itself. Records are compared by
    // address, as each name has one record.
    for (const Class* c = this; c; c = c->m_base) {
        if (c == &other)
            return true;
    }
    return false;
}

const MethodEntry* Class::FindMethod(const std::string& name) const {
    for (const auto& method : m_methods) {
        if (method.name == name)
            return &method;
    }
    return nullptr;
}

// One more than the highest place in use: places 0, 1 and 2 give 3, and a list with unplaced
// entries only gives 0.
std::size_t Class::MethodTableSize() const {
    std::size_t size = 0;
    for (const auto& method : m_methods) {
        if (method.place)
            size = std::max(size, *method.place + 1);
    }
    return size;
}

const EventImplementation* Class::FindEvent(const std::string& event) const {
    for (const auto& entry : m_events) {
        if (entry.event == event)
            return &entry;
    }
    return nullptr;
}

// The most derived class is searched first, so its property hides a base's of the same name.
const PropertyEntry* Class::FindProperty(const std::string& name) const {
    for (const Class* c = this; c; c = c->m_base) {
        for (const auto& property : c->m_properties) {
            if (property.name == name)
                return &property;
        }
    }
    return nullptr;
}

Ref<Object> Class::CreateObject() const {
    if (!m_factory)
        Raise<RuntimeException>("class " + m_name + " cannot be instantiated");
    // Runs before the factory, so a hook that raises leaves no object behind.
    ClassRegistry::BeforeAllocation(*this);
    return m_factory();
}

namespace {

struct Registry {
    // Recursive because a build function runs under the lock and may itself obtain another class
    // on the same thread.
    std::recursive_mutex mutex;
    std::map<std::string, std::unique_ptr<Class>> classes;
    std::function<void(const Class&)> allocationHook;
};

Registry& TheRegistry() {
    static Registry* registry
        = new Registry; // lives to the end: class records are referenced everywhere
    return *registry;
}

} // namespace

// The record sits behind a unique_ptr, so the returned reference stays valid as the map grows.
const Class& ClassRegistry::Obtain(const std::string& name, const std::function<Class()>& build) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (auto found = registry.classes.find(name); found != registry.classes.end())
        return *found->second;
    auto record = std::make_unique<Class>(build());
    const Class& result = *record;
    registry.classes.emplace(name, std::move(record));
    return result;
}

const Class* ClassRegistry::Find(const std::string& name) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.classes.find(name);
    return found == registry.classes.end() ? nullptr : found->second.get();
}

bool ClassRegistry::IsRegistered(const std::string& name) {
    return Find(name) != nullptr;
}

void ClassRegistry::SetAllocationHookForTesting(std::function<void(const Class&)> hook) {
    TheRegistry().allocationHook = std::move(hook);
}

void ClassRegistry::BeforeAllocation(const Class& cls) {
    if (auto& hook = TheRegistry().allocationHook)
        hook(cls);
}

} // namespace framework
