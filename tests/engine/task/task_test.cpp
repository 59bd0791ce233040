/*
 * Starts coroutines as flows or routines of an owner, runs a set number of frames, and checks what
 * they noted in a trace and in which order. The small tasks at the top are the building blocks:
 * they wait, note, fail, or run an action given by the test. Traces are passed by pointer and have
 * to outlive the flows that write to them.
 */
#include "engine/task/task.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::RunFrames;
using Trace = std::vector<std::string>;

// Notes when the frame that holds it is destroyed.
struct Sentinel {
    Trace* trace;
    ~Sentinel() { trace->push_back("unwound"); }
};

// The text is taken by value, so that the coroutine's frame holds its own copy across the wait; a
// reference could outlive its string.
Task<> Note(Trace* trace, std::string text, int frames) {
    co_await Frames(frames);
    trace->push_back(text);
}

Task<> DoThenNote(Trace* trace, std::function<void()> action) {
    const Sentinel sentinel{trace};
    co_await NextFrame();
    action();
    // No wait lies between the action and this line, so it is reached even when the action ended
    // the flow.
    trace->push_back("acted");
    co_await Note(trace, "too late", 1);
}

Task<> AwaitThenNote(Trace* trace, Task<> inner) {
    co_await inner;
    trace->push_back("outer");
}

Task<int> Fail(int frames) {
    co_await Frames(frames);
    throw std::runtime_error("broken");
}

// The same failure, from a wait's condition on its first test.
Task<int> FailInCondition(int frames) {
    // An Until is first tested a frame after it begins, so with one frame less here both kinds of
    // failure come in the same frame.
    co_await Frames(frames - 1);
    co_await Until([]() -> bool { throw std::runtime_error("broken"); });
    co_return 0;
}

struct Actor : Component {
    Task<> NoteLater(Trace* trace) {
        co_await Frames(2);
        trace->push_back(GetNode().Name());
    }
};

TEST(Task, DelaysCountTheirOwnClock) {
    Object owner;
    int scaled = 0, unscaled = 0, frames = 0;
    const auto flag = [](int* at, Wait (*wait)(float)) -> Task<> {
        co_await wait(0.5f);
        *at = int(Time::FrameCount());
    };
    owner.StartFlow(flag(&scaled, Delay));
    owner.StartFlow(flag(&unscaled, DelayUnscaled));
    owner.StartFlow(flag(&frames, [](float) { return Frames(5); }));

    // Half a second is 30 frames here. The 10 frames at scale 0 do not count for the scaled delay,
    // which ends at 10 + 30 = 40.
    Time::SetScale(0);
    RunFrames(10);
    Time::SetScale(1);
    RunFrames(40);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(unscaled, 30);
    EXPECT_EQ(scaled, 40);
}

// Begins a wait in its first update, and makes its condition true later in that update.
struct Waiter : Component {
    Wait (*wait)(std::function<bool()>) = nullptr;
    int64_t begun = -1, resumed = -1;
    bool ready = false;

    Task<> AwaitReady() {
        co_await wait([this] { return ready; });
        resumed = Time::FrameCount();
    }
    void OnUpdate() override {
        if (begun >= 0) return;
        begun = Time::FrameCount();
        StartFlow(AwaitReady());
        // Set only after the wait began: a test made at once would find it false, one made later
        // in this frame finds it true.
        ready = true;
    }
};

TEST(Task, AWhenBegunInAFrameIsTestedWithThatFramesWaitsAndAnUntilInTheNext) {
    for (const auto& [wait, frames] : {std::pair(&When, 0), std::pair(&Until, 1)}) {
        auto& waiter = Node::Create("Waiter").Add<Waiter>();
        waiter.wait = wait;
        RunFrames(3);
        EXPECT_EQ(waiter.resumed - waiter.begun, frames);
    }
}

TEST(Task, WhenAllRunsItsTasksSideBySide) {
    Object owner;
    Trace trace;
    // Side by side they end with the slower one, in frame 3; one after the other they would need
    // 4.
    owner.StartFlow(AwaitThenNote(&trace, WhenAll(Note(&trace, "slow", 3), Note(&trace, "quick", 1))));
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("quick", "slow", "outer"));
}

