// The whole game, but with empty scenes in place of the home and the level, so that only the shell is under test.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/shell/launch.h"
#include "game/shell/scene_names.h"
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
};

}  // namespace Testing
