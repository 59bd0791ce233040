/*
 * Starts, runs and stops the data layer by hand, in place of a host. Launch comes first, since
 * Kill, and Close through it, reach the manager node that it creates. Play moves the virtual clock
 * one frame at a time, while Restart and Away move it in a single jump.
 */
#include "support/saved_game.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/node.h"
#include "engine/scene/ticker.h"
#include "engine/storage/preferences.h"
#include "framework/data/web/web_request_helper.h"

namespace Testing {

SavedGame::SavedGame() {
    Engine::Prefs::Install(disk);
}

void SavedGame::Launch() {
    Engine::Prefs::Install(disk);
    Engine::Node& node = Engine::Node::Create("LocalDataManager");
    node.MakePersistent();
    node.Add<Game::LocalDataManager>().Init();
}

void SavedGame::Close() {
    // A real quit is the end of the frame loop, so send only its hook.
    Engine::Ticker::SendQuit();
    Kill();
}

void SavedGame::Kill() {
    Local().GetNode().DestroyNow();
    // Until they are freed, the old models would go on listening to events.
    Engine::Graveyard::Flush();
    // The collections and the transition state are reached through static calls, not through the
    // node, so destroying it is not relied on to reset them.
    Quendel::JObjectDB::Collections().clear();
    Game::DataManager::Transitioned() = {};
}

void SavedGame::Restart(double secondsClosed) {
    Close();
    clock->AdvanceSeconds(secondsClosed);
    Engine::Time::SkipPause(secondsClosed);
    Launch();
}

void SavedGame::Play(double seconds, double frameSeconds) {
    // Rounded to whole frames: Play(0.1) at the default rate runs 6, and less than half a frame
    // runs none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        clock->AdvanceSeconds(frameSeconds);
        Engine::Runtime::RunFrame(frameSeconds);
    }
}

void SavedGame::Away(double seconds) {
    Engine::Runtime::Pause();
    clock->AdvanceSeconds(seconds);
    Engine::Runtime::Resume(seconds);
}

void SavedGame::GoOnline() {
    Quendel::WebRequestHelper::Initialize();
    Play(0.1);
}

std::string SavedGame::Stored(const std::string& key) const {
    const auto entry = disk->values.find(key);
    return entry == disk->values.end() ? "" : std::get<std::string>(entry->second);
}

}  // namespace Testing
