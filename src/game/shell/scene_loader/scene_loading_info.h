// The timing of a load, for every scene whose name starts in the same way.
#pragma once

#include <string>

namespace Game::SceneLoading {

struct SceneLoadingInfo {
    std::string sceneStartNameFormat = "Scene Name";
    std::string description;
    // Seconds before the bar may show full.
    float sceneLoadingMinTime = 0;
    float fadeInDelay = 0;
    // Alpha taken off the cover each second.
    float fadeInSpeed = 0;
    // The whole name of the scene that was asked for last.
    std::string LoadedSceneName;
};

}  // namespace Game::SceneLoading
