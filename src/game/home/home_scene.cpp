#include "game/home/home_scene.h"

#include "engine/scene/scene.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/page_main.h"
#include "game/kit/screen.h"
#include "game/kit/toast_manager.h"
#include "game/shell/scene_names.h"

namespace Game {
namespace {

void BuildHomeScene() {
    Kit::SceneCamera(Kit::Palette::kInk);
    const HomeUIRoot& home = HomeUIRoot::Build(Engine::Node::Create("HomeUIRoot"));
    // Above the play button, clear of it and of the tab bar under it.
    ToastManager::Build(Engine::Node::Create("ToastManager"), &home.PageMain()->BtnPlay()->GetNode());
}

}  // namespace

void RegisterHomeScene() {
    Engine::Scenes::Register(SceneNames::kHome, BuildHomeScene);
}

}  // namespace Game
