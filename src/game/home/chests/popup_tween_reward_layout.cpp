/*
 * Builds the reward overlay in code: background, show point, rays and a column of three buttons,
 * with each part that the popup drives stored in its fields.
 */
#include "engine/ui/image.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/chests/popup_tween_reward.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

}  // namespace

PopupTweenReward& PopupTweenReward::Create(Node& parent) {
    Node& root = Kit::Fill(Kit::Layer(parent, "PopupTweenReward"));
    // Switched off before the component is added, so that OnEnable doesn't start the sequence
    // until Init activates the node.
    root.SetActive(false);
    auto& popup = root.Add<PopupTweenReward>();
    Engine::Image& shade = Kit::Backdrop(root, "Background", Kit::Palette::kDimmer.WithAlpha(0));
    // The shade starts fully transparent and IE_Move fades it in, but it takes taps from the
    // start, keeping them from what lies behind.
    shade.SetRaycastTarget(true);
    popup.m_imgBackground = shade;

    Node& show = Kit::Pin(Kit::Box(root, "ShowPoint"), At::kCenter, {0, 160});
    popup.m_showPoint = show;
    // The rays use the show point's offset, so they sit behind the reward at rest; move both
    // together.
    Kit::Pin(Kit::Rays(root, 760), At::kCenter, {0, 160});

    Node& buttons = Kit::Pin(Kit::Column(root, "Buttons", {.gap = Kit::Space::kGap}), At::kCenter, {0, -320});
    popup.m_btnClose = Kit::Button(buttons, "CloseButton", "Claim", {.size = {480, 156}});
    popup.m_btnX2Reward = Kit::AdButton<Quendel::JustButton>(buttons, "X2Button", "Double it!", {480, 156});
    popup.m_btnSkipX2 = Kit::Button<Quendel::JustButton>(buttons, "SkipButton", "No, thanks",
                                                         {.hue = Kit::Hue::Grey, .size = {360, 120}});
    // The end move flies from the show point to a gently falling curve.
    popup.m_endPosYCurve = Engine::Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    return popup;
}

}  // namespace Game
