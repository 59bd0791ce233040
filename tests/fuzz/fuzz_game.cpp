/*
 * Gives each fuzz input a fresh device and takes the one shared game through launches, play and
 * restarts on it. NewDevice empties the stores, Start loads from them, and PlayADayAndRestart
 * saves and loads again.
 */
#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/scene/graveyard.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/common/debug.h"
#include "framework/data/store/j_object_db.h"

namespace Fuzzing {

FuzzGame& FuzzGame::Get() {
    // Never deleted, so no destructor of the game runs while the process exits.
    static FuzzGame* const game = new FuzzGame();
    return *game;
}

// The data folder is the engine's temporary one, which goes when the process exits.
FuzzGame::FuzzGame() = default;

void FuzzGame::NewDevice() {
    Engine::Graveyard::Flush();
    Quendel::JObjectDB::Collections().clear();
    disk = std::make_shared<Engine::MemoryPreferenceStore>();
    Engine::Prefs::Install(disk);
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Files::DataFolder())) {
        std::filesystem::remove_all(entry.path());
    }
}

void FuzzGame::Start() {
    Launch();
    if (!Local().Initialzied()) {
        std::fputs("The player's data has not loaded.\n", stderr);
        std::abort();
    }
}

void FuzzGame::PlayADayAndRestart() {
    Play(4);
    // 26 hours, so the date has changed whatever the time of leaving.
    Away(26 * 3600);
    Play(2);
    Close();
    Start();
    Play(2);
    Close();
}

}  // namespace Fuzzing
