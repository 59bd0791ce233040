// Opens the online rewards; shows a dot when the free one is due, else its countdown.
#pragma once

#include "game/home/main/timed_reward_button.h"

namespace Game {

class OnlineRewardButton final : public TimedRewardButton {
public:
    bool IsEnabled() const override;
    int UnlockLevel() const override;
    void TrackTutorialStart();

protected:
    bool IsEventActive() const override;
    bool IsRewardReady() const override { return SecondsLeft() < 1; }
    double SecondsLeft() const override;
    void ListenForChanges() override;
    // No event tells that the free reward has come due, so the dot comes with the countdown's end.
    bool ReadyWhenTheCountdownEnds() const override { return true; }
    void OpenPopup() const override;
};

}  // namespace Game
