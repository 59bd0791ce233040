/*
 * Stores a switch's new value and raises an event if that changed it.
 */
#include "game/data/settings/settings_data.h"

#include <utility>

#include "framework/data/store/j_object_binding.h"
#include "game/data/data_events.h"

template class Quendel::JObjectRecord<Game::SettingsData>;

namespace Game {

void SettingsData::Switch(bool& setting, bool value) {
    // The value is stored before listeners run; setting true over true raises nothing.
    if (std::exchange(setting, value) != value) DispatchEvent(SettingChangedEvent{});
}

}  // namespace Game
