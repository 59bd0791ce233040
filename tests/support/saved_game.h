// Runs the game's data layer on a virtual clock and preferences in memory, with the shipped configuration and the local
// services. It can be closed and launched again on the same preferences, minutes or weeks later.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/storage/preference_store.h"
#include "game/data/data_manager.h"
#include "services/local/local_services.h"

namespace Testing {

// Derive a fixture from it, adjust the clock or the preferences, and call Launch.
class SavedGame : public testing::Test {
protected:
    // Saturday 7 March 2026, noon, in the UTC zone.
    std::shared_ptr<Engine::VirtualClock> clock = Engine::Clock::InstallVirtual({2026, 3, 7, 12});
    std::shared_ptr<Engine::VirtualDevice> device = Engine::Device::InstallVirtual();
    // What has been flushed.
    std::shared_ptr<Engine::MemoryPreferenceStore> disk = std::make_shared<Engine::MemoryPreferenceStore>();
    Services::LocalServices services = Services::InstallLocalServices();

    SavedGame();

    void Launch();
    // Closing saves, as a quit does; a kill does not.
    void Close();
    void Kill();
    // Closes, waits and launches.
    void Restart(double secondsClosed = 0);

    // Runs frames, and the wall clock with them. Frames of up to a third of a second get through hours quickly.
    void Play(double seconds, double frameSeconds = 1.0 / 60);
    // Goes to the background and comes back.
    void Away(double seconds);
    // Fetches the time and the country. From then on the game's clock moves only through Play, Away and Restart.
    void GoOnline();

    static Game::LocalDataManager& Local() { return Game::DataManager::Local(); }
    static Game::PlayerData& Player() { return Local().PlayerData(); }
    // The flushed text under that key; empty when there is none.
    std::string Stored(const std::string& key) const;
};

}  // namespace Testing
