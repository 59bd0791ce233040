/*
 * Runs the start-up steps in order, ending with the request for the start scene.
 */
#include "game/shell/launch.h"

#include "engine/debug/debug_console.h"
#include "engine/scene/scene.h"
#include "game/audio/audio_setup.h"
#include "game/home/home_scene.h"
#include "game/level/game_scene.h"
#include "game/shell/boot/start_scene.h"
#include "game/shell/debug/debug_console_options.h"
#include "game/shell/debug/debug_settings.h"
#include "game/shell/scene_names.h"
#include "game/shell/storage/save_notice.h"
#include "sdk/core/start_up.h"

namespace Game {

void Launch() {
    Nobrin::StartUp();

    // The scenes are registered before Load asks for one by name.
    RegisterAudioPrefabs();
    RegisterStartScene();
    RegisterGameScene();
    RegisterHomeScene();

    // Called for its effect alone: the first use registers the console's options.
    DebugConsoleOptions::Current();
    Engine::DebugConsole::SetEntryCode(DebugSettings::Load().consoleEntryCode);

    SaveNotice::Create();
    Engine::Scenes::Load(SceneNames::kStart);
}

}  // namespace Game
