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
    survivor.MakePersistent();
    const Ref<Node> gone(&survivor);
    const Ref<Node> scene(&Node::Create("Scene"));

    Runtime::Reset();
    EXPECT_FALSE(gone || scene) << "every scene goes, the persistent one too";
    EXPECT_TRUE(Scenes::AllRoots().empty());
    EXPECT_FALSE(Scenes::IsRegistered("Level"));
    EXPECT_EQ(Scenes::Active().Name(), "");
    EXPECT_EQ(Immortal<Counter>().count, 0);
    EXPECT_NE(Clock::UtcNow().Year(), 2031);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);

    const Ref<Node> next(&Node::Create("Next"));
    EXPECT_TRUE(next);
    EXPECT_FALSE(gone) << "a new object never takes the identity of one from the last run";
}

}  // namespace
}  // namespace Engine
