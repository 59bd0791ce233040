// The game inside a fuzz program. One process takes input after input, so each input gets a device of its own: empty
// preferences in memory and an empty data folder, on the same virtual clock and stand-in services.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/level_play.h"

namespace Fuzzing {

class FuzzGame final : public Testing::LevelPlay {
public:
    // Made on first use, with the data folder in a folder of its own.
    static FuzzGame& Get();

    // Nothing stored, nothing running: what a new install finds.
    void NewDevice();
    // A copy of what has been stored so far, to start the next input from.
    Engine::PreferenceValues Stored() const { return disk->values; }
    void Store(Engine::PreferenceValues values) { disk->values = std::move(values); }
    // Launches the player's data on what is stored, and aborts, as a crash would, when it does not load: a game that
    // cannot load its data cannot be played.
    void Start();
    // Plays on, goes away for a day, plays again and quits; then starts on what was saved, and quits once more.
    void PlayADayAndRestart();

    using LevelPlay::Enter;
    using LevelPlay::Kill;
    using LevelPlay::Launch;
    using LevelPlay::LetBotPlay;
    using LevelPlay::Restart;
    using LevelPlay::Settle;
    using LevelPlay::UseLevel;
    using SavedGame::Away;
    using SavedGame::Close;
    using SavedGame::Local;
    using SavedGame::Play;
    using SavedGame::Player;
    using WholeGame::IsCurtainShown;
    using WholeGame::PlayThroughCurtain;
    using WholeGame::PlayUntil;

    Services::LocalServices& LocalServices() { return services; }
    Engine::VirtualClock& Clock() { return *clock; }
    Engine::MemoryPreferenceStore& Disk() { return *disk; }

private:
    FuzzGame();
    void TestBody() override {}
};

// The input as text, as a file or an answer would hand it over.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzzing
