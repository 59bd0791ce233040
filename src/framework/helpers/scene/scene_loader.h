// Loads and unloads scenes by name, reporting a smoothed progress that goes on across the scene change.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/scene.h"

namespace Quendel::SceneLoader {

using OnProgress = std::function<void(float)>;
using OnCompleted = std::function<void()>;

// The scene is held back until the progress has reached 1, which takes at least `fixedLoadTime`; without `autoActive`,
// until the caller allows its activation. Null when it is loaded already, which completes at once, or unknown.
std::shared_ptr<Engine::SceneLoad> LoadSceneAsync(std::string_view scene, bool isAdditive, bool autoActive,
                                                  OnProgress onProgress, OnCompleted onCompleted,
                                                  float fixedLoadTime = 0, bool reLoad = false);
// The scene is there in the next frame.
void LoadScene(std::string_view scene, bool isAdditive, bool reload = false);

// A scene that is not loaded reports 1, never completes and gives null.
std::shared_ptr<Engine::SceneLoad> UnloadSceneAsync(std::string_view scene, OnProgress onProgress,
                                                    OnCompleted onCompleted);
std::shared_ptr<Engine::SceneLoad> UnloadScene(const Engine::Scene& scene, OnProgress onProgress,
                                               OnCompleted onCompleted);

}  // namespace Quendel::SceneLoader
