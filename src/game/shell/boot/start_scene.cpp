/*
 * Registers the builder of the start scene and holds that builder. The builder makes the camera,
 * then the lasting objects under one node, then the splash under another. That order matters, as
 * the splash follows the GameBoostrap made just before it.
 */
#include "game/shell/boot/start_scene.h"

#include "engine/scene/scene.h"
#include "framework/common/components/dont_destroyed_group.h"
#include "game/audio/audio_setup.h"
#include "game/common/pool/pool_manager.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/hud/scenery/touch_effect_controller.h"
#include "game/kit/screen.h"
#include "game/monetization/monetization.h"
#include "game/shell/boot/game_boostrap.h"
#include "game/shell/boot/scene_splash.h"
#include "game/shell/debug/debug_manager.h"
#include "game/shell/debug/screenshot_capture.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/scene_names.h"
#include "game/tracking/firebase_manager.h"

namespace Game {
namespace {

// They wake in this order.
void BuildLastingObjects(Engine::Node& group) {
    group.Add<Quendel::DontDestroyedGroup>();
    group.AddChild("FirebaseManager").Add<FirebaseManager>();
    group.AddChild("ABTestManager").Add<ABTestManager>();
    DataManager::BuildObjects(group);
    Monetization::BuildObjects(group);
    group.AddChild("PoolManager").Add<PoolManager>();
    BuildAudio(&group);
    // Its start-up uses the analytics, data, pool and audio objects, so it is added after them. A
    // new manager that InitializeAsync needs belongs above this line too.
    group.AddChild("GameBoostrap").Add<GameBoostrap>();
    DebugManager::Build(group.AddChild("DebugManager"));
    group.AddChild("ScreenshotCapture").Add<ScreenshotCapture>();
    MasterUIRoot::Build(group.AddChild("MasterUIRoot"));
    group.AddChild("TouchEffects").Add<TouchEffectController>();
}

void BuildStartScene() {
    Kit::SceneCamera();
    BuildLastingObjects(Engine::Node::Create("Persistent"));
    SceneSplash::Build(Engine::Node::Create("Splash"));
}

}  // namespace

// Builds nothing yet: it only hands over the function, so it has to run before the start scene is
// asked for.
void RegisterStartScene() {
    Engine::Scenes::Register(SceneNames::kStart, BuildStartScene);
}

}  // namespace Game
