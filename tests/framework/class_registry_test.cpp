/*
 * Checks how class records are built, looked up by name and inherited, and how objects are created
 * through them. A record is built on the first request, stays in a registry shared by the whole
 * process, and is compared by address because one name must always give one record. The method
 * table tests then check how a subclass extends its base's entries and places. The allocation
 * tests go through CreateObject, whose testing hook is also shared state and has to be cleared
 * after use.
 */
#include "framework/runtime/class.h"
#include "framework/runtime/exceptions.h"
#include "raise_capture.h"
#include "test_classes.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using framework::Class;
using framework::ClassRegistry;
using framework::Object;
using framework::Raised;
using framework::Ref;
using framework::RuntimeException;
using framework_test::Abstract;
using framework_test::Circle;
using framework_test::Late;
using framework_test::Shape;

// Nothing earlier in the process may have asked for Late's record, or the first two expectations
// fail.
TEST(ClassRegistryTest, ObtainBuildsTheRecordOnceAndFindGivesTheSameOne) {
    EXPECT_FALSE(ClassRegistry::IsRegistered("Tests.Late"));
    EXPECT_EQ(ClassRegistry::Find("Tests.Late"), nullptr);

    const Class& obtained = Late::StaticClass();
    EXPECT_EQ(Late::buildCount, 1);
    EXPECT_EQ(ClassRegistry::Find("Tests.Late"), &obtained);
    EXPECT_TRUE(ClassRegistry::IsRegistered("Tests.Late"));

    EXPECT_EQ(&Late::StaticClass(), &obtained);
    bool rebuilt = false;
    // The builder passed to Obtain runs only for a name that has no record yet. Here it would set
    // rebuilt and hand back an empty Class, so both the flag and the address show that it was
    // skipped.
    const Class& again = ClassRegistry::Obtain("Tests.Late", [&] {
        rebuilt = true;
        return Class();
    });
    EXPECT_EQ(&again, &obtained);
    EXPECT_FALSE(rebuilt);
    EXPECT_EQ(Late::buildCount, 1);
}

TEST(ClassRegistryTest, RegisteringASubclassRegistersItsBase) {
    const Class& circle = Circle::StaticClass();
    // Nothing in this test has asked for Shape's record before this lookup, so run alone it finds
    // one only if building Circle's record built its base's too.
    EXPECT_EQ(circle.Base(), ClassRegistry::Find("Tests.Shape"));
    EXPECT_EQ(circle.Base()->Base(), &Object::StaticClass());
    EXPECT_TRUE(circle.IsKindOf(Shape::StaticClass()));
    EXPECT_FALSE(Shape::StaticClass().IsKindOf(circle));
}

// An empty place means that FindMethod knows the entry by name but the method table has no slot
// for it.
struct PlaceRow {
    const char* name;
    std::optional<std::size_t> place;
};

// Keeps the order of Methods(), so comparing the result checks the order of entries as well as
// their names.
std::vector<std::string> NamesOf(const Class& cls) {
    std::vector<std::string> names;
    for (const auto& method : cls.Methods())
        names.push_back(method.name);
    return names;
}

TEST(ClassMethodTableTest, OwnPlacedEntriesNumberFromZeroAndUnplacedOnesHaveNoPlace) {
    const Class& shape = Shape::StaticClass();
    EXPECT_EQ(
        NamesOf(shape), (std::vector<std::string> { "Name", "Accepts", "Add", "SameAs", "Reset" }));
    const PlaceRow rows[] = {
        { "Name", 0 },
        { "Accepts", 1 },
        { "Add", 2 },
        { "SameAs", 3 },
        { "Reset", std::nullopt },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An assertion rather than an expectation, because the next line dereferences the result.
        ASSERT_NE(shape.FindMethod(row.name), nullptr);
        EXPECT_EQ(shape.FindMethod(row.name)->place, row.place);
    }
    // Five entries but a size of 4: only placed entries count, and Reset has no place.
    EXPECT_EQ(shape.MethodTableSize(), 4u);
    EXPECT_EQ(Object::StaticClass().MethodTableSize(), 0u);
    EXPECT_EQ(shape.FindMethod("Missing"), nullptr);
}

