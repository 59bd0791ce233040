/*
 * Applies the vibration switch to the device and then to the stored setting.
 */
#include "game/data/settings/settings_model.h"

#include "engine/core/device.h"

namespace Game {

void SettingsModel::SwitchVibration(bool on) {
    if (on) {
        // Must come before the buzz, which haptics still switched off would swallow.
        Engine::Device::SetHapticsEnabled(true);
        Engine::Device::Vibrate(Engine::Haptic::Light);
    }
    Engine::Device::SetHapticsEnabled(on);
    EnableVibration(on);
}

}  // namespace Game
