#include "game/shell/ads/ad_screens_root.h"

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "game/shell/ads/simulated_ad_panel.h"

namespace Game {

AdScreensRoot& AdScreensRoot::Instance() {
    static Engine::Ref<AdScreensRoot> instance;
    if (!instance) {
        Engine::Node& node = Engine::Node::Create("AdScreensRoot");
        node.MakePersistent();
        instance = Build(node);
    }
    return *instance;
}

void AdScreensRoot::Open(SimulatedAdPanel& panel) {
    OpenModal(Engine::Ref<Quendel::PanelController>(&panel));
}

void AdScreensRoot::TakeOffScreen(SimulatedAdPanel& panel) {
    // Inactive, the panel still hides: its flow goes on, and the answer comes at its end.
    panel.GetNode().SetActive(false);
    ToggleDimmerOverlay();
}

void AdScreensRoot::SetBannerVisible(bool visible) {
    _banner->GetNode().SetActive(visible);
}

}  // namespace Game
