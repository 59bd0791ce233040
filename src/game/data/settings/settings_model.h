// Holds the player's settings.
#pragma once

#include "framework/data/models/j_object_model.h"
#include "game/data/settings/settings_data.h"

namespace Game {

class SettingsModel final : public Quendel::JObjectModel<SettingsData> {
public:
    void EnableMusic(bool value) { Data().EnableMusic(value); }
    void EnableSFX(bool value) { Data().EnableSFX(value); }
    void EnableVibration(bool value) { Data().EnableVibration(value); }
    // What the vibration switches of the settings and of the pause do: turned on, the device buzzes once to show it;
    // then the device's haptics follow the switch, and the setting is stored.
    void SwitchVibration(bool on);
};

}  // namespace Game
