/*
 * Builds and drives the widget of one granted reward. Make creates the parts and stores them in
 * refs, Init fills them from a RewardConfig, and OnSetOff and OnArrive swap trail and aura around
 * a flight. Init and the later steps check each part before using it, so they accept a view that
 * lacks some.
 */
#include "game/home/reward/reward_view.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "game/config/assets_collection.h"
#include "game/kit/kit.h"

namespace Game {

// The node needs its size before this call, as the parts are measured from its width: 176 gives an
// icon of about 141 and a value label of 216.
RewardView& RewardView::Make(Engine::Node& node) {
    auto& view = node.Add<RewardView>();
    const Engine::Vec2 size = node.Size();
    view.m_fxAura = Kit::Hidden(Kit::Rays(node, size.x * 1.4f).GetNode());
    view.m_imgIcon = Kit::Pin(Kit::Icon(node, "Icon", {}, size.x * 0.8f), Kit::At::kCenter, {0, 20});
    view.m_txtValue = Kit::Pin(Kit::Text(node, "Value", "", Kit::Type::Outlined(56, Kit::Palette::kGold), size.x + 40),
                               Kit::At::kBottom, {0, 10});
    view.m_fxTrail = Kit::Hidden(Kit::Particles(node, "Trail", Kit::Effects::Trail()).GetNode());
    return view;
}

std::string RewardView::AmountText(const RewardConfig& reward) {
    if (reward.type == IDs::RwType::r_InfDuration) return Quendel::TimeHelper::FormatDHMs(reward.value, 2);
    return Engine::Format("x{0}", reward.value);
}

void RewardView::Init(const RewardConfig& reward) {
    _reward = reward;
    if (m_imgIcon) m_imgIcon->SetSprite(AssetsCollectionExtension::GetRewardIcon(reward));
    if (m_txtValue) m_txtValue->SetText(AmountText(reward));
    // Both effects go off here so that a view filled again does not keep the state of its last
    // flight.
    if (m_fxAura) m_fxAura->SetActive(false);
    if (m_fxTrail) m_fxTrail->SetActive(false);
}

void RewardView::OnSetOff() {
    if (m_fxTrail) m_fxTrail->SetActive(true);
    if (m_fxAura) m_fxAura->SetActive(false);
}

void RewardView::OnArrive() {
    if (m_fxTrail) m_fxTrail->SetActive(false);
    if (m_fxAura) m_fxAura->SetActive(true);
}

void RewardView::OnUpdate() {
    if (!m_fxTrail) return;
    const Engine::Node* parent = GetNode().Parent();
    if (parent == nullptr) return;
    // The trail keeps its own size while the view's parent is scaled.
    const Engine::Vec3 scale = parent->LocalScale();
    // A parent at scale 0.5 gives the trail 2, and the two cancel out. An axis at 0 gives 1
    // instead of a division by zero.
    const auto inverse = [](float value) { return value != 0 ? 1 / value : 1; };
    m_fxTrail->SetLocalScale({inverse(scale.x), inverse(scale.y), inverse(scale.z)});
}

}  // namespace Game
