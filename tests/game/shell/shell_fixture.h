// The whole game, but with empty scenes in place of the home and the level, so that only the shell is under test.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/shell/launch.h"
#include "game/shell/scene_names.h"
#include "services/local/event_log.h"
#include "support/whole_game.h"

namespace Testing {

class ShellFixture : public WholeGame {
protected:
    void LaunchShell() {
        Game::Launch();
        for (const char* name : {Game::SceneNames::kHome, Game::SceneNames::kGame}) {
            Engine::Scenes::Register(name, [] { Game::DataManager::Transitioned().IsSceneReady = true; });
        }
    }

    void BootShell() {
        LaunchShell();
        PlayThroughCurtain();
    }

    // That parameter of every such event that analytics has been sent.
    static std::vector<std::string> Sent(std::string_view event, std::string_view parameter) {
        std::vector<std::string> values;
        for (const Engine::Json& entry : Services::EventLog::Read("event")) {
            if (entry["name"].AsString() == event) values.push_back(entry["parameters"][parameter].ToString());
        }
        return values;
    }
};

}  // namespace Testing
