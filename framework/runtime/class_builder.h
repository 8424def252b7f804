/*
 * Turns typed member-function pointers into the uniform entries of a Class record. Obtain asks the
 * registry for T's record; on the first request a builder copies the base's methods, attributes
 * and interfaces, the configure function adds to them, and the finished record is moved into the
 * registry. At call time an invoker checks receiver and argument count, unpacks each Value through
 * ValueTraits, calls the method and packs the result again. Property entries do the same job with
 * a setter and a getter over PropertyValue.
 */
#pragma once

#include "framework/runtime/cast.h"
#include "framework/runtime/class.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace framework {

// How a C++ type reads in a signature and crosses a Value.
template <typename T> struct ValueTraits;

// Has no From, because void occurs as a result and not as an argument.
template <> struct ValueTraits<void> { static constexpr const char* kName = ""; };
template <> struct ValueTraits<bool> {
    static constexpr const char* kName = "Boolean";
    // The held type must match exactly; nothing is converted, here or in the numeric and text
    // traits below. An Int64 passed where a Double is wanted raises.
    static bool From(const Value& value) {
        if (auto* held = std::get_if<bool>(&value))
            return *held;
        Raise<RuntimeException>("argument is not a Boolean");
    }
};
template <> struct ValueTraits<std::int64_t> {
    static constexpr const char* kName = "Int64";
    static std::int64_t From(const Value& value) {
        if (auto* held = std::get_if<std::int64_t>(&value))
            return *held;
        Raise<RuntimeException>("argument is not an Int64");
    }
};
template <> struct ValueTraits<double> {
    static constexpr const char* kName = "Double";
    static double From(const Value& value) {
        if (auto* held = std::get_if<double>(&value))
            return *held;
        Raise<RuntimeException>("argument is not a Double");
    }
};
template <> struct ValueTraits<std::string> {
    static constexpr const char* kName = "String";
    static std::string From(const Value& value) {
        if (auto* held = std::get_if<std::string>(&value))
            return *held;
        Raise<RuntimeException>("argument is not a String");
    }
};
template <typename U> struct ValueTraits<Ref<U>> {
    static constexpr const char* kName = U::kClassName;
    static Ref<U> From(const Value& value) {
        // An empty Value stands for nothing and becomes a null reference. A held object goes
        // through KindCast, so one of the wrong kind raises IllegalCastException rather than the
        // RuntimeException below.
        if (std::holds_alternative<std::monostate>(value))
            return nullptr;
        if (auto* held = std::get_if<Ref<Object>>(&value))
            return KindCast<U>(*held);
        Raise<RuntimeException>(std::string("argument is not a ") + kName);
    }
};

// Strips const and reference, so that a parameter of type const std::string& finds the traits of
// std::string.
template <typename T> using Bare = std::remove_cvref_t<T>;

// A method taking (const std::string&, std::int64_t) and returning bool reads "(String, Int64) ->
// Boolean"; one without arguments or result reads "()".
template <typename R, typename... Args> std::string SignatureOf() {
    std::string text = "(";
    // The extra empty string keeps the array from having zero elements when there are no
    // arguments; the loop stops before it.
    const char* names[] = { ValueTraits<Bare<Args>>::kName..., "" };
    for (std::size_t i = 0; i < sizeof...(Args); ++i)
        text += (i ? ", " : "") + std::string(names[i]);
    text += ")";
    if constexpr (!std::is_void_v<R>)
        text += std::string(" -> ") + ValueTraits<Bare<R>>::kName;
    return text;
}

// Left undefined for other types, so a property of an unsupported type fails to compile.
template <typename P> struct PropertyTypeOf;
template <>
struct PropertyTypeOf<std::int64_t> : std::integral_constant<PropertyType, PropertyType::Integer> {
};
template <>
struct PropertyTypeOf<bool> : std::integral_constant<PropertyType, PropertyType::Boolean> { };
template <>
struct PropertyTypeOf<std::string> : std::integral_constant<PropertyType, PropertyType::Text> { };
template <>
struct PropertyTypeOf<float> : std::integral_constant<PropertyType, PropertyType::Single> { };
template <>
struct PropertyTypeOf<std::uint8_t>
    : std::integral_constant<PropertyType, PropertyType::Enumeration> { };
template <>
struct PropertyTypeOf<Ref<Object>> : std::integral_constant<PropertyType, PropertyType::Object> { };

