/*
 * Builds the node tree of a chest popup: a title ribbon, a chest with a separate lid, a ring of
 * hidden reward views and a tap hint. Build and Variant both end in BuildLook, the first directly
 * on a root with the gift look, the second through a prefab registered for each look. BuildLook
 * keeps the parts needed later in the panel's fields. The chest's animator holds an idle and an
 * open clip, and the open clip sends a signal once the lid is off.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "framework/common/components/anim_event_listener.h"
#include "framework/ui/layout/ui_circle_arranger.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/reward/reward_view.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::AnimationClip;
using Engine::Channel;
using Engine::Node;
using Engine::Vec2;
namespace At = Kit::At;

constexpr int kRewardViews = 8;
constexpr Vec2 kViewSize{200, 220};
constexpr float kChestSize = 440;
// When the lid is off and the rewards may come out.
constexpr float kOpenAt = 0.5f;

struct LookArt {
    std::string_view title;
    const char* body;
    const char* lid;
    Kit::Hue hue;
};

// Gift breaks out of the switch to the last return, so a value outside the enum also gets the gift
// art instead of falling off the end.
LookArt ArtOf(PopupRewardChest::Look look) {
    switch (look) {
        case PopupRewardChest::Look::Race:
            return {"Grand Prix Reward", "icons/chest_race_body", "icons/chest_race_lid", Kit::Hue::Blue};
        case PopupRewardChest::Look::Level:
            return {"Level Chest", "icons/chest_level_body", "icons/chest_level_lid", Kit::Hue::Purple};
        case PopupRewardChest::Look::Star:
            return {"Star Chest", "icons/chest_star_body", "icons/chest_star_lid", Kit::Hue::Orange};
        case PopupRewardChest::Look::Gift: break;
    }
    return {"Gift", "icons/gift_body", "icons/gift_lid", Kit::Hue::Green};
}

// A rise from 0 at time 0 to 1 at time 1, shared by the ring's scale and both position curves.
Engine::Curve Rising() {
    return {{0, 0, 1, 1}, {1, 1, 1, 1}};
}

}  // namespace

PopupRewardChest& PopupRewardChest::Build(Node& root) {
    BuildLook(root, Look::Gift);
    // Relies on BuildLook having added the component to this same root; the pointer is not
    // checked.
    return *root.Get<PopupRewardChest>();
}

// The key ends in the look's number, so each look has its own prefab and a second call finds the
// registered one. Renumbering the enum changes the keys. The look is captured by value because the
// builder may run after this call has returned.
Engine::Prefab PopupRewardChest::Variant(Look look) {
    const std::string key = "PopupRewardChest_" + std::to_string(int(look));
    const Engine::Prefab known = Engine::Prefab::Find(key);
    return known ? known : Engine::Prefab::Register(key, [look](Node& root) { BuildLook(root, look); });
}

void PopupRewardChest::BuildLook(Node& root, Look look) {
    auto& panel = root.Add<PopupRewardChest>();
    const LookArt art = ArtOf(look);
    Node& stage = Kit::Stage(panel, Kit::Space::kGap);
    Kit::Ribbon(stage, "Title", art.title, art.hue, 820);

    Node& spot = Kit::Box(stage, "Chest", {900, 760});
    Kit::Pin(Kit::Rays(spot, 900), At::kCenter);
    Node& chest = Kit::Pin(Kit::Box(spot, "Body", {kChestSize, kChestSize}), At::kCenter, {0, -40});
    // The offset is half the plate's height: 440 * 0.62 = 272.8 high and 440 * 0.31 = 136.4 up.
    // Change both factors together.
    Kit::Pin(Kit::Plate(chest, "Base", art.body, {kChestSize, kChestSize * 0.62f}), At::kBottom,
             {0, kChestSize * 0.31f});
    Node& lid = Kit::Pin(Kit::Plate(chest, "Lid", art.lid, {kChestSize * 1.02f, kChestSize * 0.44f}).GetNode(),
                         At::kCenter, {0, kChestSize * 0.1f});

    auto& animator = chest.Add<Engine::Animator>();
    animator.unscaledTime = true;
    // Must equal the offset the lid is pinned at above, here 44. Both clips write the lid's Y
    // outright, so a different value would make the lid jump when a clip starts.
    const float lidY = kChestSize * 0.1f;
    // The idle pose puts the lid back on, so that a chest shown again starts closed rather than opened.
    animator.AddClip(AnimationClip("idle"))
        .Drive(chest, Channel::Scale, {{0, 1}, {0.6f, 1.04f}, {1.2f, 1}})
        .Drive(lid, Channel::Angle, {{0, 0}, {0.3f, -3}, {0.9f, 3}, {1.2f, 0}})
        .Drive(lid, Channel::Y, {{0, lidY}, {1.2f, lidY}})
        .Drive(lid, Channel::Active, {{0, 1}, {1.2f, 1}})
        .Looping()
        .Posed(Kit::kEyePoses);
    // The lid dips from 44 to 32 by 0.2, then flies up to 344 by kOpenAt, and is switched off just
    // after that. The signal shares kOpenAt with the lid's last keys, so moving the constant keeps
    // them in step.
    animator.AddClip(AnimationClip("open"))
        .Drive(chest, Channel::ScaleY, {{0, 1}, {0.15f, 0.86f}, {0.3f, 1.08f}, {0.45f, 1}})
        .Drive(lid, Channel::Y, {{0, lidY}, {0.2f, lidY - 12}, {kOpenAt, lidY + 300}})
        .Drive(lid, Channel::Angle, {{0, 0}, {0.2f, 0}, {kOpenAt, 28}})
        .Drive(lid, Channel::Active, {{0, 1}, {kOpenAt, 1}, {kOpenAt + 0.01f, 0}})
        .Signal(kOpenAt, "open");
    animator.defaultClip = "idle";
    panel.m_animChest = animator;
    panel.m_animEvents = chest.Add<Quendel::AnimEventListener>();

    panel.m_rewardOpenFx = Kit::Particles(spot, "OpenFx", Kit::Effects::StarBurst(), false);

    Node& ring = Kit::Pin(Kit::Box(spot, "Rewards"), At::kCenter, {0, -40});
    auto& arranger = ring.Add<Quendel::UICircleArranger>();
    arranger.radius = 330;
    arranger.radiusStep = 220;
    arranger.maxDegree = 150;
    arranger.maxDegreeBetween = 40;
    arranger.scaleOverLifeTime = Rising();
    arranger.positionXOverMoveTime = Rising();
    arranger.positionYOverMoveTime = Rising();
    panel.m_rwViewsAlignment = arranger;
    for (int i = 0; i < kRewardViews; ++i) {
        panel.m_rewardViews.emplace_back(Kit::Hidden(RewardView::Make(Kit::Box(ring, "RewardView", kViewSize))));
    }

    // The hint stays under the chest, clear of the home screen's Play button behind the dimmer.
    Node& tap = Kit::Pin(Kit::Box(spot, "Continue", {900, 100}), At::kBottom, {0, 60});
    Node& bottom = Kit::Box(stage, "Bottom", {900, 300});
    // Race and Gift get no ad button, so m_watchAdsButton stays unset for them. For the other two
    // it starts hidden.
    if (look == Look::Level || look == Look::Star) {
        auto ad = Kit::AdButton(bottom, "WatchAdButton", "Double it!", {480, 150});
        panel.m_watchAdsButton = Kit::Hidden(Kit::Pin(ad, At::kTop, {0, -80})).button;
    }
    panel.m_continueGroup = tap;
    panel.m_txtTapToOpen = Kit::Text(tap, "TapToOpen", "Tap to Open", Kit::Type::kHeading, 860);
    Kit::Pulse(panel.m_txtTapToOpen->GetNode());
}

}  // namespace Game
