/*
 * Runs loads, scene changes, downloads and catalog checks as operations on the runtime's lifetime.
 * Start makes the shared state and starts Run, which waits out the frames and does the job's two
 * steps, and Finish settles the outcome and tells the listeners. A record for each key counts the
 * finished operations that hold it, and Release gives a hold back. While that count is above zero,
 * further loads of the key skip the usual one-frame wait.
 */
#include "engine/assets/asset_loader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"

namespace Engine::AssetLoader {
namespace {

// What is known of one key. `holders` counts the operations that succeeded with a hold on the key
// and have not been released.
struct KeyRecord {
    std::any registered;
    Simulation simulation;
    int holders = 0;
    bool downloaded = false;
};

struct LoaderState {
    std::map<std::string, KeyRecord> keys;
    std::map<std::string, std::vector<AssetLocation>> labels;
    std::vector<AssetOperation<Ref<Node>>> instances;
    std::vector<std::string> changedCatalogs;
};

LoaderState& State() {
    return Immortal<LoaderState>();
}

KeyRecord& RecordOf(const std::string& key) {
    // Makes an empty record for a key not seen before, so callers need not check. A map keeps its
    // elements in place, so the reference outlasts later additions.
    return State().keys[key];
}

// What an operation does once its frames have passed: `prepare`, then `produce`. Either may be absent.
struct Job {
    std::string key;
    std::function<Task<>()> prepare;
    std::function<std::any()> produce;
    bool holdsKey = false;
    bool autoRelease = false;
};

// Settles the state before it calls the listeners, so that they see the final status and an
// operation that already holds its key.
void Finish(AssetHandle::State& state, const Job& job) {
    state.status = state.failure ? AssetStatus::Failed : AssetStatus::Succeeded;
    state.percentComplete = 1;
    // An operation released while it was still running takes no hold, since that release had none
    // to give back and no other need follow.
    state.holdsKey = job.holdsKey && !state.failure && !state.released;
    if (state.holdsKey) ++RecordOf(job.key).holders;
    // The list is taken out of the state first, so a listener added during the calls is not part
    // of this pass.
    std::exchange(state.completed, {}).Visit([](const auto& listener) { Log::Guarded(listener); });
    if (job.autoRelease) state.released = true;
}

// Takes the state and the job by value, as the coroutine goes on after its caller has returned.
Task<> Run(std::shared_ptr<AssetHandle::State> state, Job job) {
    const Simulation simulation = RecordOf(job.key).simulation;
    const bool alreadyThere = job.holdsKey && RecordOf(job.key).holders > 0;
    // Without a simulation the first load waits 1 frame and one of a held key 0. A simulation of 3
    // frames takes 3 either way.
    const int frames = std::max(simulation.frames, alreadyThere ? 0 : 1);
    for (int frame = 0; frame < frames; ++frame) {
        // Over 4 frames this reads 0, 0.25, 0.5 and 0.75, and Finish sets the 1.
        state->percentComplete = static_cast<float>(frame) / static_cast<float>(frames);
        co_await NextFrame();
    }
    try {
        if (!simulation.failure.empty()) throw AssetError(simulation.failure);
        if (job.prepare) co_await job.prepare();
        if (job.produce) state->result = job.produce();
    } catch (...) {
        // Whatever is thrown is kept in the state instead of leaving the flow, so Finish runs
        // after a failure too.
        state->failure = std::current_exception();
    }
    Finish(*state, job);
}

AssetHandle Start(Job job) {
    const auto state = std::make_shared<AssetHandle::State>();
    // The key is copied before the job is moved into Run.
    state->key = job.key;
    Runtime::Lifetime().StartFlow(Run(state, std::move(job)));
    return AssetHandle(state);
}

template <class T>
AssetOperation<T> Start(Job job) {
    return AssetOperation<T>(Start(std::move(job)));
}

// Looks for a registered asset first, then in the place that serves the type. A key's registered
// asset counts only when its type is exactly the one asked for; an empty record has the type void
// and falls through.
std::any Find(const std::string& key, std::type_index type) {
    if (const std::any& registered = RecordOf(key).registered; type == registered.type()) return registered;
    if (type == typeid(Prefab) && Prefab::Find(key)) return Prefab::Find(key);
    if (type == typeid(Sprite) && Sprite::Exists(key)) return Sprite::Find(key);
    // A single sprite also answers a request for a list, as a list of one.
    if (type == typeid(std::vector<Sprite>) && Sprite::Exists(key)) return std::vector{Sprite::Find(key)};
    if (type == typeid(AudioClip) && AudioClip::Exists(key)) return AudioClip::Load(key);
    if (type == typeid(TextAsset)) {
        if (auto text = Assets::LoadText(key)) return TextAsset{key, std::move(*text)};
    }
    throw AssetError(fmt::format("No {} has the key \"{}\".", ShortTypeName(type), key));
}

// Runs after the wait, so it has to tell a load without a parent from one whose parent has gone
// since.
Ref<Node> MakeInstance(const std::string& key, Ref<Node> parent, Activation activation) {
    // A Ref that never had an object has the empty handle.
    if (!parent && parent.GetHandle() != Handle{}) {
        throw AssetError(fmt::format("The parent for \"{}\" was destroyed during the load.", key));
    }
    const Ref<Node> instance = std::any_cast<Prefab>(Find(key, typeid(Prefab))).Instantiate(parent.Get(), activation);
    if (instance) instance->SetName(instance->Name() + "(Clone)");
    return instance;
}

// Instances that were destroyed some other way no longer keep their key loaded.
void ForgetDestroyedInstances() {
    std::erase_if(State().instances, [](const auto& operation) {
        // A running operation has no result yet and is kept. A finished one without a living node
        // is released and dropped from the list.
        if (!operation.IsDone() || operation.Result()) return false;
        Release(operation);
        return true;
    });
}

Task<> EnterScene(std::string name, Scenes::Mode mode) {
    if (!Scenes::IsRegistered(name)) throw AssetError(fmt::format("No scene has the key \"{}\".", name));
    co_await Scenes::Completion(Scenes::Load(name, mode));
}

Task<> LeaveScene(std::string name) {
    // Taken before the unload, so that afterwards it shows whether the scene is really gone.
    const Ref<Scene> scene = Scenes::FindLoaded(name);
    if (!scene) throw AssetError(fmt::format("The scene \"{}\" is not loaded.", name));
    co_await Scenes::Completion(Scenes::Unload(name));
    if (scene) throw AssetError(fmt::format("The scene \"{}\" cannot be unloaded.", name));
}

// The parts are already running side by side, so waiting for them in turn takes about as long as
// the slowest. `onResult` follows the order of the list, not the order in which they finish.
Task<> AwaitEach(std::vector<AssetHandle> parts, std::function<void(const AssetHandle&)> onResult) {
    for (const AssetHandle& part : parts) {
        co_await part;
        if (onResult) onResult(part);
    }
}

AssetHandle Download(const std::string& key, bool autoRelease) {
    // Runs as the job's last step, so a simulated failure leaves the key not downloaded.
    const auto markDownloaded = [key] {
        RecordOf(key).downloaded = true;
        return std::any();
    };
    return Start({.key = key, .produce = markDownloaded, .autoRelease = autoRelease});
}

}  // namespace

void Register(std::string key, std::any asset) {
    RecordOf(key).registered = std::move(asset);
}

void AddLabel(const std::string& label, std::string key) {
    // Keys are listed in the order they were added, and one added twice is listed twice.
    State().labels[label].push_back({std::move(key)});
}

AssetHandle Load(std::string key, std::type_index type) {
    return LoadWith(key, [key, type] { return Find(key, type); });
}

AssetHandle LoadWith(std::string key, std::function<std::any()> find) {
    return Start({.key = std::move(key), .produce = std::move(find), .holdsKey = true});
}

AssetOperation<Ref<Node>> Instantiate(std::string key, Node* parent, Activation activation) {
    // Destroyed instances are looked for only here, so their keys stay held until the next call.
    ForgetDestroyedInstances();
    // The parent is kept as a Ref instead of a pointer, as it may be destroyed before the copy is
    // made.
    const auto make = [key, parent = Ref<Node>(parent), activation] { return MakeInstance(key, parent, activation); };
    const auto operation = Start<Ref<Node>>({.key = key, .produce = make, .holdsKey = true});
    State().instances.push_back(operation);
    return operation;
}

void Release(const AssetHandle& operation) {
    if (!operation.IsValid()) return;
    AssetHandle::State& state = *operation.GetState();
    state.released = true;
    // The flag is cleared as it is read, so releasing the same operation twice lowers the count
    // once.
    if (std::exchange(state.holdsKey, false)) --RecordOf(state.key).holders;
}

bool ReleaseInstance(const AssetHandle& operation) {
    const Ref<Node> instance = AssetOperation<Ref<Node>>(operation).Result();
    if (!operation.IsValid() || !instance) return false;
    // The operation stays in the list of instances until the next Instantiate drops it; the second
    // release it gets there changes nothing.
    Release(operation);
    instance->Destroy();
    return true;
}

bool ReleaseInstance(const Node& instance) {
    for (const auto& operation : State().instances) {
        if (operation.Result().Get() == &instance) return ReleaseInstance(AssetHandle(operation));
    }
    return false;
}

AssetOperation<SceneInstance> LoadScene(std::string key, Scenes::Mode mode) {
    // The scene is entered in `prepare`, which can wait over frames, and the result is made only
    // after that. No hold is taken on the key, so every scene load waits at least one frame.
    return Start<SceneInstance>({.key = key,
                                 .prepare = [key, mode] { return EnterScene(key, mode); },
                                 .produce = [key] { return SceneInstance{key}; }});
}

AssetOperation<SceneInstance> UnloadScene(SceneInstance scene) {
    return Start<SceneInstance>({.key = scene.name,
                                 .prepare = [scene] { return LeaveScene(scene.name); },
                                 .produce = [scene] { return scene; },
                                 .autoRelease = true});
}

AssetOperation<std::vector<AssetLocation>> LoadLocations(std::string label) {
    // The label is looked up after the wait, so keys added meanwhile are included. An unknown
    // label gives an empty list.
    return Start<std::vector<AssetLocation>>({.key = label, .produce = [label] { return State().labels[label]; }});
}

AssetHandle Combine(std::vector<AssetHandle> parts, std::function<void(const AssetHandle&)> onResult,
                    std::function<std::any()> gather) {
    // `gather` runs after `onResult` has seen the last part, so it can return what `onResult`
    // collected, as LoadAll does.
    return Start({.prepare = [parts, onResult] { return AwaitEach(parts, onResult); }, .produce = std::move(gather)});
}

AssetOperation<int64_t> GetDownloadSize(std::string key) {
    // Gives the simulated size until the key is marked as downloaded, then 0, until
    // ClearDependencyCache takes the mark away.
    const auto size = [key] { return RecordOf(key).downloaded ? int64_t{0} : RecordOf(key).simulation.downloadSize; };
    return Start<int64_t>({.key = key, .produce = size});
}

AssetHandle DownloadDependencies(std::vector<std::string> keys, bool autoRelease) {
    // A single key gives its own download operation. For several, each part releases itself, and
    // `autoRelease` applies only to the operation that waits for them.
    if (keys.size() == 1) return Download(keys.front(), autoRelease);
    std::vector<AssetHandle> parts;
    for (const std::string& key : keys) {
        parts.push_back(Download(key, true));
    }
    return Start({.prepare = [parts] { return AwaitEach(parts, {}); }, .autoRelease = autoRelease});
}

void ClearDependencyCache(const std::string& key) {
    RecordOf(key).downloaded = false;
}

AssetOperation<std::vector<std::string>> CheckForCatalogUpdates() {
    return Start<std::vector<std::string>>(
        {.key = kCatalogKey, .produce = [] { return State().changedCatalogs; }, .autoRelease = true});
}

AssetOperation<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> catalogs) {
    const auto update = [catalogs] {
        for (const std::string& catalog : catalogs) {
            // A catalog taken off the list is no longer reported by the next check.
            std::erase(State().changedCatalogs, catalog);
        }
        return catalogs;
    };
    return Start<std::vector<std::string>>({.key = kCatalogKey, .produce = update, .autoRelease = true});
}

void Simulate(const std::string& key, Simulation simulation) {
    // Replaces the key's whole simulation. Operations that are already waiting go on with the copy
    // they took at their start.
    RecordOf(key).simulation = std::move(simulation);
}

void SimulateChangedCatalogs(std::vector<std::string> catalogs) {
    State().changedCatalogs = std::move(catalogs);
}

}  // namespace Engine::AssetLoader
