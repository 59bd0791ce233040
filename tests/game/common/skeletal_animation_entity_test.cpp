/*
 * Plays a one-shot clip through the entity and counts frames until its callback arrives. The
 * fixture wires an animator with a 1.2 second clip to the entity and counts the serialized
 * callback separately from the one passed to Play. The tests cover the timing under two time
 * scales, a custom delay, switching off and the placement under a parent.
 */
#include "game/common/utilities/skeletal_animation_entity.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace Halvern {
namespace {

using namespace Engine;
using namespace Testing;

class SkeletalAnimationEntityTest : public ::testing::Test {
protected:
    SkeletalAnimationEntityTest() {
        Node& node = Node::Create("Effect");
        animator = node.Add<Animator>();
        animator->AddClip(AnimationClip("burst", 1.2f));
        entity = node.Add<SkeletalAnimationEntity>();
        entity->_skeletonAnimation = animator;
        entity->_playedAnim = "burst";
        entity->_serializedCallback.Add([this] { ++events; });
    }
    // The time scale is global, and the timing test leaves it at 0.5.
    ~SkeletalAnimationEntityTest() override { Time::SetScale(1); }

    // Frames until the callback, or -1.
    int FramesUntilDone(int limit) {
        // A callback that arrives while the flow is being started counts as 0 frames.
        bool done = false;
        entity->StartFlow(entity->Play([&] { done = true; }));
        for (int frame = 0; frame <= limit; ++frame) {
            if (done) return frame;
            RunFrames();
        }
        return -1;
    }

    Ref<Animator> animator;
    Ref<SkeletalAnimationEntity> entity;
    int events = 0;
};

TEST_F(SkeletalAnimationEntityTest, ReportsAFrameAndTheClipsLengthOfGameTimeAfterItStarts) {
    // At 60 frames a second, 1.2 seconds are 72 frames, and twice that at half scale. The extra 1
    // is the frame before the clip starts.
    for (const auto [scale, frames] : {std::pair{1.0f, 1 + 72}, {0.5f, 1 + 144}}) {
        Time::SetScale(scale);
        const int took = FramesUntilDone(400);
        EXPECT_NEAR(took, frames, 1) << scale;
    }
    EXPECT_EQ(events, 2);
    EXPECT_EQ(animator->Current(0), nullptr) << "played once";
}

TEST_F(SkeletalAnimationEntityTest, ACustomDelayOfNothingReportsOnTheNextFrameAndSwitchingOffStopsTheClip) {
    entity->_callbackType = SkeletalAnimationEntity::CallbackType::CustomDelay;
    EXPECT_EQ(FramesUntilDone(10), 1);
    entity->Play();
    EXPECT_NE(animator->Current(0), nullptr);
    entity->SetEnabled(false);
    EXPECT_EQ(animator->Current(0), nullptr);
}

TEST_F(SkeletalAnimationEntityTest, PlayedUnderAParentItStandsAtItsOffset) {
    Node& parent = Node::Create("Parent");
    parent.SetPosition({100, 100, 0});
    entity->_localPositionSpawnOffset = {5, -5};
    entity->StartFlow(entity->Play(parent, {}));
    EXPECT_EQ(entity->GetNode().Parent(), &parent);
    // The offset is local: the parent's 100, 100 does not enter into it, and z stays 0.
    EXPECT_EQ(entity->GetNode().LocalPosition(), Vec3(5, -5, 0));
}

}  // namespace
}  // namespace Halvern
