/*
 * Checks that a reset ends a run completely, clearing scenes, clock, time and per-type states,
 * while handles from before it stay empty. The first test dirties each of these, resets and looks
 * again. The second makes states of awkward size and alignment over two runs, then several on
 * different threads at once.
 */
#include <array>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace Engine {
namespace {

struct Counter {
    int count = 0;
};

TEST(RuntimeReset, ANewRunForgetsTheLastOneButNotWhichObjectsAreGone) {
    Clock::InstallVirtual({2031, 1, 2, 3});
    Time::SetScale(0.5f);
    Testing::RunFrames(2);
    ++Immortal<Counter>().count;
    Scenes::Register("Level", [] {});
    Node& survivor = Node::Create("Survivor");
    // Persistent nodes are the hard case, as they are meant to outlive a change of scene.
    survivor.MakePersistent();
    const Ref<Node> gone(&survivor);
    const Ref<Node> scene(&Node::Create("Scene"));

    Runtime::Reset();
    EXPECT_FALSE(gone || scene) << "every scene goes, the persistent one too";
    EXPECT_TRUE(Scenes::AllRoots().empty());
    EXPECT_FALSE(Scenes::IsRegistered("Level"));
    EXPECT_EQ(Scenes::Active().Name(), "");
    EXPECT_EQ(Immortal<Counter>().count, 0);
    // The virtual clock stood in 2031, so another year shows that it is no longer installed.
    EXPECT_NE(Clock::UtcNow().Year(), 2031);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);

    // Made after the reset, this node could take the place of an old one, which must not bring the
    // old reference back to life.
    const Ref<Node> next(&Node::Create("Next"));
    EXPECT_TRUE(next);
    EXPECT_FALSE(gone) << "a new object never takes the identity of one from the last run";
}

struct alignas(128) Wide {
    int value = 7;
};

// More than the stretch that states are made in holds.
struct Large {
    std::array<uint8_t, size_t(100) << 10> bytes{};
    // Lies behind the 102400 bytes, so a state that was given too little room is likely to show
    // here.
    int last = 9;
};

// Each number makes a type of its own, and so a state of its own with a value that identifies it.
template <int kN>
struct Numbered {
    int value = kN;
};

template <int... kN>
std::vector<const void*> MakeAtOnce(std::integer_sequence<int, kN...>) {
    // Sized before the threads start: each writes just its own element, so no lock is needed.
    std::vector<const void*> made(sizeof...(kN));
    std::vector<std::thread> threads;
    (threads.emplace_back([&made] { made[kN] = &Immortal<Numbered<kN>>(); }), ...);
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(((Immortal<Numbered<kN>>().value == kN) && ...));
    return made;
}

// However large or aligned, in this run and the next, and when made on several threads at once.
TEST(RuntimeReset, EveryStateIsMadeWholeAndApart) {
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(&Immortal<Wide>()) % alignof(Wide), 0u);
        // Filling the array would spoil a neighbour that overlaps it, which the next two checks
        // would notice.
        Immortal<Large>().bytes.fill(0xff);
        EXPECT_EQ(Immortal<Large>().last, 9);
        EXPECT_EQ(Immortal<Wide>().value, 7);
        ++Immortal<Counter>().count;
        // A count of 1 in the second run too means that the reset made the state anew.
        EXPECT_EQ(Immortal<Counter>().count, 1);
        Runtime::Reset();
    }
    std::vector<const void*> made = MakeAtOnce(std::make_integer_sequence<int, 8>());
    // Sorting brings equal addresses together, so adjacent_find would find two states that share a
    // place.
    std::ranges::sort(made);
    EXPECT_EQ(std::ranges::adjacent_find(made), made.end());
}

}  // namespace
}  // namespace Engine
