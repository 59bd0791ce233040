// One day of the daily-reward calendar: waiting, today's to claim, or claimed with what it gave.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/text_style.h"
#include "engine/ui/controls/button.h"
#include "game/config/records/reward_rows.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game {

// An icon with its amount; the amount is the icon's child, so that hiding the icon hides both.
struct DisplayUIIconValuePair {
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Label> txtValue;
};

class DailyRewardView : public Engine::Component {
public:
    enum class State : int32_t { Waiting = 0, Claimable = 1, Claimed = 2 };
    using ClaimCallback = std::function<void(const DailyRewardConfig&)>;

    virtual void Init(const DailyRewardConfig& dailyReward, bool available, bool claimed, ClaimCallback onClaim);
    virtual void Refresh();
    void BtnClaim_Pressed();

    State CurrentState() const { return m_state; }
    const DailyRewardConfig& Reward() const { return m_dailyReward; }

    Engine::Ref<Engine::Label> m_txtName;
    Engine::Ref<Engine::Node> m_rewardBox;
    bool m_displayRewards = true;
    DisplayUIIconValuePair m_singleRewardDisplay;
    std::vector<DisplayUIIconValuePair> m_multipleRewardsDisplay;
    Engine::Ref<Engine::Image> m_bgWaiting;
    Engine::Ref<Engine::Image> m_bgClaimable;
    Engine::Ref<Engine::Image> m_bgClaimed;
    Engine::Ref<Engine::Button> m_btnClaim;
    // The name's lettering in each state.
    Engine::TextStyle m_fontWaiting;
    Engine::TextStyle m_fontClaimable;
    Engine::TextStyle m_fontClaimed;
    Engine::Color m_fontColorHighlight;
    Engine::Color m_fontColorNormal;

protected:
    void OnCreate() override;

    State m_state = State::Waiting;
    DailyRewardConfig m_dailyReward;
    ClaimCallback m_onClaim;

private:
    void HideRewards();
};

// The seventh day, the big one, with a line that takes the colour of its state.
class Day7RewardView final : public DailyRewardView {
public:
    void Init(const DailyRewardConfig& dailyReward, bool available, bool claimed, ClaimCallback onClaim) override;
    void Refresh() override;

    Engine::Ref<Engine::Label> m_txtDescription;
    Engine::Color m_desColorWaiting;
    Engine::Color m_desColorClaimable;
    Engine::Color m_desColorClaimed;
};

// "x100", or for unlimited lives the time: "1h 30m".
std::string DailyRewardAmountText(const RewardConfig& reward);

}  // namespace Game
