/*
 * Checks single tweens and sequences by stepping the runtime a counted number of frames, sixty to
 * the second, and reading back node values, callback counts and whether handles are alive. A tween
 * made on a node goes into a shared registry and is stepped in a pass each frame. Deaths,
 * callbacks and new tweens can fall in the middle of such a pass, and several tests aim there. As
 * the registry is shared, a test that counts live tweens has to end its own first.
 */
#include <array>
#include <bit>
#include <cstdint>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/task/task.h"
#include "engine/tween/tweens.h"
#include "support/frames.h"

namespace Engine {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

// Parameters are copied into the coroutine, so the handle lives on while it waits. The pointed-to
// count must outlive the wait; it rises only once the awaiter is resumed.
Task<> AwaitThenCount(Tween tween, int* count) {
    co_await tween;
    ++*count;
}

TEST(Tween, EveryEaseEndsOnTheExactValueOnTime) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        Node& node = Node::Create("Mover");
        const Tween tween = Tweens::LocalMoveX(node, 0.7f, 0.5f).From(0.1f).SetEase(Ease(ease));
        // Half a second is 30 frames: alive after 29, gone after one more. The end must be 0.7f
        // itself, not a sum that comes close to it.
        RunFrames(29);
        EXPECT_TRUE(tween.IsAlive());
        RunFrames();
        EXPECT_FALSE(tween.IsAlive());
        EXPECT_EQ(node.LocalPosition().x, 0.7f) << ease;
    }
    // In its first half, InOut is In at double speed and half height: 0.5 cubed, halved, is
    // 0.0625. Out is In turned round: 1 - 0.5 squared is 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

// The curves that are worked out in place, where the tween pass calls them, give what they always gave, to the bit,
// before, within and past their ends, and at another overshoot: tweens that use them move as they did.
TEST(Tween, ThePowerAndBackEasesGiveTheirValuesToTheBit) {
    // Folds 38432 values into one number: 16 eases, 1201 steps from -0.1 to 1.1, two overshoots.
    // The order counts, so reordering or extending the lists changes the result just as a changed
    // curve does. A mismatch does not tell which ease is off; the next test does.
    uint64_t hash = 0xcbf29ce484222325;
    for (const Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                            Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint,
                            Ease::OutQuint, Ease::InOutQuint, Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        for (int step = -100; step <= 1100; ++step) {
            for (const float overshoot : {kDefaultOvershoot, 0.5f}) {
                const float value = Evaluate(ease, float(step) / 1000, overshoot);
                hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3;
            }
        }
    }
    EXPECT_EQ(hash, 0x08e1b661d22e5df5u);
}

// Ease lists three forms of each family in turn: In, Out and InOut, made from the family's In form.
TEST(Tween, EachEaseIsItsFormOfItsFamily) {
    // Ease 0 belongs to no family, hence the - 1. Ease 5 gives family 4 / 3 = 1 and form 4 % 3 =
    // 1: the Out form of the second family.
    for (int ease = 1; ease <= int(Ease::InOutBounce); ++ease) {
        const auto family = Detail::EaseFamily((ease - 1) / 3);
        const auto in = [family](float t, float overshoot) { return Detail::EaseIn(family, t, overshoot); };
        for (int step = -10; step <= 110; ++step) {
            const float t = float(step) / 100;
            for (const float overshoot : {kDefaultOvershoot, 0.5f}) {
                const float expected = std::array{
                    in(t, overshoot),
                    1 - in(1 - t, overshoot),
                    t < 0.5f ? in(2 * t, overshoot * 1.525f) / 2 : 1 - in(2 - 2 * t, overshoot * 1.525f) / 2,
                }[(ease - 1) % 3];
                ASSERT_EQ(std::bit_cast<uint32_t>(Evaluate(Ease(ease), t, overshoot)),
                          std::bit_cast<uint32_t>(expected))
                    << "ease " << ease << " at " << t;
            }
        }
    }
}

