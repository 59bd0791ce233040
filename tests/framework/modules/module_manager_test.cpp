/*
 * Drives the module manager and the module factory with small probe modules that write down each
 * lifecycle call, so that a test can compare the exact order of starts, ticks and stops. A
 * reaction stored under the text of a call runs inside that call and lets a test throw or remove
 * modules from there. Reactions to a start or a first tick have to be set before StartProbes,
 * which already runs frames.
 */
#include "framework/modules/module_manager.h"

#include <gmock/gmock.h>

#include "engine/core/immortal.h"
#include "engine/scene/node.h"
#include "framework/modules/example/behaviour_module_example.h"
#include "framework/modules/example/example_modules.h"
#include "framework/modules/module_factory.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Quendel::ModulePattern {
namespace {

using Example::BehaviourModuleExample;
using testing::ElementsAre;

// Both last for one run of the game, as the modules do.
struct Script {
    std::vector<std::string> calls;
    // What a probe does after it records a call such as "a tick".
    std::map<std::string, std::function<void()>> reactions;
};

Script& TheScript() {
    return Engine::Immortal<Script>();
}

template <char Name>
struct Probe : IModule {
    std::string ModuleID() const override { return {Name}; }
    void Initialize() override { Record("init"); }
    void Tick() override { Record("tick"); }
    void Shutdown() override { Record("stop"); }

    void Record(const std::string& what) const {
        Script& script = TheScript();
        const std::string& call = script.calls.emplace_back(ModuleID() + " " + what);
        // The key is looked up before the reaction runs and call is not read afterwards, because a
        // reaction that leads to further records may make the vector move its strings. Asking
        // contains first keeps operator[] from adding an empty function, whose call would throw.
        if (script.reactions.contains(call)) script.reactions[call]();
    }
};

void Fail() {
    throw std::runtime_error("broken");
}

ModuleManager& StartProbes() {
    ModuleFactory::AddAssembly("Probes", [](ModuleScanner& scanner) {
        scanner.Declare<Probe<'c'>>(ModuleAttribute("c", {.LoadOrder = 2}));
        scanner.Declare<Probe<'a'>>(ModuleAttribute("a"));
        scanner.Declare<Probe<'b'>>(ModuleAttribute("b"));
        scanner.Declare<Probe<'m'>>(ModuleAttribute("m", {.AutoCreate = false}));
    });
    ModuleManager& manager = *ModuleManager::Instance();
    // A second manager in the scene must not start the modules again: the expected calls hold one
    // start for each probe.
    Engine::Node::Create("Duplicate").Add<ModuleManager>();
    Testing::RunFrames();
    return manager;
}

TEST(ModuleManager, StartsInLoadOrderAndStopsInReverseDespiteFailures) {
    // A throwing tick of "a" must not cost "b" and "c" theirs, and a throwing stop of "c" must not
    // keep the others from stopping.
    TheScript().reactions = {{"a tick", Fail}, {"c stop", Fail}, {"m init", Fail}};
    ModuleManager& manager = StartProbes();
    EXPECT_FALSE(manager.CreateAndRegisterModule<Probe<'m'>>("m"));
    manager.GetNode().DestroyNow();
    EXPECT_THAT(TheScript().calls, ElementsAre("a init", "b init", "c init", "a tick", "b tick", "c tick", "m init",
                                               "c stop", "b stop", "a stop"));
}

TEST(ModuleManager, ModulesMayBeRemovedWhileTheyRun) {
    ModuleManager& manager = StartProbes();
    TheScript().calls.clear();
    // Both removals happen while the manager is going through its modules. "b" is stopped before
    // its turn and misses its tick, while "c" still gets one in each of the two frames.
    TheScript().reactions["a tick"] = [&] {
        EXPECT_TRUE(manager.RemoveModule("a") && manager.RemoveModule<Probe<'b'>>());
    };
    TheScript().reactions["b stop"] = [&] { manager.RemoveModule("b"); };
    Testing::RunFrames(2);
    EXPECT_THAT(TheScript().calls, ElementsAre("a tick", "a stop", "b stop", "c tick", "c tick"));
}

TEST(ModuleManager, AModuleOfTheWrongTypeStaysActiveAndIsNotMadeTwice) {
    ModuleManager& manager = StartProbes();
    // The key "m" makes a Probe<'m'>, not the type asked for, so the caller gets nothing although
    // the module stays registered. The second call must not make another.
    EXPECT_FALSE(manager.CreateAndRegisterModule<Probe<'x'>>("m"));
    EXPECT_FALSE(manager.CreateAndRegisterModule<Probe<'x'>>("m"));
    EXPECT_TRUE(manager.GetModule(typeid(Probe<'m'>)));
    EXPECT_FALSE(manager.RegisterExistingModule(std::make_shared<Probe<'m'>>()));
    EXPECT_EQ(std::ranges::count(TheScript().calls, "m init"), 1);
}

TEST(ModuleFactory, SurvivesDuplicateEmptyAndComponentDeclarations) {
    Testing::LogCapture log;
    ModuleFactory::AddAssembly("Faulty", [](ModuleScanner& scanner) {
        scanner.Declare<Probe<'a'>>(ModuleAttribute("InventoryModuleExample"));
        scanner.Declare<BehaviourModuleExample>(ModuleAttribute("component"));
        scanner.Declare<Probe<'b'>>(ModuleAttribute(""));
    });
    // The first key gives a module with the id "a", so the probe holds the key that was declared
    // twice, in spite of the message logged for the scan of its assembly.
    EXPECT_EQ(ModuleFactory::CreateModule(ModuleFactory::GetAvailableModuleKeys().front())->ModuleID(), "a");
    EXPECT_FALSE(ModuleFactory::CreateModule("component"));
    EXPECT_EQ(ModuleFactory::GetModulesForAutoCreation().size(), 3);
    EXPECT_EQ(log.Count("Duplicate module key 'InventoryModuleExample'"), 1);
    EXPECT_EQ(log.Count("scanning assembly 'Faulty'"), 1);
}

TEST(ModuleManager, RunsItsDemonstrations) {
    Testing::LogCapture log;
    Engine::Node::Create("Behaviour").Add<BehaviourModuleExample>();
    Testing::RunFrames();
    ModuleManager& manager = *ModuleManager::Instance();
    manager.RunExamples();
    manager.StartRoutine(manager.ExampleRemovalRoutine());
    Testing::RunSeconds(10);
    EXPECT_EQ(log.Count("Welcome: 'Hello from Firebase Remote Config!', FeatureX: True, Lives: 5"), 1);
    EXPECT_EQ(log.Count("is no longer active (correct)."), 3);
    EXPECT_EQ(log.Count("Unregistered module instance"), 1);
}

}  // namespace
}  // namespace Quendel::ModulePattern
