// The page that shows while SceneManager loads a scene, and the cover from which the new scene fades in.
#pragma once

#include <functional>
#include <optional>

#include "engine/task/task.h"
#include "game/shell/scene_loader/loader_screen.h"
#include "game/shell/scene_loader/scene_loading_info.h"

namespace Game::SceneLoading {

class SceneLoaderScreen final : public LoaderScreen {
public:
    static SceneLoaderScreen& Build(Engine::Node& root);

    void UpdateStartLoadScene(const SceneLoadingInfo& info);
    // Fades the page in.
    Engine::Task<> PrepareLoadingSceneAsync();
    // Swaps the page for the cover and fades that out.
    void ResetWhenSceneChanged(std::function<void()> afterSceneAppearedAction);
    // For a load that has failed.
    void Hide();

private:
    Engine::Task<> FadeSceneIn(float delay, float speed, std::function<void()> afterSceneAppearedAction);

    Engine::Ref<Engine::CanvasGroup> _fadeImageCanvas;
    float _sceneFirstLoadFadeInSpeed = 1;
    float _startLoadSceneDelay = 1;
    std::optional<SceneLoadingInfo> _sceneLoadingInfo;
};

}  // namespace Game::SceneLoading
