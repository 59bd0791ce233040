/*
 * Presents the ads of the local mediation service on the one shared AdScreensRoot. A fullscreen ad
 * gets its callbacks first and is opened after that, while the banner is a lasting object that is
 * only rewired, shown and hidden.
 */
#include "game/shell/ads/simulated_ad_screens.h"

#include <utility>

#include "engine/ui/controls/button.h"
#include "game/shell/ads/ad_screens_root.h"
#include "game/shell/ads/simulated_ad_panel.h"

namespace Game {

void SimulatedAdScreens::ShowFullscreen(Services::AdKind kind, const Services::AdInfo& /*ad*/,
                                        std::function<void()> earned,
                                        std::function<void(const Services::AdViewing&)> closed) {
    AdScreensRoot& root = AdScreensRoot::Instance();
    SimulatedAdPanel& panel = kind == Services::AdKind::Rewarded ? root.Rewarded() : root.Interstitial();
    panel.Play(std::move(earned), std::move(closed));
    root.Open(panel);
}

void SimulatedAdScreens::ShowBanner(const Services::AdInfo& /*ad*/, std::function<void()> tapped) {
    AdScreensRoot& root = AdScreensRoot::Instance();
    // The banner outlives each request, so the former handler has to go, or one tap would run it
    // as well.
    root.Banner().onClick.Clear();
    root.Banner().onClick.Add(std::move(tapped));
    root.SetBannerVisible(true);
}

void SimulatedAdScreens::HideBanner() {
    AdScreensRoot::Instance().SetBannerVisible(false);
}

}  // namespace Game
