// A loading page that loads nothing: its bar fills over a random time, and half-way a callback does the real work.
#pragma once

#include <functional>

#include "engine/task/task.h"
#include "game/shell/scene_loader/loader_screen.h"

namespace Game::SceneLoading {

class SceneFakeLoaderScreen final : public LoaderScreen {
public:
    static SceneFakeLoaderScreen& Build(Engine::Node& root);

    // Either callback may be empty.
    Engine::Task<> RunSceneFakeLoadAsync(std::function<void()> middleSceneAppearedAction,
                                         std::function<void()> afterSceneAppearedAction);

private:
    Engine::Task<> FillBar(std::function<void()> halfWay);

    Engine::Ref<Engine::Image> _fadeTransitionedImage;
    float _fadeTransitionedDuration = 0.3f;
    float _fakeProgressMinDuration = 0.8f;
    float _fakeProgressMaxDuration = 1.2f;
};

}  // namespace Game::SceneLoading
