// Flows, tweens and listeners whose owner is destroyed at each awkward moment of a frame. Run under the sanitizers,
// these are where a dangling frame, callback or listener would show.
#include <gmock/gmock.h>

#include "engine/assets/asset_loader.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/tween/tweens.h"
#include "support/frames.h"

namespace Engine {
namespace {

using Testing::RunFrames;

// What the flows and callbacks saw.
struct Notes {
    // One for each Watch flow whose frame has been torn down, whether it ran to its end or was cut
    // short.
    int unwound = 0;
    int resumedAfterOwner = 0;
    // Counted by callbacks that hold a Ref to the target and find it empty when they are called.
    int calledAfterOwner = 0;
    bool finished = false;
};

struct Sentinel {
    Notes* notes;
    // Lives in a coroutine's frame, so it runs when that frame is destroyed, even at a suspended
    // co_await. The notes must therefore outlive the flow.
    ~Sentinel() { ++notes->unwound; }
};

// Runs `act` in the hook or frame step that the test picks, in the frame that it picks.
struct Hooks : Component {
    std::function<void()> onUpdate, onLateUpdate, onDestroy;
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

struct Worker : Component {
    // A member coroutine keeps this in its frame, so resuming it after its node has gone would
    // reach into a destroyed component.
    Task<> Work(int frames) { co_await Frames(frames); }
};

Task<> Child(int frames) {
    co_await Frames(frames);
}

// What a flow is waiting for when its owner goes.
using Awaited = std::function<Task<>(Node& owner, Node& bystander)>;

// The waits are free coroutines, and the lambdas in the table below only call them. What a wait
// needs is thus a parameter kept in its own frame, not a capture of a lambda that may be gone by
// the time it resumes.
Task<> WaitFrames(int frames) {
    co_await Frames(frames);
}
Task<> WaitTween(Tween tween) {
    co_await tween;
}
Task<> WaitUntilFrame(int64_t frame) {
    co_await Until([frame] { return Time::FrameCount() >= frame; });
}
Task<> WaitDelay(float seconds) {
    co_await Delay(seconds);
}
Task<> WaitAll(int quick, int slow) {
    // With 1 and 3, the quick child is done while the slow one still waits, so a cut can fall
    // between the two.
    co_await WhenAll(Child(quick), Child(slow));
}
Task<> WaitMember(Worker& worker, int frames) {
    co_await worker.Work(frames);
}
// Let go of at once, so that the next load has to wait again. A load cut short still holds its key, so each owner has
// a key of its own.
Task<> WaitAsset(std::string key) {
    const auto load = AssetLoader::Load<int>(key);
    co_await load;
    AssetLoader::Release(load);
}

// Waits again and again, and notes it if it ever runs on once its owner has gone.
Task<> Watch(Ref<Node> owner, Node* bystander, Awaited awaited, Notes* notes) {
    // The owner is held by Ref, so it can be tested after the node has gone. The bystander is a
    // plain pointer that is used again at each round, so it has to stay alive as long as the flow
    // goes round.
    const Sentinel sentinel{notes};
    // Twenty rounds of at least a frame or so last well past the eight frames that the test runs,
    // so finished stays false unless the waits return too early.
    for (int round = 0; round < 20; ++round) {
        co_await awaited(*owner, *bystander);
        if (!owner) ++notes->resumedAfterOwner;
    }
    notes->finished = true;
}

TEST(OwnerDestroyed, AFlowEndsWhereItWaitsWhateverItWaitsForAndWhoeverDestroysItsOwner) {
    // Each of the eight waits is paired with each of the six destroyers, 48 runs in all. The times
    // are short so that rounds follow one another: at 1/60 of a second a frame, 0.02 and 0.03
    // seconds both lie between one frame and two.
    const std::vector<std::pair<const char*, Awaited>> waits = {
        {"frames", [](Node&, Node&) { return WaitFrames(1); }},
        {"until", [](Node&, Node&) { return WaitUntilFrame(Time::FrameCount() + 2); }},
        {"delay", [](Node&, Node&) { return WaitDelay(0.02f); }},
        {"a tween on the owner", [](Node& owner, Node&) { return WaitTween(Tweens::Scale(owner, 2, 0.03f)); }},
        {"a tween on another node",
         [](Node&, Node& bystander) { return WaitTween(Tweens::LocalMoveX(bystander, 5, 0.03f)); }},
        {"all of two tasks", [](Node&, Node&) { return WaitAll(1, 3); }},
        {"a member coroutine on the owner", [](Node& owner, Node&) { return WaitMember(*owner.Get<Worker>(), 2); }},
        {"an asset",
         [](Node& owner, Node&) {
             const std::string key = fmt::format("answer {}", owner.InstanceId());
             AssetLoader::Register(key, 42);
             return WaitAsset(key);
         }},
    };
    // Each acts in the third frame from now, when every wait above is under way.
    using Destroyer = std::function<void(Node & owner, Node & killer, Object & other)>;
    // The target frame is fixed when a destroyer calls this, not when the table is built: called
    // at frame 10, it acts at frame 13. The hooks run in every frame, so the comparison is for
    // equality, to act in that one alone.
    const auto inFrame3 = [](std::function<void()> act) {
        return [act = std::move(act), at = Time::FrameCount() + 3] {
            if (Time::FrameCount() == at) act();
        };
    };
    const std::vector<std::pair<const char*, Destroyer>> destroyers = {
        {"a flow resumed before it",
         [](Node& owner, Node&, Object& other) {
             // The Ref is passed as a parameter and so is kept in the coroutine's frame; a capture
             // would go with the temporary lambda at the end of this statement. The flow belongs
             // to other, so destroying the owner does not end the flow that does it.
             other.StartFlow([](Ref<Node> doomed) -> Task<> {
                 co_await Frames(2);
                 doomed->DestroyNow();
             }(&owner));
         }},
        {"its own update hook",
         [=](Node& owner, Node&, Object&) {
             // The callback is a member of a component on the very node it destroys, so the node
             // goes while its own hook is still on the stack.
             owner.Get<Hooks>()->onUpdate = inFrame3([&owner] { owner.DestroyNow(); });
         }},
        {"another node's late update",
         [=](Node& owner, Node& killer, Object&) {
             killer.Get<Hooks>()->onLateUpdate = inFrame3([&owner] { owner.DestroyNow(); });
         }},
        {"a tween's update on another node",
         [=](Node& owner, Node& killer, Object&) {
             // One second is 60 frames, so this tween is still being updated in the third.
             Tweens::LocalMoveY(killer, 9, 1).OnUpdate(inFrame3([&owner] { owner.DestroyNow(); }));
         }},
        {"the end of the frame",
         [=](Node& owner, Node& killer, Object&) {
             // Destroy, unlike DestroyNow, leaves the node in place until the end of the frame, so
             // the owner's flow may still be resumed in between.
             killer.Get<Hooks>()->onUpdate = inFrame3([&owner] { owner.Destroy(); });
         }},
        {"its parent's destruction",
         [=](Node& owner, Node& killer, Object&) {
             // The owner is never destroyed by name here: it goes as a child of the killer.
             owner.SetParent(&killer);
             killer.Get<Hooks>()->onUpdate = inFrame3([&killer] { killer.DestroyNow(); });
         }},
    };
    // Taken before the loop as the count that each pair must come back to, so a node left behind
    // is reported under the pair that left it.
    const size_t liveNodes = Node::LiveCount();
    for (const auto& [waitName, awaited] : waits) {
        for (const auto& [destroyerName, destroy] : destroyers) {
            Object other;
            Notes notes;
            Node& owner = Node::Create("Owner");
            owner.Add<Hooks>();
            owner.Add<Worker>();
            Node& killer = Node::Create("Killer");
            const Ref<Node> killerRef = killer;
            killer.Add<Hooks>();
            Node& bystander = Node::Create("Bystander");
            destroy(owner, killer, other);
            // Started after the destroyer's flow, so that one is resumed first.
            const Flow flow = owner.StartFlow(Watch(&owner, &bystander, awaited, &notes));
            RunFrames(8);

            const std::string context = std::string(waitName) + " / " + destroyerName;
            EXPECT_FALSE(flow.IsRunning()) << context;
            // Zero would mean that the flow's frame was never destroyed.
            EXPECT_EQ(notes.unwound, 1) << context;
            EXPECT_FALSE(notes.finished) << context;
            EXPECT_EQ(notes.resumedAfterOwner, 0) << context;
            EXPECT_EQ(Log::FailureCount(), 0) << context;
            // Empty after the parent's destruction, where the killer has already gone.
            if (killerRef) killerRef->DestroyNow();
            bystander.DestroyNow();
            RunFrames();
            EXPECT_EQ(Node::LiveCount(), liveNodes) << context;
        }
    }
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST(OwnerDestroyed, ATweenWhoseTargetGoesInItsOwnCallbacksCallsNothingMore) {
    // Each destroys the target from inside the tween, or from a sequence that holds it.
    using Setup = std::function<Tween(Node & target, Notes & notes)>;
    // Gives a callback that does no harm while the target lives and counts itself once it has
    // gone. It holds the notes by reference, so they must outlive the tween.
    const auto guarded = [](Node& target, Notes& notes) {
        return [target = Ref<Node>(&target), &notes] {
            if (!target) ++notes.calledAfterOwner;
        };
    };
    const std::vector<std::pair<const char*, Setup>> setups = {
        {"on start", [](Node& target,
                        Notes&) { return Tweens::Scale(target, 2, 0.1f).OnStart([&target] { target.DestroyNow(); }); }},
        {"on complete, with loops left",
         [=](Node& target, Notes& notes) {
             // Even if all three loops play out, 0.15 seconds is nine frames, well inside the 20
             // that are run.
             return Tweens::Scale(target, 2, 0.05f)
                 .SetLoops(3)
                 .OnComplete([&target] { target.DestroyNow(); })
                 .OnUpdate(guarded(target, notes));
         }},
        {"in a sequence's callback",
         [=](Node& target, Notes& notes) {
             // The target goes between the two moves, so neither the second move's start nor the
             // last callback may be heard.
             return Sequence(target)
                 .Append(Tweens::LocalMoveX(target, 1, 0.05f))
                 .AppendCallback([&target] { target.DestroyNow(); })
                 .Append(Tweens::LocalMoveX(target, 2, 0.05f).OnStart(guarded(target, notes)))
                 .AppendCallback(guarded(target, notes));
         }},
        {"in a joined member's update",
         [=](Node& target, Notes& notes) {
             // Both moves run side by side, so the second may be due in the same frame in which
             // the first destroys their target.
             return Sequence(target)
                 .Append(Tweens::LocalMoveX(target, 1, 0.1f).OnUpdate([&target] { target.DestroyNow(); }))
                 .Join(Tweens::LocalMoveY(target, 1, 0.1f).OnUpdate(guarded(target, notes)))
                 .OnComplete(guarded(target, notes));
         }},
        {"while its callback starts many more tweens",
         [=](Node& target, Notes& notes) {
             // The set of tweens grows by 200 while one of them is being updated, and then they
             // all lose their target before this update returns.
             return Tweens::Scale(target, 2, 0.1f).OnUpdate([&target, &notes, guard = guarded(target, notes)] {
                 for (int i = 0; i < 200; ++i) {
                     Tweens::LocalMoveX(target, float(i), 0.1f).OnUpdate(guard);
                 }
                 target.DestroyNow();
                 static_cast<void>(notes);
             });
         }},
        {"after killing every tween on it from inside one",
         [=](Node& target, Notes& notes) {
             Tweens::LocalMoveX(target, 3, 0.1f).OnUpdate(guarded(target, notes));
             return Tweens::Scale(target, 2, 0.1f).OnUpdate([&target] {
                 // Kill also takes in the tween whose update is running. The target still lives at
                 // this point, so a last update made by the kill would not be counted against it.
                 Tweens::Kill(target, KillAt::End);
                 target.DestroyNow();
             });
         }},
    };
    for (const auto& [name, setup] : setups) {
        Notes notes;
        Object owner;
        Node& target = Node::Create("Target");
        const Ref<Node> targetRef = target;
        const Tween tween = setup(target, notes);
        // The flow belongs to a separate object, so the target's end does not cut it directly: it
        // is still waiting on the tween when the tween goes.
        owner.StartFlow(WaitTween(tween));
        RunFrames(20);
        EXPECT_FALSE(targetRef) << name;
        EXPECT_EQ(notes.calledAfterOwner, 0) << name;
        EXPECT_FALSE(tween.IsAlive()) << name;
        EXPECT_EQ(Tweens::LiveCount(), 0u) << name;
        EXPECT_EQ(Log::FailureCount(), 0) << name;
    }
}

struct Listener : Component {
    void Hear() { ++heard; }
    int heard = 0;
};

TEST(OwnerDestroyed, AListenerIsSkippedOnceItsOwnerGoesEvenInTheMiddleOfARaise) {
    Event<> event;
    Node& early = Node::Create("Early");
    Node& late = Node::Create("Late");
    auto& lateListener = late.Add<Listener>();
    int lateHeard = 0;
    // The first listener destroys the second one's owner; the second must not be called, now or later.
    event.Add(&early.Add<Listener>(), [&late](/**/) { late.DestroyNow(); });
    // The late node is covered twice, once through its component as owner and once through the
    // node itself. Both must be added after the listener that destroys it, so that they are still
    // to come in that raise.
    event.Add(&lateListener, &Listener::Hear);
    event.Add(&late, [&lateHeard] { ++lateHeard; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(lateHeard, 0);
    // Only the early listener is left; both of the late node's have been dropped.
    EXPECT_EQ(event.Count(), 1u);

    // An owner that raises the event it listens to from its own destroy hook.
    Node& selfish = Node::Create("Selfish");
    auto& hooks = selfish.Add<Hooks>();
    auto& listener = selfish.Add<Listener>();
    event.Clear();
    event.Add(&listener, &Listener::Hear);
    // The event is raised while its listener's owner is being destroyed, and once more after that
    // frame, when nothing of the owner is left to call.
    hooks.onDestroy = [&event] { event.Raise(); };
    selfish.Destroy();
    RunFrames();
    event.Raise();
    // Early is the one node still alive.
    EXPECT_EQ(Node::LiveCount(), 1u);
    EXPECT_EQ(Log::FailureCount(), 0);
}

TEST(OwnerDestroyed, AQuitInTheMiddleOfEverythingEndsItAll) {
    Notes notes;
    Node& owner = Node::Create("Owner");
    owner.Add<Worker>();
    Node& bystander = Node::Create("Bystander");
    owner.StartFlow(
        Watch(&owner, &bystander, [](Node& node, Node&) { return WaitTween(Tweens::Scale(node, 2, 1)); }, &notes));
    // This flow belongs to the runtime's lifetime and not to a node, so the quit has to end it as
    // well as the one on the owner.
    Runtime::Lifetime().StartFlow(Watch(&bystander, &owner, [](Node&, Node&) { return WaitFrames(1); }, &notes));
    RunFrames(3);
    // No frame is run after this, so flows, nodes and tweens must all be gone by the time Quit
    // returns.
    Runtime::Quit();
    EXPECT_EQ(notes.unwound, 2);
    EXPECT_EQ(notes.resumedAfterOwner, 0);
    EXPECT_EQ(Node::LiveCount(), 0u);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

}  // namespace
}  // namespace Engine
