/*
 * Runs one scene load at a time behind the loader page and passes registered callbacks on at set
 * moments. LoadSceneAsync finds the timing entry for a name, and Load fades the page in, raises
 * the callbacks for the change, then polls the asset loader and moves the bar. The change of the
 * active scene, not the end of Load, starts the fade into the new scene. Callbacks and the busy
 * flag are static state, so they can be set before a manager with screens exists.
 */
#include "game/shell/scene_loader/scene_manager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "game/shell/scene_loader/scene_fake_loader_screen.h"
#include "game/shell/scene_loader/scene_loader_screen.h"

namespace Game::SceneLoading {

struct SceneManager::Hooks {
    bool isLoadingScene = false;
    Engine::Event<> beforeChangeScene;
    Callback middleSceneAppeared;
    Callback afterSceneAppeared;
};

// One shared object serves all the static functions, whichever manager is current.
SceneManager::Hooks& SceneManager::TheHooks() {
    return Engine::Immortal<Hooks>();
}

Engine::Task<> SceneManager::LoadSceneAsync(std::string sceneName) {
    // A second call ends quietly without loading: its caller cannot tell this from a finished
    // load.
    if (TheHooks().isLoadingScene) co_return;
    const SceneLoadingInfo* info = Instance().GetSceneLoadingInfo(sceneName);
    // Thrown before the busy flag is set and before the page shows, so an unknown name leaves both
    // as they were.
    if (info == nullptr) throw std::invalid_argument("No loading info matches the scene " + sceneName + ".");

    // However the load ends, the next one must be let through.
    struct Loading {
        Loading() { TheHooks().isLoadingScene = true; }
        // Runs when the coroutine ends, by return or by exception, so a failed load does not block
        // the next one.
        ~Loading() { TheHooks().isLoadingScene = false; }
    } loading;
    co_await Instance().Load(*info);
}

// Needs a manager whose screens are built. It returns at once, and the flow gets copies of the
// callbacks, so registering others midway does not change this run.
void SceneManager::ReloadFakeSceneAsync() {
    SceneFakeLoaderScreen& screen = *Instance()._sceneFakeLoaderScreen;
    screen.StartFlow(screen.RunSceneFakeLoadAsync(TheHooks().middleSceneAppeared, TheHooks().afterSceneAppeared));
}

// Additive loads use neither the page, the timing entries nor the busy flag, so they can overlap a
// load by LoadSceneAsync.
Engine::Task<Engine::SceneInstance> SceneManager::LoadAdditiveSceneAsyncOperation(std::string additiveSceneName) {
    co_return co_await Engine::AssetLoader::LoadScene(std::move(additiveSceneName), Engine::Scenes::Mode::Additive);
}

Engine::Task<> SceneManager::UnloadAdditiveSceneAsyncOperation(Engine::SceneInstance sceneInstance) {
    co_await Engine::AssetLoader::UnloadScene(std::move(sceneInstance));
}

void SceneManager::RegisterBeforeChangeScene(Callback action) {
    TheHooks().beforeChangeScene.Add(std::move(action));
}

void SceneManager::RegisterMiddleSceneAppeared(Callback action) {
    TheHooks().middleSceneAppeared = std::move(action);
}

void SceneManager::RegisterAfterSceneAppeared(Callback action) {
    TheHooks().afterSceneAppeared = std::move(action);
}

SceneLoadingInfo* SceneManager::GetSceneLoadingInfo(std::string_view sceneName) {
    for (SceneLoadingInfo& info : scenesLoadingInfo) {
        // The first match wins, so a longer prefix must stand before a shorter one: with "Home"
        // first, "HomeShop" never reaches an entry of its own.
        if (!sceneName.starts_with(info.sceneStartNameFormat)) continue;
        info.LoadedSceneName = sceneName;
        return &info;
    }
    return nullptr;
}

void SceneManager::OnCreate() {
    PersistentMonoSingleton::OnCreate();
    TheHooks().isLoadingScene = false;
}

void SceneManager::OnEnable() {
    Engine::Scenes::ActiveChanged().Add(this, &SceneManager::OnSceneAppeared);
}

void SceneManager::OnDisable() {
    Engine::Scenes::ActiveChanged().Remove(this, &SceneManager::OnSceneAppeared);
}

// Comes with each change of the active scene while the manager is enabled, whoever caused it. The
// smoothed value starts again from 0 for the next load.
void SceneManager::OnSceneAppeared(Engine::Scene& /*scene*/) {
    _sceneLoadingProgressSmoothValue = 0;
    _hasFinishedLoading = false;
    // A manager that was made on demand has no screens.
    if (_sceneLoaderScreen) _sceneLoaderScreen->ResetWhenSceneChanged(TheHooks().afterSceneAppeared);
}

// Takes the entry by value, because this runs over many frames in which scenesLoadingInfo may
// change or move its entries.
Engine::Task<> SceneManager::Load(SceneLoadingInfo info) {
    _sceneLoaderScreen->UpdateStartLoadScene(info);
    co_await _sceneLoaderScreen->PrepareLoadingSceneAsync();
    // The event is swapped for an empty one before it is raised. So each callback runs once, and
    // one registered during the raise waits for the next change.
    std::exchange(TheHooks().beforeChangeScene, {}).Raise();
    co_await Engine::NextFrame();

    const auto load = Engine::AssetLoader::LoadScene(info.LoadedSceneName);
    for (float elapsed = 0; !load.IsDone();) {
        const float progress = Engine::Clamp01(load.PercentComplete());
        ShowSmoothProgress(progress);
        elapsed += Engine::Time::UnscaledDelta();
        if (progress >= 1 && elapsed <= info.sceneLoadingMinTime) {
            co_await Engine::NextFrame();
        } else if (progress >= 1 && !std::exchange(_hasFinishedLoading, true)) {
            _sceneLoaderScreen->UpdateLoadingProgress(1);
        }
        co_await Engine::NextFrame();
    }
    if (load.Failure()) {
        // The page would otherwise stay over the old scene, as no change of scene comes to take it
        // down.
        _sceneLoaderScreen->Hide();
        std::rethrow_exception(load.Failure());
    }
    _sceneLoaderScreen->UpdateLoadingProgress(1);
}

void SceneManager::ShowSmoothProgress(float progress) {
    float& smooth = _sceneLoadingProgressSmoothValue;
    // Moves a share of the remaining way each frame: at 0.05 seconds and speed 6 the share is 0.3,
    // so towards 1 the value goes 0, 0.3, 0.51. The clamp keeps a long frame from overshooting the
    // target.
    smooth += (progress - smooth) * Engine::Clamp01(Engine::Time::UnscaledDelta() * _sceneLoadingProgressSmoothSpeed);
    const float step = _progressBarRoundValue;
    // With steps of 0.01, 0.304 shows as 0.30. Only the shown value is rounded; rounding the
    // stored one could swallow small gains and stall the bar.
    const float shown = step > 0 ? std::nearbyint(smooth / step) * step : smooth;
    _sceneLoaderScreen->UpdateLoadingProgress(shown * _mainLoadScale);
}

}  // namespace Game::SceneLoading
