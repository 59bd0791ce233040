// The effect panels of the magnet, the shuffle, the hammer and the wand. Their animations are timed to what the board
// does meanwhile.
#pragma once

#include "game/hud/effects/booster_vfx_panel.h"

namespace Game {

// Makes the four pool keys known. Calling it again changes nothing.
void RegisterEffectPanels();

class MagnetVFXPanel final : public BoosterVFXPanel {
public:
    static MagnetVFXPanel& Build(Engine::Node& root);
};

// An effect that ends in a cloud.
class PoofVFXPanel : public BoosterVFXPanel {
protected:
    void OnDisable() override;
    // For builders: the cloud goes up at that time.
    void AddPoof(Engine::Node& parent, float time);

private:
    Engine::Ref<Engine::Node> _poofVFX;
};

class ShuffleVFXPanel final : public PoofVFXPanel {
public:
    static ShuffleVFXPanel& Build(Engine::Node& root);
};

class HammerVFXPanel final : public PoofVFXPanel {
public:
    static HammerVFXPanel& Build(Engine::Node& root);
};

class MagicWandVFXPanel final : public BoosterVFXPanel {
public:
    static constexpr float kWagTime = 1.8f;

    static MagicWandVFXPanel& Build(Engine::Node& root);

    // From the cue until the panel closes. The board waits for it before it changes the goods.
    static bool IsWagging();

private:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace Game
