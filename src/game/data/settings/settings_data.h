// The player's three switches. Flipping one raises SettingChangedEvent, and is written with the next save.
#pragma once

#include <boost/describe.hpp>

#include "framework/data/store/j_object_data.h"

namespace Game {

class SettingsData final : public Quendel::JObjectRecord<SettingsData> {
public:
    bool isMusicEnabled = true;
    bool isSFXEnabled = true;
    bool isVibrationEnabled = true;

    void EnableMusic(bool value) { Switch(isMusicEnabled, value); }
    void EnableSFX(bool value) { Switch(isSFXEnabled, value); }
    void EnableVibration(bool value) { Switch(isVibrationEnabled, value); }

private:
    static void Switch(bool& setting, bool value);
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (isMusicEnabled, isSFXEnabled, isVibrationEnabled))

}  // namespace Game