// Builds the Class record of T from member-function pointers, so a class's registration reads as
// one table: own methods in method-table order, events, attributes, interfaces and properties.
template <typename T> class ClassBuilder {
public:
    using Configure = void (*)(ClassBuilder&);

    // The record of T, registered under T::kClassName, built on first request.
    static const Class& Obtain(const Class& base, Configure configure) {
        // The builder takes over the base's lists as they are now, so the base's record must be
        // complete by this time. Its address is kept as well, and configure runs last so that
        // ReplaceMethod can find the inherited entries.
        return ClassRegistry::Obtain(T::kClassName, [&] {
            ClassBuilder builder(&base);
            configure(builder);
            return std::move(builder.m_class);
        });
    }
    static const Class& Obtain(Configure configure) {
        // The form for a class without a base: it starts with empty lists, and its first method
        // gets place 0.
        return ClassRegistry::Obtain(T::kClassName, [&] {
            ClassBuilder builder(nullptr);
            configure(builder);
            return std::move(builder.m_class);
        });
    }

    // An own operation with the next place in the method table.
    template <typename C, typename R, typename... Args>
    ClassBuilder& Method(std::string name, R (C::*method)(Args...),
        std::map<std::string, std::string> attributes = {}) {
        // Order of registration decides the place: with three placed methods inherited, the first
        // own one gets place 3 and the next 4.
        m_class.m_methods.push_back({ std::move(name), SignatureOf<R, Args...>(), m_nextPlace++,
            std::move(attributes), Invoker(method) });
        return *this;
    }
    template <typename C, typename R, typename... Args>
    ClassBuilder& Method(std::string name, R (C::*method)(Args...) const) {
        m_class.m_methods.push_back(
            { std::move(name), SignatureOf<R, Args...>(), m_nextPlace++, {}, Invoker(method) });
        return *this;
    }
    // Listed for introspection, without a place in the method table.
    template <typename C, typename R, typename... Args>
    ClassBuilder& UnplacedMethod(std::string name, R (C::*method)(Args...)) {
        // m_nextPlace is left alone, so the entry can stand between placed ones without shifting
        // them.
        m_class.m_methods.push_back(
            { std::move(name), SignatureOf<R, Args...>(), std::nullopt, {}, Invoker(method) });
        return *this;
    }
    // Takes over an inherited entry, keeping its place.
    template <typename C, typename R, typename... Args>
    ClassBuilder& ReplaceMethod(const std::string& name, R (C::*method)(Args...)) {
        for (auto& entry : m_class.m_methods) {
            if (entry.name == name) {
                // Signature and invoker change, while place and attributes stay as inherited. If
                // no entry has the name, the method is added as a new one with the next place.
                entry.signature = SignatureOf<R, Args...>();
                entry.invoker = Invoker(method);
                return *this;
            }
        }
        return Method(name, method);
    }

    template <typename C> ClassBuilder& Event(std::string event, void (C::*implementation)()) {
        // The cast goes from Object to C at call time; an object that is not a C makes it throw
        // std::bad_cast.
        m_class.m_events.push_back({ std::move(event),
            [implementation](Object& object) { (dynamic_cast<C&>(object).*implementation)(); } });
        return *this;
    }

    ClassBuilder& Attribute(std::string name, std::string value) {
        // Assignment lets a class override an attribute value copied from its base.
        m_class.m_attributes[std::move(name)] = std::move(value);
        return *this;
    }
    ClassBuilder& Interface(std::string name) {
        // An interface may already have been copied from the base, so a name is listed just once,
        // at its first position.
        if (std::find(m_class.m_interfaces.begin(), m_class.m_interfaces.end(), name)
            == m_class.m_interfaces.end())
            m_class.m_interfaces.push_back(std::move(name));
        return *this;
    }

    // A property with behaviour: applied through the setter, read back through the getter.
    template <typename P, typename C, typename G, typename S>
    ClassBuilder& Property(std::string name, G (C::*getter)() const, void (C::*setter)(S)) {
        // The setter expects a value that holds exactly P; std::get throws std::bad_variant_access
        // otherwise. On the way out the getter's result is converted to P first, which fixes the
        // alternative and so the type that TypeOf reports.
        m_class.m_properties.push_back({ std::move(name), PropertyTypeOf<P>::value,
            [setter](Object& object, const PropertyValue& value) {
                (dynamic_cast<C&>(object).*setter)(std::get<P>(value));
            },
            [getter](const Object& object) {
                return PropertyValue(P((dynamic_cast<const C&>(object).*getter)()));
            } });
        return *this;
    }
    // A property that holds an object of kind U: set through the kind-testing cast.
    template <typename U, typename C, typename G, typename S>
    ClassBuilder& ObjectProperty(std::string name, G (C::*getter)() const, void (C::*setter)(S)) {
        // The stored type is a plain Object reference, so KindCast checks the kind before the
        // setter sees the value. Null passes through and reaches the setter as null.
        m_class.m_properties.push_back({ std::move(name), PropertyType::Object,
            [setter](Object& object, const PropertyValue& value) {
                (dynamic_cast<C&>(object).*setter)(KindCast<U>(std::get<Ref<Object>>(value)));
            },
            [getter](const Object& object) {
                return PropertyValue(Ref<Object>((dynamic_cast<const C&>(object).*getter)()));
            } });
        return *this;
    }
    // A property the framework keeps as it was given (T provides the store).
    template <typename P> ClassBuilder& KeptProperty(std::string name) {
        // Both lambdas hold their own copy of the name, as they outlive this call and use it as
        // the key into the object's store.
        m_class.m_properties.push_back({ name, PropertyTypeOf<P>::value,
            [name](Object& object, const PropertyValue& value) {
                dynamic_cast<T&>(object).Keep(name, value);
            },
            [name](const Object& object) { return dynamic_cast<const T&>(object).Kept(name); } });
        return *this;
    }

private:
    // Events and properties are not copied from the base: events belong to the class that
    // implements them, and FindProperty walks the bases itself.
    explicit ClassBuilder(const Class* base) {
        m_class.m_name = T::kClassName;
        m_class.m_base = base;
        if (base) {
            m_class.m_methods = base->Methods();
            m_class.m_attributes = base->Attributes();
            m_class.m_interfaces = base->Interfaces();
            // Continues after the base's highest place, so inherited and own places do not
            // collide.
            m_nextPlace = base->MethodTableSize();
        }
        // An abstract class, or one without an accessible default constructor, gets no factory,
        // and CreateObject raises for it.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            m_class.m_factory = [] { return Ref<Object>(New<T>()); };
    }

    template <typename C, typename M> static C& Receiver(Object* receiver) {
        auto* typed = dynamic_cast<C*>(receiver);
        if (!typed)
            Raise<NilObjectException>("method called on nothing");
        return *typed;
    }

    template <typename C, typename R, typename... Args, typename M>
    static MethodInvoker MakeInvoker(M method) {
        return [method](Object* receiver, std::span<const Value> arguments) -> Value {
            if (!receiver)
                Raise<NilObjectException>("method called on nothing");
            C& target = Receiver<C, M>(receiver);
            // Checked before Call, which indexes the span without a bounds check of its own.
            if (arguments.size() != sizeof...(Args))
                Raise<RuntimeException>("wrong number of arguments");
            return Call<R, Args...>(target, method, arguments, std::index_sequence_for<Args...>());
        };
    }
    template <typename C, typename R, typename... Args>
    static MethodInvoker Invoker(R (C::*method)(Args...)) {
        return MakeInvoker<C, R, Args...>(method);
    }
    template <typename C, typename R, typename... Args>
    static MethodInvoker Invoker(R (C::*method)(Args...) const) {
        return MakeInvoker<C, R, Args...>(method);
    }
    template <typename R, typename... Args, typename C, typename M, std::size_t... I>
    static Value Call(
        C& target, M method, std::span<const Value> arguments, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (target.*method)(ValueTraits<Bare<Args>>::From(arguments[I])...);
            // A method without a result yields the empty Value, the same that reads as nothing
            // when passed as an object argument.
            return {};
        } else {
            return ToValue((target.*method)(ValueTraits<Bare<Args>>::From(arguments[I])...));
        }
    }
    template <typename U> static Value ToValue(U result) {
        // References to a derived kind are widened to Ref<Object>, the one object form that
        // ValueTraits reads back; other results go into the Value as they are.
        if constexpr (requires { Ref<Object>(std::move(result)); })
            return Value(Ref<Object>(std::move(result)));
        else
            return Value(std::move(result));
    }

    Class m_class;
    std::size_t m_nextPlace = 0;
};

} // namespace framework
