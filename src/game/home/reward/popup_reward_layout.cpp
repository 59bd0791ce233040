#include "engine/particles/particle_system.h"
#include "framework/ui/layout/ui_circle_arranger.h"
#include "game/home/reward/popup_reward.h"
#include "game/home/reward/reward_view.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

namespace At = Kit::At;

constexpr Engine::Vec2 kViewSize{176, 196};

}  // namespace

PopupReward& PopupReward::Build(Engine::Node& root) {
    auto& panel = root.Add<PopupReward>();
    panel.enableFXTransition = true;
    Engine::Node& stage = Kit::Stage(panel);
    Kit::Ribbon(stage, "Title", "Rewards", Kit::Hue::Orange, 760);

    Engine::Node& circle = Kit::Box(stage, "Rewards", {900, 520});
    Kit::Rays(circle, 760);
    // Eight rewards, the most that a bundle holds, stand five and three on two arcs; these spans keep every pair of
    // views apart, the inner three included, and the fan within the screen's width.
    Engine::Node& holder = Kit::Pin(Kit::Box(circle, "Views", {10, 10}), At::kCenter, {0, -370});
    auto& arranger = holder.Add<Quendel::UICircleArranger>();
    arranger.radius = 530;
    arranger.radiusStep = 240;
    arranger.maxDegree = 100;
    arranger.maxDegreeBetween = 40;
    arranger.scaleOverLifeTime = Engine::Curve{{0, 0}, {0.7f, 1.15f}, {1, 1}};
    arranger.positionXOverMoveTime = Engine::Curve::Linear();
    arranger.positionYOverMoveTime = Engine::Curve{{0, 0, 0, 2}, {1, 1, 0, 0}};
    panel.m_rwViewsAlignment = arranger;

    const Engine::Prefab viewPrefab("RewardView", [](Engine::Node& node) {
        node.SetSize(kViewSize);
        Kit::Plate(node, "Plate", "ui/cell", kViewSize).GetNode().Stretch();
        RewardView::Make(node);
    });
    panel.m_rewardViews = {*viewPrefab.Instantiate(&holder, Engine::Activation::Inactive).Get<RewardView>()};

    panel.m_rewardOpenFx = Kit::Particles(circle, "OpenFx", Kit::Effects::Confetti(), false);
    panel.m_txtTapToOpen = Kit::Hidden(Kit::Text(stage, "TapToContinue", "Tap to Continue", Kit::Type::kCaption));

    // A tap anywhere closes it once the rewards are out.
    Engine::Node& catcher = Kit::Layer(root, "TapCatcher");
    catcher.SetAsFirstSibling();
    panel.btnBack = Kit::MakeTappable<Engine::Button>(catcher);
    return panel;
}

}  // namespace Game
