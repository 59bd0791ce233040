#include "game/audio/triggers/ui_sfx_listener.h"

#include "framework/common/events/event_dispatcher.h"
#include "game/audio/audio_controller.h"
#include "game/audio/sound_catalog.h"

namespace Game {

void UISfxListener::OnEnable() {
    Quendel::EventDispatcher::AddListener(this, &UISfxListener::OnSfxTriggered);
}

void UISfxListener::OnDisable() {
    Quendel::EventDispatcher::RemoveListener(this, &UISfxListener::OnSfxTriggered);
}

void UISfxListener::OnSfxTriggered(const Quendel::UISfxTriggeredEvent& event) {
    if (event.sfx.empty()) return;
    // Widgets call their click "button"; any other name is one of the game's own ids.
    AudioController::Instance().PlaySoundEffect(event.sfx == "button" ? SoundCatalog::kButtonClick : event.sfx);
}

}  // namespace Game
