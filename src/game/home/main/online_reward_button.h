// Opens the online rewards; shows a dot when the free one is due, else its countdown.
#pragma once

#include "engine/task/task.h"
#include "game/home/main/teaseable_feature_button.h"

namespace Engine {
class Label;
}

namespace Game {

class OnlineRewardButton final : public TeaseableFeatureButton {
public:
    Engine::Ref<Engine::Node> m_waitingGroup;
    Engine::Ref<Engine::Label> m_txtTime;
    Engine::Ref<Engine::Node> m_readyGroup;
    Engine::Ref<Engine::Node> m_notif;

    bool IsEnabled() const override;
    int UnlockLevel() const override;
    void Refresh();
    void TrackTutorialStart();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Engine::Task<> CountDown();
};

}  // namespace Game
