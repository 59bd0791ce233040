// A feature button for a reward that comes round on a clock: the dot and the ready group while one can be claimed,
// else the waiting group with the time until it can. Each kind says when its feature runs, what is ready, how long is
// left, which events change that, and what a tap opens.
#pragma once

#include "engine/task/task.h"
#include "game/home/main/teaseable_feature_button.h"

namespace Engine {
class Label;
}

namespace Game {

class TimedRewardButton : public TeaseableFeatureButton {
public:
    Engine::Ref<Engine::Node> m_waitingGroup;
    Engine::Ref<Engine::Label> m_txtTime;
    Engine::Ref<Engine::Node> m_readyGroup;
    Engine::Ref<Engine::Node> m_notif;

    void Refresh();

protected:
    void OnStart() override;
    void OnEnable() override;

    virtual bool IsEventActive() const = 0;
    virtual bool IsRewardReady() const = 0;
    virtual double SecondsLeft() const = 0;
    // Adds the listeners, each answered by Refresh.
    virtual void ListenForChanges() = 0;
    // Whether the reward becomes ready as its countdown runs out, with no event to tell of it: then the countdown
    // refreshes the button every second as well.
    virtual bool ReadyWhenTheCountdownEnds() const { return false; }
    virtual void OpenPopup() const = 0;

private:
    Engine::Task<> CountDown();
};

}  // namespace Game
