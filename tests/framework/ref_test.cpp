/*
 * Checks when objects held by Ref and WeakRef live and die. Probe adds to a counter in the test
 * when it is destroyed, and the tests read that counter, RefCount and Object::LiveCount around
 * each copy, move, assignment and reset. Strong references come first, then calls through empty
 * ones, then weak references, which must neither raise the count nor keep the object alive.
 */
#include "framework/runtime/ref.h"
#include "raise_capture.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

using framework::New;
using framework::Object;
using framework::Ref;
using framework::WeakRef;

// Counts its own destruction, so a test sees exactly when the last reference went.
class Probe : public Object {
public:
    // Keeps a reference to the caller's counter and writes to it on destruction. The counter must
    // be declared before the Ref that owns the probe, since locals are destroyed in reverse order.
    explicit Probe(int& destroyed)
        : m_destroyed(destroyed) { }
    ~Probe() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

TEST(RefTest, NewAdoptsTheFirstReference) {
    // Compared as a difference, because other objects may be alive when the test starts.
    const auto liveBefore = Object::LiveCount();
    int destroyed = 0;
    Ref<Probe> probe = New<Probe>(destroyed);
    // New hands over the object's first reference without adding another; a count of 2 here would
    // keep the object alive after reset().
    EXPECT_EQ(probe->RefCount(), 1);
    EXPECT_EQ(Object::LiveCount(), liveBefore + 1);
    probe.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

TEST(RefTest, CopiesAddAndDropsRelease) {
    int destroyed = 0;
    Ref<Probe> probe = New<Probe>(destroyed);
    {
        Ref<Probe> copy = probe;
        Ref<Object> widened = probe;
        EXPECT_EQ(copy.get(), probe.get());
        EXPECT_EQ(widened.get(), probe.get());
        // Three holders: probe, copy and widened. A Ref to the base class shares the same count.
        EXPECT_EQ(probe->RefCount(), 3);
    }
    EXPECT_EQ(probe->RefCount(), 1);
    EXPECT_EQ(destroyed, 0);
}

TEST(RefTest, MoveTransfersWithoutCounting) {
    int destroyed = 0;
    Ref<Probe> probe = New<Probe>(destroyed);
    // The move empties probe, so the count has to be read through a plain pointer afterwards.
    Probe* raw = probe.get();

    Ref<Probe> moved = std::move(probe);
    EXPECT_FALSE(probe);
    EXPECT_EQ(moved.get(), raw);
    EXPECT_EQ(raw->RefCount(), 1);

    // Moving into a Ref of the base class also hands the reference over: moved becomes empty and
    // the count stays 1.
    Ref<Object> widened = std::move(moved);
    EXPECT_FALSE(moved);
    EXPECT_EQ(widened.get(), raw);
    EXPECT_EQ(raw->RefCount(), 1);
    EXPECT_EQ(destroyed, 0);
}

TEST(RefTest, AssignmentReleasesTheOldObjectAndSurvivesSelfAssignment) {
    int firstDestroyed = 0;
    int secondDestroyed = 0;
    Ref<Probe> first = New<Probe>(firstDestroyed);
    Ref<Probe> target = New<Probe>(secondDestroyed);

    // target held the only reference to the second probe, so that probe dies during the
    // assignment, while the first goes from 1 to 2.
    target = first;
    EXPECT_EQ(secondDestroyed, 1);
    EXPECT_EQ(first->RefCount(), 2);

    // The count must end at 2 again, one for first and one for target.
    target = target;
    EXPECT_EQ(firstDestroyed, 0);
    EXPECT_EQ(first->RefCount(), 2);
}

TEST(RefTest, LastReleaseDeletesWhicheverReferenceItIs) {
    const auto liveBefore = Object::LiveCount();
    int destroyed = 0;
    Ref<Probe> probe = New<Probe>(destroyed);
    // The last reference is of the base type, so deleting through it must still run Probe's
    // destructor.
    Ref<Object> other = probe;
    probe.reset();
    EXPECT_EQ(destroyed, 0);
    other.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
}

TEST(RefTest, EmptyRefIsNothing) {
    Ref<Object> defaulted;
    Ref<Object> fromNull = nullptr;
    // The cast makes this a null of type Object*, as opposed to the nullptr literal in the line
    // above.
    Ref<Object> fromNullPointer(static_cast<Object*>(nullptr));
    for (const Ref<Object>* ref : { &defaulted, &fromNull, &fromNullPointer }) {
        EXPECT_FALSE(*ref);
        EXPECT_EQ(ref->get(), nullptr);
    }
    EXPECT_TRUE(defaulted == fromNull);
}

// A call on a missing object is the framework's nil-object exception, never undefined behaviour.
TEST(RefTest, ACallThroughAnEmptyRefRaisesTheNilObjectException) {
    Ref<Object> nothing;
    int destroyed = 0;
    Ref<Probe> gone = New<Probe>(destroyed);
    gone.reset();
    // The "Star" case only takes the address of the result, so the raise must come from the
    // dereference itself and not from a member call.
    const std::pair<const char*, std::function<void()>> calls[] = {
        { "Arrow", [&] { (void)nothing->RefCount(); } },
        { "Star", [&] { (void)&*nothing; } },
        { "ArrowAfterReset", [&] { (void)gone->RefCount(); } },
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(framework_test::RaisedClassName(call), "NilObjectException");
    }
}

TEST(WeakRefTest, LockGivesTheObjectWhileItLives) {
    int destroyed = 0;
    Ref<Probe> probe = New<Probe>(destroyed);
    WeakRef<Probe> weak(probe.get());
    EXPECT_EQ(probe->RefCount(), 1);
    {
        // Lock gives a counted reference: the count is 2 inside this block and 1 again after it.
        Ref<Probe> locked = weak.Lock();
        EXPECT_EQ(locked.get(), probe.get());
        EXPECT_EQ(probe->RefCount(), 2);
    }
    EXPECT_EQ(probe->RefCount(), 1);
}

TEST(WeakRefTest, DoesNotKeepTheObjectAliveAndLocksToNothingOnceItIsGone) {
    int destroyed = 0;
    Ref<Probe> probe = New<Probe>(destroyed);
    WeakRef<Probe> weak(probe.get());
    WeakRef<Probe> copy = weak;
    probe.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(weak.Lock());
    EXPECT_FALSE(copy.Lock());

    // Copying a weak reference whose object is gone must work too, and the copy locks to nothing.
    WeakRef<Probe> copiedAfterwards = weak;
    EXPECT_FALSE(copiedAfterwards.Lock());
}

TEST(WeakRefTest, EmptyWeakRefLocksToNothing) {
    WeakRef<Object> defaulted;
    WeakRef<Object> fromNull(nullptr);
    EXPECT_FALSE(defaulted.Lock());
    EXPECT_FALSE(fromNull.Lock());
}

TEST(WeakRefTest, DroppedBeforeTheObjectLeavesItIntact) {
    int destroyed = 0;
    Ref<Probe> probe = New<Probe>(destroyed);
    {
        WeakRef<Probe> weak(probe.get());
        WeakRef<Probe> another(probe.get());
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(probe->RefCount(), 1);
    // Dropping the two earlier weak references must not cut a living object off from new ones.
    WeakRef<Probe> later(probe.get());
    EXPECT_EQ(later.Lock().get(), probe.get());
}

} // namespace
