/*
 * Compares the safe area in each update with the one last applied, and refits only on a
 * difference.
 */
#include "framework/ui/safe_area/runtime_safe_area_updater.h"

#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "framework/ui/safe_area/safe_area_component.h"

namespace Quendel {

void RuntimeSafeAreaUpdater::OnUpdate() {
    if (Engine::Screen::SafeArea() != _safeArea) Apply();
}

void RuntimeSafeAreaUpdater::Apply() {
    // Stored even without a target, so that a node lacking one is not searched again every frame.
    _safeArea = Engine::Screen::SafeArea();
    if (auto* target = GetNode().Get<ISafeAreaUpdatable>()) target->UpdateRect();
}

}  // namespace Quendel
