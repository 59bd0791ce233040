// What the two loader screens share: a full-screen page with a bar and a marker that travels along it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Slider;
}  // namespace Engine

namespace Game::SceneLoading {

class LoaderScreen : public Engine::Component {
public:
    // From 0 to 1.
    void UpdateLoadingProgress(float value);

protected:
    // Builds the page, and gives the hidden cover that lies over it.
    Engine::Image& BuildPageAndCover();

    Engine::Ref<Engine::CanvasGroup> _rootCanvasGroup;

private:
    Engine::Ref<Engine::Slider> _progressBarSlider;
    Engine::Ref<Engine::Node> _progressMovementObjectTransform;
    Engine::Ref<Engine::Node> _progressMovementObjectStartPoint;
    Engine::Ref<Engine::Node> _progressMovementObjectEndPoint;
    Engine::Vec2 _progressMovementObjectPositionOffset{};
};

}  // namespace Game::SceneLoading
