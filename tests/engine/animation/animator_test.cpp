#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "support/frames.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::RunSeconds;

TEST(Animator, PlaysQueuesAndReportsEveryClipOnceEvenWhenReplaced) {
    Node& lid = Node::Create("Lid");
    auto& animator = lid.Add<Animator>();
    animator.AddClip(AnimationClip("open").Drive(lid, Channel::Y, {{0, 1}, {0.5f, 9}}).Signal(0, "creak"));
    animator.AddClip(AnimationClip("idle", 10).Looping());
    std::vector<std::string> heard;
    animator.signalled.Add([&](const std::string& text) { heard.push_back(text); });
    animator.completed.Add([&](const std::string& clip) { heard.push_back(clip + " completed"); });
    animator.ended.Add([&](const std::string& clip) { heard.push_back(clip + " ended"); });

    animator.Play("open");
    animator.Queue("idle");
    EXPECT_EQ(lid.LocalPosition().y, 1);
    EXPECT_TRUE(heard.empty());
    RunSeconds(1);
    EXPECT_EQ(lid.LocalPosition().y, 9);
    animator.SetTrigger("open");
    RunSeconds(0.1);
    EXPECT_THAT(heard, ElementsAre("creak", "open completed", "open ended", "idle completed", "idle ended", "creak"));
}

// A clip that loops at rest changes its targets only when a pose is due, and still reaches its end.
TEST(Animator, PosesAsOftenAsItIsToldAndEndsWhereItsClipEnds) {
    Node& lid = Node::Create("Lid");
    auto& animator = lid.Add<Animator>();
    animator.AddClip(AnimationClip("rise").Drive(lid, Channel::Y, {{0, 0}, {0.45f, 45}}).Posed(10));
    animator.Play("rise");
    int changes = 0;
    float last = lid.LocalPosition().y;
    for (int frame = 0; frame < 30; ++frame) {
        Testing::RunFrames(1);
        if (lid.LocalPosition().y != last) ++changes;
        last = lid.LocalPosition().y;
    }
    EXPECT_EQ(last, 45) << "its end, between two poses, is posed";
    // Four or five poses fall due on the shared clock within its 0.45 s, and its end may be one of them.
    EXPECT_GE(changes, 4);
    EXPECT_LE(changes, 6);
}

}  // namespace
}  // namespace Engine
