/*
 * Shows one calendar day in one of three states and passes a claim on to its owner. Init stores
 * the day and the callback, works out the state and calls Refresh, which sets the backgrounds,
 * lettering, button and reward icons from it. A press goes to the callback only while the day is
 * claimable; the view doesn't change its own state, so its owner must call Init again to show the
 * claim.
 */
#include "game/home/daily/daily_reward_view.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "game/config/assets_collection.h"
#include "game/shell/localization/localization_common.h"

namespace Game {

std::string DailyRewardAmountText(const RewardConfig& reward) {
    // Type and id must both match. Another timed reward with the value 3600 reads "x3600".
    if (reward.type == IDs::RwType::r_InfDuration && reward.id == int32_t(IDs::InfDuration::inf_Live)) {
        return Quendel::TimeHelper::FormatDHMs(reward.value, 2);
    }
    return Engine::Format("x{0}", reward.value);
}

namespace {

void Fill(const DisplayUIIconValuePair& display, const RewardConfig& reward) {
    // An earlier Refresh may have hidden this icon, so it is switched back on before it is filled.
    display.imgIcon->GetNode().SetActive(true);
    display.imgIcon->SetSprite(AssetsCollectionExtension::GetRewardIcon(reward));
    display.txtValue->SetText(DailyRewardAmountText(reward));
}

}  // namespace

void DailyRewardView::OnCreate() {
    m_btnClaim->onClick.Add(this, &DailyRewardView::BtnClaim_Pressed);
}

void DailyRewardView::Init(const DailyRewardConfig& dailyReward, bool available, bool claimed, ClaimCallback onClaim) {
    m_dailyReward = dailyReward;
    m_onClaim = std::move(onClaim);
    m_txtName->SetText(LocalizationCommon::Get(LocalizationCommon::Day_X, {dailyReward.day}));
    // Claimed wins over available: a day for which both are true shows as claimed and can't be
    // pressed again.
    m_state = claimed ? State::Claimed : available ? State::Claimable : State::Waiting;
    // The call is virtual, so the seventh day's view colours its description here as well.
    Refresh();
}

void DailyRewardView::Refresh() {
    m_rewardBox->SetActive(m_state != State::Claimed);
    m_bgWaiting->GetNode().SetActive(m_state == State::Waiting);
    m_bgClaimable->GetNode().SetActive(m_state == State::Claimable);
    m_bgClaimed->GetNode().SetActive(m_state == State::Claimed);
    m_btnClaim->SetInteractable(m_state == State::Claimable);
    // A day shows its rewards only once claimed; a view reused for a new week still holds the last week's.
    if (m_state != State::Claimed) HideRewards();
    switch (m_state) {
        // Both unclaimed states return from the switch, so everything after it applies to a
        // claimed day alone.
        case State::Waiting:
            m_txtName->SetStyle(m_fontWaiting);
            m_txtName->SetColor(m_fontColorHighlight);
            return;
        case State::Claimable:
            m_txtName->SetStyle(m_fontClaimable);
            m_txtName->SetColor(m_fontColorHighlight);
            return;
        case State::Claimed: break;
    }
    m_txtName->SetStyle(m_fontClaimed);
    m_txtName->SetColor(m_fontColorNormal);
    if (!m_displayRewards) return;
    const auto rewards = m_dailyReward.GetRewards();
    // A single reward has a display of its own; any other count uses the row of displays. Two
    // rewards with three displays fill the first two and hide the third, no rewards hide them all,
    // and rewards beyond the last display aren't shown.
    if (rewards.size() == 1) {
        Fill(m_singleRewardDisplay, rewards.front());
        for (const auto& display : m_multipleRewardsDisplay)
            display.imgIcon->GetNode().SetActive(false);
        return;
    }
    m_singleRewardDisplay.imgIcon->GetNode().SetActive(false);
    for (size_t k = 0; k < m_multipleRewardsDisplay.size(); ++k) {
        const auto& display = m_multipleRewardsDisplay[k];
        if (k < rewards.size()) {
            Fill(display, rewards[k]);
        } else {
            display.imgIcon->GetNode().SetActive(false);
        }
    }
}

void DailyRewardView::HideRewards() {
    m_singleRewardDisplay.imgIcon->GetNode().SetActive(false);
    for (const auto& display : m_multipleRewardsDisplay)
        display.imgIcon->GetNode().SetActive(false);
}

void DailyRewardView::BtnClaim_Pressed() {
    // The state is checked here too, so a direct call can't claim a waiting or claimed day, and an
    // empty std::function, which would throw when called, is never reached.
    if (m_state != State::Claimable || !m_onClaim) return;
    // Copied, since the claim closes the popup that handed it over.
    const ClaimCallback onClaim = m_onClaim;
    onClaim(m_dailyReward);
}

void Day7RewardView::Init(const DailyRewardConfig& dailyReward, bool available, bool claimed, ClaimCallback onClaim) {
    DailyRewardView::Init(dailyReward, available, claimed, std::move(onClaim));
}

void Day7RewardView::Refresh() {
    DailyRewardView::Refresh();
    m_txtDescription->SetColor(m_state == State::Waiting     ? m_desColorWaiting
                               : m_state == State::Claimable ? m_desColorClaimable
                                                             : m_desColorClaimed);
}

}  // namespace Game
