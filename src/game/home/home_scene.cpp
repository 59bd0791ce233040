#include "game/home/home_scene.h"

#include "engine/scene/scene.h"
#include "game/home/home_ui_root.h"
#include "game/kit/screen.h"
#include "game/kit/toast_manager.h"
#include "game/shell/scene_names.h"

namespace Game {
namespace {

void BuildHomeScene() {
    Kit::SceneCamera(Kit::Palette::kInk);
    HomeUIRoot::Build(Engine::Node::Create("HomeUIRoot"));
    ToastManager::Build(Engine::Node::Create("ToastManager"));
}

}  // namespace

void RegisterHomeScene() {
    Engine::Scenes::Register(SceneNames::kHome, BuildHomeScene);
}

}  // namespace Game
