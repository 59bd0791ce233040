// Shows a ripple wherever the player touches the screen, in every scene. Asking for the instance starts it.
#pragma once

#include <deque>

#include "framework/common/singleton/persistent_mono_singleton.h"
#include "game/hud/scenery/touch_effect.h"

namespace Game {

class TouchEffectController final : public Quendel::PersistentMonoSingleton<TouchEffectController> {
public:
    // At a screen point.
    void DisplayTouchEffect(float x, float y);
    void ReturnToPool(TouchEffect& effect);
    // Destroys the idle effects.
    void CleanPool();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void CreatePool();

    int _initialSpawnCount = 5;
    // The idle effects, oldest first.
    std::deque<Engine::Ref<TouchEffect>> _touchEffectsQueue;
};

}  // namespace Game