TEST(Task, AFlowEndedFromInsideRunsToItsNextWaitAndNoFurther) {
    using Ending = std::function<void(Node&, CancelSource&, Flow)>;
    const std::vector<Ending> endings = {
        [](Node& node, CancelSource&, Flow) { node.DestroyNow(); },
        [](Node& node, CancelSource&, Flow) { node.Destroy(); },
        [](Node& node, CancelSource&, Flow) { node.StopFlows(); },
        [](Node&, CancelSource& source, Flow) { source.Renew(); },
        [](Node&, CancelSource&, Flow flow) { flow.Stop(); },
    };
    for (const Ending& end : endings) {
        Trace trace;
        Node& node = Node::Create("Owner");
        CancelSource source;
        // Declared before it is assigned, as the action refers to it. The action runs a frame
        // later, when this holds the running flow.
        Flow flow;
        flow =
            node.StartFlow(AwaitThenNote(&trace, DoThenNote(&trace, [&] { end(node, source, flow); })), source.Token());
        RunFrames(5);
        EXPECT_THAT(trace, ElementsAre("acted", "unwound"));
        EXPECT_FALSE(flow.IsRunning());
    }
}

TEST(Task, AConditionMayStopItsOwnFlow) {
    Object owner;
    Trace trace;
    const auto waiter = [](Trace* notes, Object* host) -> Task<> {
        // Stops the flow and then returns true, which would resume the flow if it were still
        // running.
        co_await Until([host] { return host->StopFlows(), true; });
        notes->push_back("resumed");
    };
    owner.StartFlow(waiter(&trace, &owner));
    RunFrames(3);
    EXPECT_TRUE(trace.empty());
}

TEST(Task, DeactivationEndsRoutinesButNotFlows) {
    Trace trace;
    auto& actor = Node::Create("Host").Add<Actor>();
    actor.StartFlow(Note(&trace, "flow", 2));
    actor.StartRoutine(Note(&trace, "deactivated routine", 2));
    // Going off and on again with no frame between is enough to end the routine.
    actor.GetNode().SetActive(false);
    actor.GetNode().SetActive(true);
    actor.StartRoutine(Note(&trace, "disabled routine", 2));
    actor.SetEnabled(false);
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("flow", "disabled routine"));
}

TEST(Task, AMemberCoroutineEndsWithItsObjectWhoeverOwnsTheFlow) {
    Object owner;
    Trace trace;
    auto& actor = Node::Create("Doomed").Add<Actor>();
    // The owner outlives the actor, but NoteLater uses its actor after the wait. The flow must
    // therefore end with the actor, with neither the outer note nor a logged failure.
    const Flow flow = owner.StartFlow(AwaitThenNote(&trace, actor.NoteLater(&trace)));
    actor.GetNode().Destroy();
    RunFrames(4);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(flow.IsRunning());
    EXPECT_EQ(Log::FailureCount(), 0);
}

TEST(Task, AFailureReachesItsAwaiterOrElseTheLog) {
    for (const auto fail : {&Fail, &FailInCondition}) {
        Testing::LogCapture log;
        Object owner;
        Trace trace;
        const auto catcher = [](Trace* notes, Task<int> failing) -> Task<> {
            try {
                co_await failing;
            } catch (const std::runtime_error& error) {
                notes->push_back(error.what());
            }
        };
        owner.StartFlow(catcher(&trace, fail(1)));
        // No task awaits this one, so its failure goes to the log; the first is caught, which
        // keeps the count at 1.
        owner.StartFlow(IgnoreResult(fail(2)));
        owner.StartFlow(Note(&trace, "unharmed", 3));
        RunFrames(3);
        EXPECT_THAT(trace, ElementsAre("broken", "unharmed"));
        EXPECT_EQ(log.Count("broken"), 1);
    }
}

}  // namespace
}  // namespace Engine