TEST(ClassMethodTableTest, InheritedEntriesComeFirstAndOwnOnesFollowTheBasesTable) {
    const Class& circle = Circle::StaticClass();
    // Accepts is replaced in place: no second entry, and the same place as in the base.
    EXPECT_EQ(NamesOf(circle),
        (std::vector<std::string> { "Name", "Accepts", "Add", "SameAs", "Reset", "Radius" }));
    // Radius takes the base's table size as its place. Shape fills places 0 to 3, so its size 4 is
    // the first free one.
    const PlaceRow rows[] = {
        { "Name", 0 },
        { "Accepts", 1 },
        { "Add", 2 },
        { "SameAs", 3 },
        { "Reset", std::nullopt },
        { "Radius", Shape::StaticClass().MethodTableSize() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(circle.FindMethod(row.name), nullptr);
        EXPECT_EQ(circle.FindMethod(row.name)->place, row.place);
    }
    // Four places from Shape and one for Radius; the replaced Accepts and the unplaced Reset add
    // nothing.
    EXPECT_EQ(circle.MethodTableSize(), 5u);
}

TEST(ClassMethodTableTest, MethodAttributesStayWithTheirEntryAndAreInherited) {
    const std::map<std::string, std::string> hidden { { "Hidden", "" } };
    EXPECT_EQ(Shape::StaticClass().FindMethod("Add")->attributes, hidden);
    EXPECT_EQ(Circle::StaticClass().FindMethod("Add")->attributes, hidden);
    EXPECT_TRUE(Shape::StaticClass().FindMethod("Name")->attributes.empty());
}

TEST(ClassRecordTest, AttributesAndInterfacesAreInheritedWithoutDuplicates) {
    const std::map<std::string, std::string> shapeAttributes { { "DefaultEvent", "Open" } };
    const std::map<std::string, std::string> circleAttributes { { "DefaultEvent", "Open" },
        { "Kind", "Round" } };
    EXPECT_EQ(Shape::StaticClass().Attributes(), shapeAttributes);
    EXPECT_EQ(Circle::StaticClass().Attributes(), circleAttributes);
    // These are vectors, so the order counts too: the base's interface comes before the subclass's
    // own.
    EXPECT_EQ(Shape::StaticClass().Interfaces(), (std::vector<std::string> { "Drawable" }));
    EXPECT_EQ(
        Circle::StaticClass().Interfaces(), (std::vector<std::string> { "Drawable", "Rollable" }));
}

TEST(ClassRecordTest, ShortNameIsTheLastDottedComponent) {
    EXPECT_EQ(Circle::StaticClass().ShortName(), "Circle");
    EXPECT_EQ(Object::StaticClass().ShortName(), "Object");
}

TEST(ClassAllocationTest, CreateObjectMakesAnObjectOfTheClass) {
    Ref<Object> created = Circle::StaticClass().CreateObject();
    ASSERT_TRUE(created);
    // The cast checks the C++ type that was really constructed, and the next line the record the
    // object reports; either could be wrong alone.
    EXPECT_NE(dynamic_cast<Circle*>(created.get()), nullptr);
    EXPECT_EQ(&created->GetClass(), &Circle::StaticClass());
    EXPECT_EQ(created->RefCount(), 1);
}

TEST(ClassAllocationTest, TheAllocationHookCanMakeCreationRaise) {
    std::vector<std::string> asked;
    ClassRegistry::SetAllocationHookForTesting([&](const Class& cls) {
        asked.push_back(cls.Name());
        framework::Raise<RuntimeException>("out of memory");
    });
    // Compared again after the raise, to show that a creation stopped by the hook leaves no live
    // object.
    const auto liveBefore = Object::LiveCount();
    try {
        (void)Shape::StaticClass().CreateObject();
        ADD_FAILURE() << "CreateObject returned despite the raising hook";
    } catch (const Raised& raised) {
        EXPECT_EQ(std::string(raised.what()), "RuntimeException: out of memory");
    }
    EXPECT_EQ(asked, (std::vector<std::string> { "Tests.Shape" }));
    EXPECT_EQ(Object::LiveCount(), liveBefore);

    // An empty function removes the hook. Left in place, it would make later creations in this
    // process raise, and it would write to asked after that local is gone.
    ClassRegistry::SetAllocationHookForTesting({});
    EXPECT_TRUE(Shape::StaticClass().CreateObject());
}

TEST(ClassAllocationTest, AClassWithoutAFactoryRaisesInsteadOfCreating) {
    EXPECT_EQ(framework_test::RaisedClassName([] { (void)Abstract::StaticClass().CreateObject(); }),
        "RuntimeException");
}

} // namespace