TEST(Tween, AwaitersResumeHoweverItEnds) {
    using Ending = std::function<void(Node&, Tween)>;
    // The flag says whether OnComplete runs. Killing at the end completes the tween; a plain kill,
    // a destroyed target and a callback that throws do not. Switching the node off ends nothing:
    // the tween plays on and completes in its own time. In each case the awaiter must resume
    // exactly once.
    const std::pair<Ending, bool> completesByEnding[] = {
        {[](Node&, Tween tween) { tween.Kill(); }, false},
        {[](Node&, Tween tween) { tween.Kill(KillAt::End); }, true},
        {[](Node& node, Tween) { Tweens::Kill(node); }, false},
        {[](Node& node, Tween) { Tweens::Kill({&node, "grow"}, KillAt::End); }, true},
        {[](Node& node, Tween) { node.DestroyNow(); }, false},
        {[](Node& node, Tween tween) { tween.OnUpdate([&node] { node.DestroyNow(); }); }, false},
        {[](Node&, Tween tween) { tween.OnUpdate([] { throw std::runtime_error("broken"); }); }, false},
        {[](Node& node, Tween) { node.SetActive(false); }, true},
    };
    for (const auto& [end, completes] : completesByEnding) {
        Object owner;
        Node& node = Node::Create("Target");
        int completed = 0, resumed = 0;
        const Tween tween = Tweens::Scale(node, 2, 0.1f).SetId({&node, "grow"}).OnComplete([&] { ++completed; });
        owner.StartFlow(AwaitThenCount(tween, &resumed));
        // Two of the tween's six frames, so that the ending strikes midway; the ten after it are
        // enough to play out the rest.
        RunFrames(2);
        end(node, tween);
        RunFrames(10);
        EXPECT_EQ(completed, completes ? 1 : 0);
        EXPECT_EQ(resumed, 1);
    }
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

// A pass that found every tween alive last time, with nothing retired since, still finds each one that has died.
TEST(Tween, ATweenWritesNothingOnceItsTargetOrTokenIsGoneEvenWhenEveryOtherLives) {
    struct Case {
        const char* name;
        // Starts a tween that writes to `written`, and ends it by the given frame's end.
        std::function<void(bool& ended, int& written)> run;
    };
    // Counts only writes made after ended is set, so those from the tween's normal life do not
    // matter.
    const auto counting = [](bool& ended, int& written) {
        return [&ended, &written](float) { written += ended ? 1 : 0; };
    };
    const Case cases[] = {
        {"its target destroyed by an earlier tween's step in the same pass",
         [&](bool& ended, int& written) {
             Node& first = Node::Create("First");
             Node& second = Node::Create("Second");
             int updates = 0;
             // Made first, so it steps first: in the third frame it destroys the node of a tween
             // that is still to come in the same pass.
             Tweens::LocalMoveX(first, 10, 1).OnUpdate([&] {
                 if (++updates != 3) return;
                 second.DestroyNow();
                 ended = true;
             });
             Tweens::Float(second, 0, 1, 1, counting(ended, written));
             RunFrames(6);
             // Its tween lasts a second and would otherwise outlive the local that its callback
             // counts in, and show in the live count.
             first.DestroyNow();
         }},
        {"its token cancelled between two passes",
         [&](bool& ended, int& written) {
             CancelSource cancels;
             Node& node = Node::Create("Node");
             Tweens::Float(node, 0, 1, 1, counting(ended, written)).SetToken(cancels.Token());
             RunFrames(3);
             cancels.Cancel();
             ended = true;
             RunFrames(3);
             node.DestroyNow();
         }},
        {"made after a pass on a target destroyed before it",
         [&](bool& ended, int& written) {
             Node& node = Node::Create("Node");
             RunFrames(2);
             node.DestroyNow();
             // Set before the tween is even made, so its very first write would count.
             ended = true;
             // Whatever the frame draws comes after its tweens, and before the destroyed node is gone.
             Runtime::RunFrame(Testing::kFrame, [&] { Tweens::Float(node, 0, 1, 1, counting(ended, written)); });
             RunFrames(3);
         }},
    };
    for (const Case& test : cases) {
        bool ended = false;
        int written = 0;
        test.run(ended, written);
        EXPECT_TRUE(ended) << test.name;
        EXPECT_EQ(written, 0) << test.name;
        // One more pass, since the dead are swept out at a pass's end.
        RunFrames();
        EXPECT_EQ(Tweens::LiveCount(), 0u) << test.name;
    }
}

TEST(Tween, ATweenEndedByItsStartCallbackOrItsReadWritesOnlyWhatTheEndingDoes) {
    using Ending = std::function<void(Tween&)>;
    // Each ending meets two tweens, one ended in its start callback and one in its own read. A
    // plain kill must keep both from writing. Killing at the end gives one write of 1 from each,
    // with no second one from the step that was under way.
    const std::pair<Ending, std::vector<float>> writesByEnding[] = {
        {[](Tween& tween) { tween.Kill(); }, {}},
        {[](Tween& tween) { tween.Kill(KillAt::End); }, {1, 1}},
    };
    for (const auto& [end, expected] : writesByEnding) {
        Node& node = Node::Create("Target");
        std::vector<float> writes;
        const auto write = [&](Vec4 value) { writes.push_back(value.x); };
        // Declared before they are made, as the lambdas hold them by reference. This needs the
        // start and the read to come in the first frame and not inside To, when the handles are
        // still empty.
        Tween byStart, byRead;
        byStart = Tweens::To(node, [] { return Vec4(0); }, write, Vec4(1), 0.5f).OnStart([&] { end(byStart); });
        byRead = Tweens::To(node, [&] { return end(byRead), Vec4(0); }, write, Vec4(1), 0.5f);
        RunFrames(3);
        EXPECT_EQ(writes, expected);
        EXPECT_FALSE(byStart.IsAlive());
        EXPECT_FALSE(byRead.IsAlive());
    }
}

TEST(Tween, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Node& node = Node::Create("Target");
    Tweens::LocalMoveX(node, 1, 0.1f);
    Tweens::LocalMoveY(node, 1, 0.1f).Unscaled();
    Tweens::Scale(node, 2, 0.1f).SetClock(TweenClock::FixedStep);
    // A whole second at scale 0 is ten times the tweens' duration: the unscaled one finishes,
    // while the scaled and the fixed-step ones do not move.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(node.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    Time::SetScale(1);
    RunSeconds(0.2);
    EXPECT_EQ(node.LocalScale(), Vec3(2));
}

TEST(Tween, ASteppedTweenPosesWholeStepsWhenTheSharedClockCountsAPoseAndStillEndsOnTime) {
    Node& node = Node::Create("Mover");
    // Started a frame after the shared clock counted a pose, so that steps counted from its own start would fall in
    // other frames than the clock's.
    const int64_t startPose = Time::PoseCount(7);
    while (Time::PoseCount(7) == startPose)
        RunFrames();
    RunFrames();
    const Tween tween = Tweens::LocalMoveX(node, 1, 0.5f).SetEase(Ease::Linear).SetSteps(7);
    std::vector<float> poses;
    for (int frame = 1; frame <= 30; ++frame) {
        const float before = node.LocalPosition().x;
        const int64_t pose = Time::PoseCount(7);
        RunFrames();
        // Keeps only frames that moved the node. A pose lasts 1/7 s and the tween 0.5 s, so a
        // whole step covers 2/7 of the way. Frame 30 is let off the clock check below, as the end
        // comes on time even between two poses.
        if (node.LocalPosition().x == before) continue;
        poses.push_back(node.LocalPosition().x);
        if (frame < 30) EXPECT_NE(Time::PoseCount(7), pose) << frame;
    }
    // Its steps count from the clock's next pose, most of a step after its start: two of them before the end, on time.
    EXPECT_THAT(poses, testing::Pointwise(testing::FloatEq(), {2 / 7.f, 4 / 7.f, 1.f}));
    EXPECT_FALSE(tween.IsAlive());
}

TEST(Tween, JumpsPunchesAndShakesLeaveTheirWayAndComeBack) {
    Node& jumper = Node::Create("Jumper");
    Node& punched = Node::Create("Punched");
    Tweens::LocalJump(jumper, {10, 2, 0}, 4, 1, 1);
    Tweens::PunchScale(punched, Vec3(0.3f), 1);
    Tweens::ShakePosition(punched, 1, 1);
    RunFrames(1);
    EXPECT_GT(punched.LocalScale().x, 1.1f);
    EXPECT_NE(punched.LocalPosition(), Vec3(0));
    RunFrames(29);
    // Halfway, the jump adds its full height of 4 to half of the rise to 2.
    EXPECT_NEAR(jumper.LocalPosition().y, 5, 1e-3);
    RunFrames(30);
    EXPECT_EQ(jumper.LocalPosition(), Vec3(10, 2, 0));
    EXPECT_EQ(punched.LocalScale(), Vec3(1));
    EXPECT_EQ(punched.LocalPosition(), Vec3(0));
}

// The dead are swept out at the end of a pass, and those left move up: each must still be told apart by its handle.
TEST(Tween, TweensLeftAfterOthersAreSweptKeepTheirOwnSettingsAndTime) {
    Node& gone = Node::Create("Gone");
    Node& first = Node::Create("First");
    Node& second = Node::Create("Second");
    // Made first, so that sweeping it moves the two others up.
    Tweens::LocalMoveX(gone, 1, 1);
    const Tween paused = Tweens::LocalMoveX(first, 1, 1).From(0).SetEase(Ease::Linear);
    const Tween moving = Tweens::LocalMoveX(second, 1, 2).From(0).SetEase(Ease::Linear);
    gone.Destroy();
    RunFrames(6);
    paused.Pause();
    EXPECT_EQ(paused.Duration(), 1);
    EXPECT_EQ(moving.Duration(), 2);
    RunFrames(24);
    // Paused after 6 of its 60 frames, x stays at 0.1, while the other goes on to 30 of 120
    // frames, 0.25. Mixed-up records would show in either.
    EXPECT_NEAR(first.LocalPosition().x, 0.1, 1e-5);
    EXPECT_NEAR(second.LocalPosition().x, 0.25, 1e-5);
    // One made after the sweep takes the place after the last.
    const Tween later = Tweens::LocalMoveX(first, 2, 1);
    RunFrames(90);
    EXPECT_FALSE(moving.IsAlive());
    EXPECT_FALSE(later.IsAlive());
    EXPECT_TRUE(paused.IsAlive());
    // The paused tween is on this node too: it stays alive but writes nothing over the later
    // tween's end value.
    EXPECT_EQ(first.LocalPosition().x, 2);
    EXPECT_EQ(second.LocalPosition().x, 1);
}

// A tween's own callbacks and writes may make so many tweens that the registry's array moves: the tween that ran them
// must step on from where it was, with its own settings.
TEST(Tween, CallbacksAndWritesThatMakeManyTweensLeaveTheirTweenSteppingAsBefore) {
    Node& node = Node::Create("Target");
    Node& crowd = Node::Create("Crowd");
    // The crowd's tweens last 5 s, so they are still alive while the results are checked. They
    // write only the crowd's y and leave the values measured on node alone.
    const auto makeMany = [&crowd] {
        for (int i = 0; i < 3000; ++i) {
            Tweens::LocalMoveY(crowd, float(i), 5);
        }
    };
    std::vector<float> writes;
    bool madeByWrite = false;
    const Tween tween = Tweens::To(
                            node, [&] { return makeMany(), Vec4(1); },
                            [&](Vec4 value) {
                                writes.push_back(value.x);
                                // Only the first write makes more tweens; otherwise each step
                                // would add another 3000.
                                if (!std::exchange(madeByWrite, true)) makeMany();
                            },
                            Vec4(3), 0.5f)
                            .SetEase(Ease::Linear)
                            .SetDelay(0.25f)
                            .SetLoops(2, LoopType::Yoyo)
                            .OnStart(makeMany)
                            .OnUpdate([&, updates = 0]() mutable {
                                if (++updates == 2) makeMany();
                            });
    int sequenceCalls = 0;
    const Tween sequence =
        Sequence(node)
            .Append(Tweens::LocalMoveX(node, 2, 0.2f).From(0).SetEase(Ease::Linear).OnComplete(makeMany))
            .AppendCallback([&] { ++sequenceCalls, makeMany(); })
            .Append(Tweens::LocalMoveX(node, 4, 0.2f).SetEase(Ease::Linear))
            .SetLoops(2);
    // Past its delay of 0.25 s, the tween is halfway from 1 to 3, at 2. The sequence, 0.4 s a
    // loop, is 0.1 s into its second: halfway from 0 to 2, at 1.
    RunSeconds(0.25 + 0.25);
    ASSERT_FALSE(writes.empty());
    EXPECT_NEAR(writes.back(), 2, 1e-3);
    EXPECT_NEAR(node.LocalPosition().x, 1, 0.1);
    // Makes 1.3 s in all. The tween needs 0.25 + 2 * 0.5 = 1.25 s and ends where its yoyo began;
    // the sequence needs 0.8 s.
    RunSeconds(0.8);
    EXPECT_EQ(writes.back(), 1);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(sequenceCalls, 2);
    EXPECT_FALSE(sequence.IsAlive());
    EXPECT_EQ(node.LocalPosition().x, 4);
    EXPECT_EQ(Log::FailureCount(), 0);
    crowd.DestroyNow();
    RunFrames(2);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST(Sequence, MembersStartFromWhereTheLastLeftOffAndLoopsRepeatCallbacks) {
    Node& node = Node::Create("Target");
    int calls = 0;
    // One loop lasts 2 s: x reaches 10 at 0.5 s, with y moving only in the second half of that
    // time, then rests until 1 s and reaches 20 at 2 s, where the callback comes.
    Sequence(node)
        .Append(Tweens::LocalMoveX(node, 10, 0.5f))
        .Join(Tweens::LocalMoveY(node, 3, 0.25f).SetDelay(0.25f))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveX(node, 20, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    RunSeconds(0.25);
    EXPECT_NEAR(node.LocalPosition().y, 0, 1e-3);
    RunSeconds(1.25);
    EXPECT_NEAR(node.LocalPosition().x, 15, 1e-3);
    // Now 0.25 s into the second loop: x went back to 0 and, by the default ease, is three
    // quarters of the way to 10 at half the time.
    RunSeconds(0.75);
    EXPECT_NEAR(node.LocalPosition().x, 7.5, 1e-3);
    EXPECT_EQ(calls, 1);
    RunSeconds(4);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node.LocalPosition(), Vec3(20, 3, 0));
}

TEST(Sequence, AYoyoEndsWhereItBeganAndADeadMemberIsSkipped) {
    Node& node = Node::Create("Target");
    Node& doomed = Node::Create("Doomed");
    const Tween sequence = Sequence(node)
                               .Append(Tweens::LocalMoveX(node, 1, 0.2f))
                               .Append(Tweens::Scale(doomed, 2, 0.2f))
                               .Append(Tweens::LocalMoveX(node, 5, 0.2f))
                               .SetLoops(2, LoopType::Yoyo);
    doomed.DestroyNow();
    // The dead member's 0.2 s still count. Without them a loop would last 0.4 s, and by now the
    // yoyo would have brought x back to 1.
    RunSeconds(0.6);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(node.LocalPosition().x, 0);
    EXPECT_FALSE(sequence.IsAlive());
    EXPECT_EQ(Log::FailureCount(), 0);
}

// A sequence has no value of its own: going back to its start, whether restarted or as a looping member of another,
// puts back only what its members wrote.
TEST(Sequence, ARestartedOrNestedSequenceGoesBackThroughItsMembers) {
    Node& node = Node::Create("Target");
    const Tween inner = Sequence(node).Append(Tweens::LocalMoveX(node, 4, 0.2f).From(1).SetEase(Ease::Linear));
    const Tween outer = Sequence(node).Append(inner).AppendInterval(0.1f).SetLoops(2);
    // The outer loop lasts 0.3 s, so this is 0.05 s into its second: the inner one is a quarter of
    // the way from 1 to 4, at 1.75.
    RunSeconds(0.35);
    EXPECT_NEAR(node.LocalPosition().x, 1.75, 1e-3);
    outer.Restart();
    // Restart puts the value back at once, without waiting for a frame, and to the member's own
    // From value of 1, not to the 0 that the node had at first.
    EXPECT_EQ(node.LocalPosition().x, 1);
    RunSeconds(0.7);
    EXPECT_EQ(node.LocalPosition().x, 4);
    EXPECT_FALSE(outer.IsAlive());
    EXPECT_EQ(Log::FailureCount(), 0);
}

}  // namespace
}  // namespace Engine
