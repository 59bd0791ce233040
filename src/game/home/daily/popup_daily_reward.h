// The daily reward: a calendar of seven days, today's to claim, and the time until the next.
#pragma once

#include <vector>

#include "game/config/records/reward_rows.h"
#include "game/kit/animated_panel_controller.h"
#include "game/level/tutorial/tutorial_step_config.h"

namespace Engine {
class Label;
}

namespace Game {

class DailyRewardView;

class PopupDailyReward final : public AnimatedPanelController {
public:
    static PopupDailyReward& Build(Engine::Node& root);

    // What the reward model gives for this week: the days, whether each is claimed, and today's if it is not.
    void Init(const std::vector<DailyRewardConfig>& dailyRewards, const std::vector<bool>& rewardsClaimed,
              const std::optional<DailyRewardConfig>& todayReward);
    void OnClaim(const DailyRewardConfig& config);
    void TrackTutorialStart();

    // Set by whoever opened it without the player asking.
    bool isAutoShowed = false;

    const std::vector<Engine::Ref<DailyRewardView>>& DayViews() const { return m_dailyRewardViews; }

protected:
    using AnimatedPanelController::Init;

private:
    void OnEnable() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;
    Engine::Task<> CountDown();
    TutorialSequence FirstClaimTutorial();

    Engine::Ref<Engine::Label> m_txtRefreshIn;
    std::vector<Engine::Ref<DailyRewardView>> m_dailyRewardViews;
};

}  // namespace Game
