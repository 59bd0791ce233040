// The layer over every scene that holds the simulated ads: the two fullscreen ads, and the banner strip beneath the
// popups of the game. It is made on first use and lasts for the whole run.
#pragma once

#include "engine/ui/label.h"
#include "game/shell/modal_overlay_root.h"

namespace Game {

class SimulatedAdPanel;

class AdScreensRoot final : public ModalOverlayRoot {
public:
    static AdScreensRoot& Instance();
    static AdScreensRoot& Build(Engine::Node& root);

    SimulatedAdPanel& Rewarded() const { return *_rewarded; }
    SimulatedAdPanel& Interstitial() const { return *_interstitial; }
    void Open(SimulatedAdPanel& panel);
    // Takes an ad that is closing off the screen at once, with the dimmer under it, while its stack finishes the hide:
    // what its reward brings then never shows under it.
    void TakeOffScreen(SimulatedAdPanel& panel);

    Engine::Button& Banner() const { return *_banner; }
    void SetBannerVisible(bool visible);

private:
    Engine::Ref<Quendel::PanelController> OnReceivedPanelRequest(const std::string& /*panelTypeFullName*/,
                                                                 const std::any& /*value*/) override {
        return nullptr;
    }

    Engine::Ref<SimulatedAdPanel> _rewarded;
    Engine::Ref<SimulatedAdPanel> _interstitial;
    Engine::Ref<Engine::Button> _banner;
};

}  // namespace Game
