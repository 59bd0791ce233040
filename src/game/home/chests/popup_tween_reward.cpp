/*
 * Runs the showing of one reward as a single routine that the buttons steer through flags. Init
 * stores the request, copies the widget and activates the node, which makes OnEnable start
 * IE_Sequence. The routine flies the copy in, then waits for m_closing, which is set by a closing
 * button, an ad that paid out or auto play. It then flies the copy to its target, calls the
 * completion callback and switches the node off, ready for the next Init.
 */
#include "game/home/chests/popup_tween_reward.h"

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/buttons/just_button.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/data/transitioned_data.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/fx/tween_fx_move_item.h"
#include "game/home/home_ui_root.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"

namespace Game {
namespace {

constexpr float kSkipDelay = 2;
constexpr float kDoubledPause = 1;
constexpr float kBackgroundAlpha = 0.98f;

// Both type and id must match, since an id has its meaning only within its type.
bool IsInfiniteLives(const RewardConfig& reward) {
    return reward.type == IDs::RwType::r_InfDuration && reward.id == int(IDs::InfDuration::inf_Live);
}

}  // namespace

void PopupTweenReward::OnStart() {
    m_btnClose->onClick.Add(this, &PopupTweenReward::BtnClose_Pressed);
    m_btnSkipX2->onClick.Add(this, &PopupTweenReward::BtnClose_Pressed);
    m_btnX2Reward->onClick.Add(this, &PopupTweenReward::BtnX2Reward_Pressed);
}

void PopupTweenReward::Init(const RewardConfig& reward, Engine::Node& widget, Engine::Node& target,
                            std::function<void()> onCompleted, bool canX2) {
    if (m_cloned) m_cloned->Destroy();
    Engine::Node& copy = Engine::Instantiate(widget, &GetNode(), Engine::Activation::Active);
    copy.SetPosition(widget.Position());
    // The caller may have hidden the widget already; the copy has to be visible all the same.
    copy.SetActive(true);
    m_cloned = copy;
    m_endPoint = target;
    m_onCompleted = std::move(onCompleted);
    m_canX2 = canX2;
    m_rewardCfg = reward;
    m_doubledReward = false;
    m_closing = false;
    // A new claim for this showing, so that an ad started in an earlier one no longer matches when
    // it answers.
    _doubling.Renew();
    // Activation starts the sequence, so it comes after the fields that the sequence reads.
    GetNode().SetActive(true);
    ShowButtons(false, false, false);
}

void PopupTweenReward::OnEnable() {
    StartRoutine(IE_Sequence());
}

void PopupTweenReward::ShowButtons(bool close, bool x2, bool skip) {
    m_btnClose->GetNode().SetActive(close);
    m_btnX2Reward->GetNode().SetActive(x2);
    m_btnSkipX2->GetNode().SetActive(skip);
}

Engine::Task<> PopupTweenReward::IE_Sequence() {
    // Holds the sequence if the node is enabled before Init has supplied a copy.
    co_await Engine::Until([this] { return bool(m_cloned); });
    co_await IE_Move({.from = m_cloned->Position(),
                      .fromScale = m_cloned->LocalScale(),
                      .to = m_showPoint->Position(),
                      .scale = m_showScale,
                      .x = &m_showPosXCurve,
                      .y = &m_showPosYCurve,
                      .showing = true},
                     float(m_showMoveSpeed));

    // Without doubling, the Claim button shows at once. With it, the ad button stands alone for
    // two seconds before the skip button joins it, unless the showing is already closing by then.
    ShowButtons(!m_canX2, m_canX2, false);
    if (m_canX2) {
        co_await Engine::Delay(kSkipDelay);
        if (!m_closing) ShowButtons(false, true, true);
    }
    // Auto play closes without a tap, but after the delay above, so a reward that can be doubled
    // still stays for those two seconds.
    if (DataManager::Transitioned().IsAutoPlayActive) m_closing = true;
    co_await Engine::Until([this] { return m_closing; });

    ShowButtons(false, false, false);
    // Leaves the doubled amount on screen for a second before it flies off.
    if (m_doubledReward) co_await Engine::Delay(kDoubledPause);
    // The copy or the target may have been destroyed during the wait. The flight is then skipped,
    // but the steps below still run, so the caller gets its callback.
    if (m_cloned && m_endPoint) {
        co_await IE_Move({.from = m_cloned->Position(),
                          .fromScale = m_cloned->LocalScale(),
                          .to = m_endPoint->Position(),
                          .scale = m_endScale,
                          .x = &m_endPosXCurve,
                          .y = &m_endPosYCurve,
                          .showing = false},
                         float(m_endMoveSpeed));
    }

    if (m_endPoint) ReachTarget(*m_endPoint);
    RefreshCounter();
    // The callback is taken out of the field before it is called, so it can't run a second time
    // for the same showing.
    if (auto onCompleted = std::exchange(m_onCompleted, {})) onCompleted();
    if (m_cloned) m_cloned->Destroy();
    GetNode().SetActive(false);
}

// The move is copied into the routine, but its curves are pointers and must outlive the flight, as
// the panel's own curve fields do. The speed is raised to at least 1 before the flight time is
// worked out.
Engine::Task<> PopupTweenReward::IE_Move(Move move, float speed) {
    const float distance = glm::distance(move.from, move.to);
    const float duration = TweenFXMoveItem::FlightSeconds(distance, std::max(speed, 1.0f));
    const float fadeTime = duration * 0.5f;
    float elapsed = 0;
    while (true) {
        co_await Engine::NextFrame();
        if (!m_cloned) co_return;
        // The last frame can carry the time past the duration, so t may exceed 1; scale and fade
        // are clamped for that reason.
        elapsed += Engine::Time::Delta();
        // A move of no length is over at once.
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        const Engine::Vec3 at =
            TweenFXMoveItem::PathPoint(m_moveType, move.from, move.to, move.x->Evaluate(t), move.y->Evaluate(t));
        m_cloned->SetPosition(at);
        // A scale below 1, such as the default 0 in Move, leaves the copy's size alone.
        if (move.scale >= 1) {
            const Engine::Vec3 end(float(move.scale));
            m_cloned->SetLocalScale(move.fromScale + (end - move.fromScale) * Engine::Clamp01(t));
        }
        const float f = fadeTime > 0 ? Engine::Clamp01(elapsed / fadeTime) : 1.0f;
        // The fade takes half the flight. A quarter of the way in, f is 0.5 and the alpha 0.49; on
        // the way out, the background is clear from the halfway point.
        m_imgBackground->SetColor(m_imgBackground->GetColor().WithAlpha(kBackgroundAlpha * (move.showing ? f : 1 - f)));
        if (elapsed > duration) co_return;
    }
}

void PopupTweenReward::BtnX2Reward_Pressed() {
    // One double per showing, however often the button is pressed or the ad answers.
    if (m_doubledReward || m_closing || _doubling.IsClaimed()) return;
    // The ad may answer after the panel is gone or shows another reward, so the callback keeps its
    // own copy of the reward and a reference that can turn empty.
    const RewardConfig reward = m_rewardCfg;
    const Engine::Ref<PopupTweenReward> self(this);
    const AdAnswer ad = _doubling.ForAd([claim = _doubling, reward, self] {
        // The second grant comes before the check below, because the player has earned it even if
        // this showing is over. The rest touches the panel and is meant for the same showing
        // alone.
        DataManager::Local().RewardModel().ClaimRewards("x2_reward", {reward});
        if (!self || self->_doubling != claim) return;
        self->m_doubledReward = true;
        self->m_closing = true;
        self->ShowDoubled();
    });
    AdsManager::Instance().ShowRewardVideo(ad.earned, "collection_x2_reward", ad.ended);
}

void PopupTweenReward::BtnClose_Pressed() {
    // The doubling asked for comes first: a tap that lands before the ad covers the reward waits for its answer.
    if (!_doubling.AwaitsAd()) m_closing = true;
}

// Changes the label and leaves m_rewardCfg as it was. A value of 5 becomes x10, while infinite
// lives of 1800 seconds are written as the time for 3600.
void PopupTweenReward::ShowDoubled() {
    if (!m_cloned) return;
    Engine::Label* label = m_cloned->GetInChildren<Engine::Label>();
    if (label == nullptr) return;
    const float doubled = m_rewardCfg.value * 2;
    label->SetText(IsInfiniteLives(m_rewardCfg) ? Engine::Format("x{0}", Quendel::TimeHelper::FormatDHMs(doubled, 2))
                                                : Engine::Format("x{0}", doubled));
}

void PopupTweenReward::ReachTarget(Engine::Node& pTarget) {
    // A punch that cuts another short keeps the animator's state from before the first one.
    static std::map<int32_t, bool> s_animatorWasEnabled;
    const int32_t key = pTarget.InstanceId();
    if (Engine::Animator* animator = pTarget.Get<Engine::Animator>()) {
        s_animatorWasEnabled.try_emplace(key, animator->IsEnabled());
        // The animator is held off during the punch so that it can't write the scale at the same
        // time.
        animator->SetEnabled(false);
    }
    const Engine::TweenId id(&pTarget, "reach");
    // The old punch is killed before the scale is reset; otherwise it could go on writing the
    // scale, and the new punch would start from a size left halfway.
    Engine::Tweens::Kill(id);
    pTarget.SetLocalScale(1);
    const Engine::Ref<Engine::Node> target(&pTarget);
    Engine::Tweens::PunchScale(pTarget, Engine::Vec3(0.1f), 0.4f, 10, 1)
        .SetEase(Engine::Ease::OutElastic)
        .Unscaled()
        .SetId(id)
        .OnComplete([target, key] {
            // The entry is looked up by the stored id and erased before the target is checked, so
            // it goes even if the node no longer exists.
            const auto remembered = s_animatorWasEnabled.find(key);
            const bool wasEnabled = remembered != s_animatorWasEnabled.end() && remembered->second;
            if (remembered != s_animatorWasEnabled.end()) s_animatorWasEnabled.erase(remembered);
            if (!target) return;
            if (auto* animator = target->Get<Engine::Animator>(); animator != nullptr && wasEnabled) {
                animator->SetEnabled(true);
            }
            target->SetLocalScale(1);
        });
}

// The reward is in the saved data already; its counter now shows it, and the fly-ins count it as shown, so that the
// next flight to that counter brings only what came after.
void PopupTweenReward::RefreshCounter() const {
    if (const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance(); root && root->tweenFXManager) {
        root->tweenFXManager->SettleCounters();
    }
}

}  // namespace Game
