/*
 * Assembles the master root on a screen canvas and fills in what its methods rely on: the required
 * tap counts, the two triggers and the curtain.
 */
#include "game/kit/kit.h"
#include "game/shell/debug/debug_settings.h"
#include "game/shell/debug/hidden_trigger.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/overlay_order.h"

namespace Game {

MasterUIRoot& MasterUIRoot::Build(Engine::Node& root) {
    Kit::MakeScreenCanvas(root, OverlayOrder::kCurtain);
    auto& master = root.Add<MasterUIRoot>();
    master.m_tapSequence = DebugSettings::Load().tapSequence;
    master.m_btnTriggerLeft = AddHiddenTrigger(root, "DebugTriggerLeft", 0);
    master.m_btnTriggerRight = AddHiddenTrigger(root, "DebugTriggerRight", 1);
    // The curtain gets a node of its own, because its Build puts a canvas group on the node it is
    // given and switches that group off.
    master.m_sceneTransitionScreen = InitializerLoadingPanel::Build(Kit::Layer(root, "Curtain"));
    return master;
}

}  // namespace Game
