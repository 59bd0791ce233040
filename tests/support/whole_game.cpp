/*
 * Takes the game from launch to an open curtain by running frames until a condition holds. Boot
 * and BootIntoLevel both start with LaunchAt and end in PlayThroughCurtain. A wait that runs out
 * in these steps throws, so the test stops at the stage that stalled.
 */
#include "support/whole_game.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "game/shell/launch.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/scene_names.h"
#include "services/local/event_log.h"
#include "support/frames.h"

namespace Testing {

void WholeGame::Boot(int level, const std::function<void()>& prepare) {
    LaunchAt(level, prepare);
    PlayThroughCurtain();
}

void WholeGame::BootIntoLevel(int level, const std::function<void()>& prepare) {
    LaunchAt(level, prepare);
    // The curtain counts as shown only once the root exists, so this wait also covers the use of
    // Instance() below.
    if (!PlayUntil(IsCurtainShown)) throw std::runtime_error("The splash has not handed over.");
    Game::MasterUIRoot::Instance()->StartLoadingScreenForNewScene(Game::SceneNames::kGame, {}, {});
    PlayThroughCurtain();
}

void WholeGame::LaunchAt(int level, const std::function<void()>& prepare) {
    Game::Launch();
    if (!PlayUntil([] { return Game::LocalDataManager::Instance() && Local().Initialzied(); })) {
        throw std::runtime_error("The player's data has not loaded.");
    }
    if (level != Local().RealCurrentLevel()) Local().SetCurrentLevel(level);
    // Comes after the level is set, so a level chosen in `prepare` wins.
    if (prepare) prepare();
}

bool WholeGame::PlayUntil(const std::function<bool()>& condition, double seconds) {
    for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrame) {
        Play(kFrame);
    }
    // Asked once more, so that a condition met by the last frame still counts.
    return condition();
}

void WholeGame::PlayThroughCurtain() {
    if (!PlayUntil(IsCurtainShown)) throw std::runtime_error("The curtain has not closed.");
    // Alone, this wait would end at once if the curtain had not yet shown.
    if (!PlayUntil(std::not_fn(IsCurtainShown))) throw std::runtime_error("The curtain has not opened.");
}

bool WholeGame::IsCurtainShown() {
    const auto master = Game::MasterUIRoot::Instance();
    return master && master->Curtain().IsShown();
}

std::string WholeGame::SceneName() {
    return Engine::Scenes::Active().Name();
}

std::vector<std::string> WholeGame::Sent(std::string_view event, std::string_view parameter) {
    std::vector<std::string> values;
    for (const Engine::Json& entry : Services::EventLog::Read("event")) {
        if (entry["name"].AsString() == event) values.push_back(entry["parameters"][parameter].ToString());
    }
    return values;
}

}  // namespace Testing
