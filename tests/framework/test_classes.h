#pragma once

#include "framework/runtime/ref.h"

#include <cstdint>
#include <string>
#include <vector>

// Small registered classes that the runtime tests build records for, call through and cast.
namespace framework_test {

class Shape : public framework::Object {
    FRAMEWORK_CLASS("Tests.Shape")
public:
    Shape() = default;
    virtual std::string Name() { return "shape"; }
    virtual bool Accepts(std::string text) { return text == "yes"; }
    virtual std::int64_t Add(std::int64_t a, std::int64_t b) { return a + b; }
    virtual bool SameAs(framework::Ref<Shape> other) { return other.get() == this; }
    void Reset() { }
};

// Overrides Name in C++ only and replaces the Accepts entry with a function of its own, so a
// test can tell a virtual call through the base's entry from a call through a replaced one.
class Circle : public Shape {
    FRAMEWORK_CLASS("Tests.Circle")
public:
    std::string Name() override { return "circle"; }
    bool AcceptsRound(std::string text) { return text == "round"; }
    double Radius() const { return 2.5; }
};

// Its record is built on first use only; buildCount shows how often that happened.
class Late : public framework::Object {
    FRAMEWORK_CLASS("Tests.Late")
public:
    static inline int buildCount = 0;
};

// Cannot be instantiated, so its record carries no factory.
class Abstract : public framework::Object {
    FRAMEWORK_CLASS("Tests.Abstract")
public:
    virtual void Required() = 0;
};

class Door : public framework::Object {
    FRAMEWORK_CLASS("Tests.Door")
public:
    std::vector<std::string> log;
    void Open() { log.push_back("Door.Open"); }
};

// Registers an Open implementation of its own, which must win over the base's.
class SlidingDoor : public Door {
    FRAMEWORK_CLASS("Tests.SlidingDoor")
public:
    void Slide() { log.push_back("SlidingDoor.Open"); }
};

// Registers no events, so everything it does comes from Door's record.
class PlainDoor : public Door {
    FRAMEWORK_CLASS("Tests.PlainDoor")
};

} // namespace framework_test
