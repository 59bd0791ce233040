/*
 * Keeps the loaded scenes, the persistent scene and the prototypes in one state, and queues scene
 * changes until the frame loop calls RunRequests. Load and Unload only append a request and hand
 * back its SceneLoad; LoadNow or UnloadNow does the work later. LoadNow runs the builder through
 * Populate, during which new roots go to the scene under construction instead of the active one.
 * The loaded list owns its scenes, while the active pointer does not, so it has to be moved
 * whenever its scene is freed.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/graveyard.h"

namespace Engine {
namespace {

constexpr float kProgressBeforeActivation = 0.9f;

struct Request {
    std::shared_ptr<SceneLoad> load;
    std::function<void()> run;
};

struct State {
    // Active and ForNewRoots dereference the active pointer unchecked, so it gets a nameless scene
    // from the start.
    State() { active = loaded.emplace_back(std::make_unique<Scene>("")).get(); }

    std::map<std::string, std::function<void()>, std::less<>> builders;
    Scene persistent{"Persistent"};
    Scene prototypes{"Prototypes"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    Scene* underConstruction = nullptr;
    std::deque<Request> requests;
    Event<Scene&> activeChanged;
};

State& TheState() {
    return Permanent<State>();
}

void LoadNow(const std::string& name, Scenes::Mode mode) {
    State& state = TheState();
    if (mode == Scenes::Mode::Single) {
        for (const auto& scene : state.loaded) {
            scene->DestroyRoots();
        }
        // Nodes point back to their scene, so the graveyard is emptied while the old scenes still
        // exist.
        Graveyard::Flush();
        state.loaded.clear();
    }
    Scene& scene = *state.loaded.emplace_back(std::make_unique<Scene>(name));
    // Set before Populate, so the builder and the create hooks already find the new scene active.
    // The event waits until they have run.
    if (mode == Scenes::Mode::Single) state.active = &scene;
    scene.Populate(state.builders.at(name));
    if (mode == Scenes::Mode::Single) state.activeChanged.Raise(scene);
}

void UnloadNow(const std::string& name) {
    State& state = TheState();
    Scene* scene = Scenes::FindLoaded(name);
    // The last loaded scene is refused, which leaves one to fall back on. With A and B loaded and
    // B active, unloading B makes A active, and unloading A then only logs a warning.
    if (scene == nullptr || state.loaded.size() == 1) return Log::Warning("Scene {} cannot be unloaded", name);

    scene->DestroyRoots();
    Graveyard::Flush();
    const bool wasActive = state.active == scene;
    std::erase_if(state.loaded, [scene](const auto& loaded) { return loaded.get() == scene; });
    if (wasActive) Scenes::SetActive(*state.loaded.front());
}

std::shared_ptr<SceneLoad> Enqueue(std::function<void()> run) {
    return TheState().requests.emplace_back(std::make_shared<SceneLoad>(), std::move(run)).load;
}

}  // namespace

void Scene::Populate(const std::function<void()>& builder) {
    _underConstruction = true;
    TheState().underConstruction = this;
    Log::Guarded(builder);
    TheState().underConstruction = nullptr;
    _underConstruction = false;

    std::vector<Ref<Component>> woken;
    // The builder may have made some of its roots persistent.
    for (Node* root : Scenes::AllRoots()) {
        // The prototypes are not among these roots, so they stay held.
        root->_held = root->_dying;
        root->SpreadActivity(woken);
    }
    Node::RunActivityHooks(woken);
}

void Scene::DestroyRoots() {
    // All are switched off first, so that no disable hook meets a destroyed neighbour.
    for (const Ref<Node>& root : std::vector<Ref<Node>>(_roots.begin(), _roots.end())) {
        // Disable hooks may change the list of roots or destroy some, hence the copy and the check
        // of each reference.
        if (root) root->SetActive(false);
    }
    // Ends only because DestroyNow takes the node out of the list.
    while (!_roots.empty()) {
        _roots.front()->DestroyNow();
    }
    StopFlows();
}

Scene& Scene::ForNewRoots() {
    State& state = TheState();
    return state.underConstruction != nullptr ? *state.underConstruction : *state.active;
}

Scene& Scene::Prototypes() {
    return TheState().prototypes;
}

namespace Scenes {

void Register(std::string name, std::function<void()> builder) {
    TheState().builders[std::move(name)] = std::move(builder);
}

bool IsRegistered(std::string_view name) {
    return TheState().builders.contains(name);
}

std::shared_ptr<SceneLoad> Load(std::string_view name, Mode mode) {
    // Checked here, so that the caller gets the exception rather than the frame loop.
    if (!IsRegistered(name)) throw std::invalid_argument(fmt::format("there is no scene named {}", name));
    return Enqueue([name = std::string(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<SceneLoad> Unload(std::string_view name) {
    // The name is copied because the view may be gone by the time the request runs. An unknown
    // name is not refused here; it ends as a warning in UnloadNow.
    return Enqueue([name = std::string(name)] { UnloadNow(name); });
}

Wait Completion(std::shared_ptr<SceneLoad> load) {
    return When([load = std::move(load)] { return load->done; });
}

Scene& Active() {
    return *TheState().active;
}

void SetActive(Scene& scene) {
    if (std::exchange(TheState().active, &scene) != &scene) TheState().activeChanged.Raise(scene);
}

Scene* FindLoaded(std::string_view name) {
    for (const auto& scene : TheState().loaded) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& Persistent() {
    return TheState().persistent;
}

Event<Scene&>& ActiveChanged() {
    return TheState().activeChanged;
}

std::vector<Node*> AllRoots() {
    std::vector<Node*> roots;
    CollectRoots(roots);
    return roots;
}

[[gnu::hot]] void CollectRoots(std::vector<Node*>& roots) {
    roots.assign(Persistent().Roots().begin(), Persistent().Roots().end());
    for (const auto& scene : TheState().loaded) {
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    }
}

[[gnu::hot]] void RunRequests() {
    auto& requests = TheState().requests;
    // A load requested by the waking scene waits for the next frame.
    for (size_t due = requests.size(); due > 0; --due) {
        requests.front().load->progress = kProgressBeforeActivation;
        // A load that is held back stays at the front and blocks the requests behind it, which
        // keeps them in order.
        if (!requests.front().load->allowActivation) return;
        const Request request = std::move(requests.front());
        requests.pop_front();
        Log::Guarded(request.run);
        request.load->progress = 1;
        // Set before the event, so that a listener finds the load done.
        request.load->done = true;
        Log::Guarded([&] { request.load->completed.Raise(); });
    }
}

void DestroyAll() {
    State& state = TheState();
    // Dropped requests are never marked done, and their completed event is not raised.
    state.requests.clear();
    // Hooks that run during the teardown may make new roots, so it repeats until none are left.
    while (!AllRoots().empty()) {
        for (const auto& scene : state.loaded) {
            scene->DestroyRoots();
        }
        state.persistent.DestroyRoots();
    }
    // Needed when there were no roots at all, since the loop and its DestroyRoots calls are then
    // skipped.
    state.persistent.StopFlows();
    Graveyard::Flush();
}

void Forget() {
    DestroyAll();
    State& state = TheState();
    state.builders.clear();
    state.loaded.clear();
    state.active = state.loaded.emplace_back(std::make_unique<Scene>("")).get();
    state.activeChanged.Clear();
}

}  // namespace Scenes
}  // namespace Engine
