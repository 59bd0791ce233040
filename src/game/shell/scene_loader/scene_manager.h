// Loads scenes by asset key behind a page with a progress bar. The game's own changes of scene go through MasterUIRoot
// instead, so no scene holds one: instantiate `Prefab::For<SceneManager>()` before using it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "framework/common/singleton/persistent_mono_singleton.h"
#include "game/shell/scene_loader/scene_loading_info.h"

namespace Game::SceneLoading {

class SceneFakeLoaderScreen;
class SceneLoaderScreen;

class SceneManager final : public Quendel::PersistentMonoSingleton<SceneManager> {
public:
    using Callback = std::function<void()>;

    static SceneManager& Build(Engine::Node& root);

    // Does nothing while another load runs. Fails for a name that no entry matches, or that cannot be loaded.
    static Engine::Task<> LoadSceneAsync(std::string sceneName);
    static void ReloadFakeSceneAsync();
    static Engine::Task<Engine::SceneInstance> LoadAdditiveSceneAsyncOperation(std::string additiveSceneName);
    static Engine::Task<> UnloadAdditiveSceneAsyncOperation(Engine::SceneInstance sceneInstance);

    // These add up, and run once.
    static void RegisterBeforeChangeScene(Callback action);
    // These stay until they are replaced.
    static void RegisterMiddleSceneAppeared(Callback action);
    static void RegisterAfterSceneAppeared(Callback action);

    // The first entry that the name starts with, which then remembers the name; null when there is none.
    SceneLoadingInfo* GetSceneLoadingInfo(std::string_view sceneName);

    std::vector<SceneLoadingInfo> scenesLoadingInfo;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneAppeared(Engine::Scene& scene);

    Engine::Task<> Load(SceneLoadingInfo info);
    void ShowSmoothProgress(float progress);

    // The load under way and the callbacks, for one run of the game.
    struct Hooks;
    static Hooks& TheHooks();

    Engine::Ref<SceneLoaderScreen> _sceneLoaderScreen;
    Engine::Ref<SceneFakeLoaderScreen> _sceneFakeLoaderScreen;
    float _sceneLoadingProgressSmoothSpeed = 6;
    float _mainLoadScale = 1;
    // The bar moves in steps of this size; 0 is no steps.
    float _progressBarRoundValue = 0.01f;
    float _sceneLoadingProgressSmoothValue = 0;
    bool _hasFinishedLoading = false;
};

}  // namespace Game::SceneLoading
