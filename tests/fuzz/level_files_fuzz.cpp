// Level files, through the game's own loader: the game goes into a level whose file holds the input, builds its board
// and lets the bot play it for a while. A file that cannot be a level sends the player home, never into a board that
// is stuck or broken.
#include <cstdio>
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/json_binding.h"
#include "engine/scene/scene.h"
#include "fuzz_game.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/scene_names.h"

namespace {

using Fuzzing::FuzzGame;

FuzzGame& InLevel() {
    static FuzzGame* const game = [] {
        FuzzGame& made = FuzzGame::Get();
        made.NewDevice();
        const std::vector<std::string> names(Game::Constant::CURRENT_LOOP_LEVEL, "fuzz");
        Engine::Assets::OverrideText("config/levels/LevelOrderDefinition_Optimize_1_5",
                                     Engine::Json::Object({{"items", Engine::ToJson(names)}}).Dump());
        Engine::Assets::OverrideText("levels/fuzz", *Engine::Assets::LoadText("levels/017"));
        made.Enter(5);
        return &made;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& game = InLevel();
    game.PlayUntil([] { return !FuzzGame::IsCurtainShown(); });
    Engine::Assets::OverrideText("levels/fuzz", std::string(Fuzzing::AsText(data, size)));
    Game::MasterUIRoot::Instance()->StartLoadingScreenForNewScene(Game::SceneNames::kGame, {}, {});
    game.PlayThroughCurtain();
    // The player is either in the level, which takes taps, or home again.
    const bool playable = game.PlayUntil(
        [] {
            return !FuzzGame::IsCurtainShown() && (Engine::Scenes::Active().Name() == Game::Constant::SCENE_HOME_MENU ||
                                                   Game::GameDirector::HasAllowLevelInteraction);
        },
        20);
    if (!playable) {
        std::fputs("The level neither takes taps nor sent the player home.\n", stderr);
        std::abort();
    }
    game.LetBotPlay([] { return false; }, 6);
    return 0;
}
