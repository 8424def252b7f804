#pragma once

#include "framework/runtime/value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace framework {

// A property's value: 64-bit integer, Boolean, text, single-precision number, 8-bit enumeration
// or an object (a window's menu bar, a colour group). Stored lists hold the first five only.
using PropertyValue
    = std::variant<std::int64_t, bool, std::string, float, std::uint8_t, Ref<Object>>;

// In the order of PropertyValue's alternatives.
enum class PropertyType { Integer, Boolean, Text, Single, Enumeration, Object };

PropertyType TypeOf(const PropertyValue& value);
const char* NameOf(PropertyType type);

using MethodInvoker = std::function<Value(Object* receiver, std::span<const Value> arguments)>;

struct MethodEntry {
    std::string name;
    std::string signature;
    std::optional<std::size_t> place; // index in the method table; empty for unplaced entries
    std::map<std::string, std::string> attributes;
    MethodInvoker invoker;
};

struct EventImplementation {
    std::string event;
    std::function<void(Object&)> implementation;
};

struct PropertyEntry {
    std::string name;
    PropertyType type;
    std::function<void(Object&, const PropertyValue&)> set;
    std::function<PropertyValue(const Object&)> get;
};

// Everything the framework knows about one class. Built once by a ClassBuilder and then immutable.
class Class {
public:
    const std::string& Name() const { return m_name; }
    // The last dotted component: "Window1" for "Window1.Window1". The user-event query uses it.
    std::string ShortName() const;
    const Class* Base() const { return m_base; }
    bool IsKindOf(const Class& other) const;

    // Inherited entries first, in the base's order, then the class's own.
    const std::vector<MethodEntry>& Methods() const { return m_methods; }
    const MethodEntry* FindMethod(const std::string& name) const;
    std::size_t MethodTableSize() const;

    // Only the events this class itself implements; its bases' stay with them.
    const std::vector<EventImplementation>& Events() const { return m_events; }
    const EventImplementation* FindEvent(const std::string& event) const;

    const std::map<std::string, std::string>& Attributes() const { return m_attributes; }
    const std::vector<std::string>& Interfaces() const { return m_interfaces; }

    // Searches this class and then its bases.
    const PropertyEntry* FindProperty(const std::string& name) const;

    // A new, not yet constructed object of this class; raises for an abstract class.
    Ref<Object> CreateObject() const;

private:
    template <typename T> friend class ClassBuilder;

    std::string m_name;
    const Class* m_base = nullptr;
    std::vector<MethodEntry> m_methods;
    std::vector<EventImplementation> m_events;
    std::map<std::string, std::string> m_attributes;
    std::vector<std::string> m_interfaces;
    std::vector<PropertyEntry> m_properties;
    std::function<Ref<Object>()> m_factory;
};

// Registers each class once and answers lookups by name. A class's StaticClass() calls Obtain,
// so whichever comes first, the start-up initialiser list or the first lookup, builds the record.
class ClassRegistry {
public:
    static const Class& Obtain(const std::string& name, const std::function<Class()>& build);
    static const Class* Find(const std::string& name);
    static bool IsRegistered(const std::string& name);

    // Lets a test make the creation of objects fail; the hook may raise. Empty clears it.
    static void SetAllocationHookForTesting(std::function<void(const Class&)> hook);
    static void BeforeAllocation(const Class& cls);
};

} // namespace framework
