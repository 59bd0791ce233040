// A newly unlocked booster's icon: it pops up in the middle of the screen, flashes, and flies onto its button.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"
#include "game/config/ids.h"

namespace Game {

class BoosterUnlockAnimation final : public Engine::Component {
public:
    // `root` covers the screen, and is switched on only while the icon flies.
    static BoosterUnlockAnimation& Build(Engine::Node& root);

    Engine::Task<> PlayAsync(IDs::Booster type, Engine::Ref<Engine::Node> target);
    void OnAnimationFinish();

private:
    void OnEnable() override;

    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::ParticleSystem> _flashVFX;
};

}  // namespace Game
