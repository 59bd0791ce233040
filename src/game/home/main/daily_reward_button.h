// Opens the daily rewards; shows a dot when one can be claimed, else the time to the next day.
#pragma once

#include "game/home/main/timed_reward_button.h"

namespace Game {

class DailyRewardButton final : public TimedRewardButton {
public:
    bool IsEnabled() const override;
    int UnlockLevel() const override;
    void TrackTutorialStart();

protected:
    bool IsEventActive() const override;
    bool IsRewardReady() const override;
    double SecondsLeft() const override;
    void ListenForChanges() override;
    void OpenPopup() const override;
};

}  // namespace Game
