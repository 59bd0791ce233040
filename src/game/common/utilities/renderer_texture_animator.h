// A flip-book: shows its pictures in turn on a sprite renderer, on scaled time.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Halvern {

class RendererTextureAnimator : public Engine::Component {
public:
    // The one texture that a sprite renderer has.
    static constexpr std::string_view kMainTexture = "_MainTex";

    std::vector<Engine::Sprite> textures;
    int fps = 12;
    // By default, the one on the same node.
    Engine::Ref<Engine::SpriteRenderer> targetRenderer;
    std::string materialPropertyName{kMainTexture};

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    size_t _currentIndex = 0;
    float _timer = 0;
};

}  // namespace Halvern
