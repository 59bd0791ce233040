// The manager's two demonstrations, kept beside the samples that they use.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/modules/example/behaviour_module_example.h"
#include "framework/modules/example/example_modules.h"
#include "framework/modules/example/remote_config_module_example.h"
#include "framework/modules/module_manager.h"

namespace Quendel::ModulePattern {
namespace {

namespace Log = Engine::Log;
using namespace Example;

constexpr float kFirstPause = 5;
constexpr float kPause = 2;

template <class... Args>
void Narrate(std::string_view pattern, const Args&... args) {
    Log::Info("[ModuleManager] ExampleRemovalRoutine: " + Engine::Format(pattern, args...));
}

// The confirmation rests on a fresh lookup and not on the removal result, so a module that was not
// active logs a false result and is still confirmed as gone.
void NarrateRemoval(std::string_view name, bool removed, bool stillActive) {
    Narrate("{0} removal result: {1}", name, removed);
    if (!stillActive) Narrate("Confirmed {0} is no longer active (correct).", name);
}

}  // namespace

// The lookups give null for a module that is not active, so each sample is tested before use.
void ModuleManager::RunExamples() {
    Log::Info("[ModuleManager] Running examples...");
    if (auto* audio = GetModule<AudioModuleExample>()) audio->PlaySound("Example");
    if (const auto* inventory = GetModule<InventoryModuleExample>()) {
        Log::Info(Engine::Format("[ModuleManager] Has Sword: {0}", inventory->HasItem("Sword")));
    }
    // This class is declared with AutoCreate off, so it has to be asked for by key. If it is
    // already active, the manager warns and keeps the existing one.
    CreateAndRegisterModule<ManualCreationModuleExample>("ManualCreationModuleExample");
    // The lookup uses a dynamic cast, so the module is found through an interface that does not
    // itself derive from IModule. Once its mock values are loaded, they are printed instead of the
    // defaults given here; for example, Lives is 5, not 3.
    if (const auto* config = GetModule<IRemoteConfigModuleExample>()) {
        Log::Info(Engine::Format("[RemoteConfig] Welcome: '{0}', FeatureX: {1}, Lives: {2}",
                                 config->GetString("welcome_message", "Default"),
                                 config->GetBool("feature_x_enabled", false), config->GetInt("max_lives", 3)));
    }
    if (const auto* behaviour = GetModule<BehaviourModuleExample>()) {
        Log::Info("[ModuleManager] BehaviourModuleExample was retrieved.");
        behaviour->DoBehaviourThing();
    } else {
        Log::Warning(
            "[ModuleManager] BehaviourModuleExample was not retrieved. It must be placed in the scene, and register "
            "itself when it wakes.");
    }
}

// Removes by class, then by key, then by destroying the node. The manual module is there to remove
// only if something has created it first, as RunExamples does.
Engine::Task<> ModuleManager::ExampleRemovalRoutine() {
    co_await Engine::Delay(kFirstPause);
    Narrate("Attempting to remove ManualCreationModuleExample...");
    const bool manualRemoved = RemoveModule<ManualCreationModuleExample>();
    NarrateRemoval("ManualCreationModuleExample", manualRemoved, GetModule<ManualCreationModuleExample>() != nullptr);

    co_await Engine::Delay(kPause);
    Narrate("Attempting to remove AudioModuleExample by key...");
    // The factory resolves the key to a class, and the manager then removes the active module of
    // exactly that class.
    const bool audioRemoved = RemoveModule("AudioModuleExample");
    NarrateRemoval("AudioModuleExample", audioRemoved, GetModule<AudioModuleExample>() != nullptr);

    co_await Engine::Delay(kPause);
    const Engine::Ref behaviour = GetModule<BehaviourModuleExample>();
    if (!behaviour) {
        Log::Warning("[ModuleManager] ExampleRemovalRoutine: BehaviourModuleExample was not found.");
        co_return;
    }
    // The component unregisters itself in its OnDestroy, so this path does not go through the
    // manager's call to Shutdown.
    behaviour->GetNode().Destroy();
    // A destroyed node lives until the end of the frame, so a check made before the next frame
    // could still find the module.
    co_await Engine::NextFrame();
    if (GetModule<BehaviourModuleExample>()) {
        Log::Warning("[ModuleManager] ExampleRemovalRoutine: BehaviourModuleExample is still found (incorrect).");
    } else {
        Narrate("Confirmed BehaviourModuleExample is no longer active (correct).");
    }
}

}  // namespace Quendel::ModulePattern
