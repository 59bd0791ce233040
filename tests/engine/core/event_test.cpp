/*
 * Checks who is called when an event is raised while listeners are added, removed or destroyed,
 * and that a reference to a destroyed object stays empty. Counters add up the raised amounts, so a
 * call too many or too few shows in the total.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include "engine/core/ref.h"

namespace Engine {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Event, AListenerIsItsObjectAndMemberFunction) {
    Event<int> event;
    Counter first, second;
    event.Add(&first, &Counter::Add);
    // Adding the same pair again changes nothing: first ends at 2 + 3 = 5, not 10.
    event.Add(&first, &Counter::Add);
    event.Add(&second, &Counter::Add);
    // Subtract was not added, so this removes nothing, although the object is the same.
    event.Remove(&first, &Counter::Subtract);
    event.Raise(2);
    event.Remove(&second, &Counter::Add);
    event.Raise(3);
    EXPECT_EQ(first.total, 5);
    EXPECT_EQ(second.total, 2);
}

TEST(Event, ListenersMayDestroyOwnersAndTheEventItself) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Counter>();
    Counter survivor;
    event->Add([&](int) {
        doomed.reset();
        // The event goes while its own Raise is still running, which must nevertheless reach
        // survivor.
        event.reset();
    });
    event->Add(doomed.get(), [](int) { FAIL() << "its owner is gone"; });
    event->Add(&survivor, &Counter::Add);
    event->Raise(1);
    EXPECT_EQ(survivor.total, 1);
}

TEST(Event, ChangesCountFromTheNextRaiseEvenANestedOne) {
    Event<int> event;
    Counter late;
    event.Add([&](int depth) {
        event.Add(&late, &Counter::Add);
        // The nested raise reaches late with 10, but the outer one, already under way, does not
        // bring it 1, so the total is 10 and not 11.
        if (depth == 1) event.Raise(10);
    });
    event.Raise(1);
    EXPECT_EQ(late.total, 10);
}

TEST(Ref, StaysAbsentWhenItsPlaceIsReused) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = first.get();
    first.reset();
    Counter second;
    // The test proves something only if the new object really takes the old index; then the rest
    // of the handle must tell the two apart.
    ASSERT_EQ(second.GetHandle().index, ref.GetHandle().index);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Add(1), AbsentRefError);
}

}  // namespace
}  // namespace Engine
