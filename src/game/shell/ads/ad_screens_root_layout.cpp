// Two canvases: the ads above the scene loader, since an ad may close as a scene loads, and the banner under the game's
// popups.
#include "engine/scene/node.h"
#include "game/kit/kit.h"
#include "game/shell/ads/ad_screens_root.h"
#include "game/shell/ads/simulated_ad_panel.h"
#include "game/shell/overlay_order.h"

namespace Game {

namespace {

namespace At = Kit::At;

// A root of its own, as it paints in another place than the ads.
Engine::Button& BuildBanner() {
    Engine::Node& canvas = Kit::ScreenCanvas("AdBanner", OverlayOrder::kAdBanner);
    canvas.MakePersistent();
    Engine::Node& strip = Kit::Hidden(
        Kit::Dock(Kit::Box(canvas, "BannerStrip", {Kit::Space::kPageWidth, Kit::Space::kBannerHeight}), At::kBottom));
    Kit::Fill(Kit::Plate(strip, "Plate", "ui/well_dark"));
    Engine::Node& row = Kit::Fill(Kit::Row(strip, "Content", {.gap = Kit::Space::kGap}));
    Kit::Icon(row, "Icon", "icons/ad", 96);
    Kit::Text(row, "Notice", "Simulated banner ad", Kit::Type::kCaption, 720);
    return Kit::MakeTappable(strip);
}

}  // namespace

AdScreensRoot& AdScreensRoot::Build(Engine::Node& root) {
    Kit::MakeScreenCanvas(root, OverlayOrder::kAds);
    auto& screens = root.Add<AdScreensRoot>();
    Kit::Dimmer(screens);
    screens._rewarded = Kit::Hidden(SimulatedAdPanel::BuildRewarded(Kit::Layer(root, "RewardedAd")));
    screens._interstitial = Kit::Hidden(SimulatedAdPanel::BuildInterstitial(Kit::Layer(root, "InterstitialAd")));
    screens._banner = &BuildBanner();
    return screens;
}

}  // namespace Game
