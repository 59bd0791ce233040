/*
 * Registers the four effect panels as prefabs, and cleans up what their cues have switched on. A
 * cue shows the cloud or sets the wand's flag, and OnDisable undoes it, so a pooled panel does not
 * carry it into its next run.
 */
#include "game/hud/effects/effect_panels.h"

#include "engine/scene/prefab.h"
#include "game/audio/audio_controller.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {

void RegisterEffectPanels() {
    // The four are registered together, so the first key answers for all.
    if (Engine::Prefab::Find(Constant::PANEL_VFX_MAGNET)) return;
    Engine::Prefab::Register(Constant::PANEL_VFX_MAGNET, MagnetVFXPanel::Build);
    Engine::Prefab::Register(Constant::PANEL_VFX_SHUFFLE, ShuffleVFXPanel::Build);
    Engine::Prefab::Register(Constant::PANEL_VFX_Hammer, HammerVFXPanel::Build);
    Engine::Prefab::Register(Constant::PANEL_VFX_WAND, MagicWandVFXPanel::Build);
}

void PoofVFXPanel::OnDisable() {
    BoosterVFXPanel::OnDisable();
    if (_poofVFX) _poofVFX->SetActive(false);
}

bool MagicWandVFXPanel::IsWagging() {
    return GameDirector::IsWandWagging;
}

void MagicWandVFXPanel::OnCreate() {
    // Added at creation, not on enabling, so reuse from the pool does not add a second cue.
    _eventTriggers.emplace_back(kWagTime, [] {
        GameDirector::IsWandWagging = true;
        AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_WAND);
    });
}

void MagicWandVFXPanel::OnDisable() {
    BoosterVFXPanel::OnDisable();
    GameDirector::IsWandWagging = false;
}

}  // namespace Game
