/*
 * Checks its setup on creation, shows the first picture and then advances through the list at a
 * fixed rate, starting over after the last.
 */
#include "game/common/utilities/renderer_texture_animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace Halvern {

void RendererTextureAnimator::OnCreate() {
    if (!targetRenderer) targetRenderer = GetNode().Get<Engine::SpriteRenderer>();
    if (!targetRenderer) {
        Engine::Log::Error("MaterialAnimator: No renderer was found on this object or assigned. Disabling script.");
        return SetEnabled(false);
    }
    if (textures.empty()) return;
    if (materialPropertyName == kMainTexture) return targetRenderer->SetSprite(textures.front());

    Engine::Log::Error("MaterialAnimator: The material does not have a texture property named '{}'. Disabling script.",
                       materialPropertyName);
    SetEnabled(false);
}

void RendererTextureAnimator::OnUpdate() {
    // With fewer than two pictures there is nothing to turn, and an fps below 1 would give no
    // usable period.
    if (!targetRenderer || textures.size() < 2 || fps < 1) return;
    const float period = 1.0f / float(fps);
    _timer += Engine::Time::Delta();
    if (_timer < period) return;
    // Keeps the remainder, so the rate holds on average. At 10 fps a frame of 0.25 s turns one
    // picture and leaves 0.15 s, which turns another on the next update.
    _timer -= period;
    _currentIndex = (_currentIndex + 1) % textures.size();
    targetRenderer->SetSprite(textures[_currentIndex]);
}

}  // namespace Halvern
