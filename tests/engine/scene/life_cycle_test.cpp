/*
 * Checks the order in which hooks run through creation, activation, pause, prefab copies, scene
 * changes and destruction. A Probe adds a line to one shared trace at each hook, and tests run
 * frames and compare the lines with the exact list they expect. Taking the trace empties it, so a
 * test takes it before a step that it wants to judge alone. Callbacks put under a hook's name let
 * a test act from inside that hook.
 */
#include <gmock/gmock.h>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunFrames;

// Kept for one run of the game, so that what the last test left behind says as it goes is not heard in the next.
std::vector<std::string>& Trace() {
    struct Lines {
        std::vector<std::string> lines;
    };
    return Immortal<Lines>().lines;
}

std::vector<std::string> TakeTrace() {
    return std::exchange(Trace(), {});
}

// Notes each hook as "<node> <hook>" and runs what the test has put under that hook's name.
struct Probe : Component {
    // Filled after Add returns, so a create callback is in time only where create is held back: on
    // an inactive node, or while a scene is being built.
    std::map<std::string, std::function<void()>> on;
    int look = 0;

    // The line is written before the callback runs, so a callback that throws or destroys the node
    // still leaves its trace. Without the contains check, on[hook] would add an empty function,
    // and calling that throws.
    void Note(const std::string& hook) {
        Trace().push_back(GetNode().Name() + " " + hook);
        if (on.contains(hook)) on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void CopyLookFrom(const Component& original) override { look = static_cast<const Probe&>(original).look; }
};

TEST(LifeCycle, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Node> node = Node::Create("A");
    node->Add<Probe>();
    EXPECT_THAT(TakeTrace(), ElementsAre("A create", "A enable"));
    node->Destroy();
    EXPECT_TRUE(node);
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("A start", "A update", "A disable", "A destroy"));
    EXPECT_FALSE(node);
}

TEST(LifeCycle, AnObjectThatSwitchesItselfOffStartsOnlyAtALaterActivation) {
    Node& node = Node::Create("A");
    node.SetActive(false);
    auto& probe = node.Add<Probe>();
    // Switching off inside enable brings a disable and no start. The callback is cleared before
    // the second activation, or it would switch the node off again.
    probe.on["enable"] = [&] { node.SetActive(false); };
    node.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("A create", "A enable", "A disable"));
    probe.on.clear();
    node.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("A enable", "A start", "A update"));
}

TEST(LifeCycle, AnyHookMayDestroyTheTreeAtOnceOrThrow) {
    for (const char* hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
        const Ref<Node> root = Node::Create("Root");
        root->SetActive(false);
        const Ref<Node> child = root->AddChild("Child");
        child->Add<Probe>().on[hook] = [root] {
            root->DestroyNow();
            throw std::runtime_error("and fails");
        };
        root->AddChild("Sibling").Add<Probe>();
        root->SetActive(true);
        RunFrames();
        // In the disable and destroy rounds nothing has set off the hook yet, so the child is
        // destroyed here; in the other four the tree is already gone.
        if (child) child->Destroy();
        RunFrames();
        EXPECT_FALSE(root) << hook;
        EXPECT_EQ(std::ranges::count(Trace(), "Child destroy"), 1) << hook;
        Trace().clear();
    }
    // One failure for each of the six hooks: the throw is logged and the frames go on.
    EXPECT_EQ(Log::FailureCount(), 6);
    EXPECT_EQ(Node::LiveCount(), 0u);
}

TEST(LifeCycle, APauseReachesDisabledComponentsAndLeavesItsGapOutOfTheFrame) {
    Node::Create("A").Add<Probe>().SetEnabled(false);
    TakeTrace();
    Runtime::Pause();
    RunFrames(3);
    // The clock moves on by 100 seconds while the next frame's delta stays 1/60, and the three
    // frames run during the pause are not counted.
    Runtime::Resume(100);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("A pause", "A blur", "A resume", "A focus"));
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 60);
    EXPECT_GT(Time::Unscaled(), 100);
}

void BuildPanel(Node& root) {
    root.Add<Probe>();
    Prefab("Row", [](Node& row) { row.Add<Probe>(); }).Instantiate(&root);
    Node& hidden = root.AddChild("Hidden");
    hidden.Add<Probe>();
    // Hidden is inactive, so its probe stays silent when a copy is made and only Panel and Row
    // show in the trace.
    hidden.SetActive(false);
}

TEST(Prefab, AnInactiveCopyIsAwakeButNotEnabledAndAPrototypeIsNeither) {
    const Prefab prefab = Prefab::Register("Panel", BuildPanel);
    EXPECT_TRUE(prefab.Prototype().IsPrototype());
    EXPECT_THAT(TakeTrace(), IsEmpty());

    Node& copy = Instantiate(prefab.Prototype(), nullptr, Activation::Inactive);
    EXPECT_THAT(TakeTrace(), ElementsAre("Panel create", "Row create"));
    copy.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("Panel enable", "Row enable"));
}

TEST(Prefab, ACopyOfALiveNodeTakesItsLook) {
    Node& original = Prefab("Panel", BuildPanel).Instantiate();
    Node& row = *original.FindChild("Row");
    row.Get<Probe>()->look = 7;
    row.SetSize({30, 40});
    original.FindChild("Hidden")->SetActive(true);

    const Node& copy = Instantiate(original);
    EXPECT_EQ(copy.FindChild("Row")->Size(), Vec2(30, 40));
    EXPECT_TRUE(copy.FindChild("Hidden")->IsActiveInHierarchy());
    EXPECT_EQ(Instantiate(*row.Get<Probe>(), &original).look, 7);
}

TEST(Scenes, TheOldSceneIsGoneAndTheNewOneWholeBeforeAnythingWakes) {
    Node::Create("Old").Add<Probe>();
    const Ref<Node> kept = Node::Create("Keeper").AddChild("Kept");
    kept->MakePersistent();
    size_t found = 0;
    Scenes::Register("Next", [&] {
        // A found of 2 means that B was already built, and Old already gone, when the first create
        // hook ran.
        Node::Create("A").Add<Probe>().on["create"] = [&] { found = Scenes::FindAll<Probe>().size(); };
        Node::Create("B").Add<Probe>();
    });
    const auto load = Scenes::Load("Next");
    load->allowActivation = false;
    RunFrames();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    TakeTrace();

    load->allowActivation = true;
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("Old disable", "Old destroy", "A create", "B create", "A enable", "B enable",
                                         "A start", "B start", "A update", "B update"));
    EXPECT_EQ(found, 2u);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(load->done);
}

}  // namespace
}  // namespace Engine
