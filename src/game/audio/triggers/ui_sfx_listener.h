// Gives the framework's widgets their click, through the facade, so that it obeys the player's effects switch.
#pragma once

#include "engine/scene/component.h"
#include "framework/audio/ui_sfx_triggered_event.h"

namespace Game {

class UISfxListener : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSfxTriggered(const Quendel::UISfxTriggeredEvent& event);
};

}  // namespace Game
