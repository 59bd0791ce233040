// The online rewards of the day: a free gift that comes back every hour, and a row of gifts that open one after the
// other, each for an ad. Everything restarts once a day.
#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "game/kit/animated_panel_controller.h"
#include "game/level/tutorial/tutorial_step_config.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game {

struct OnlineRewardChangedEvent;

class PopupOnlineRewards final : public AnimatedPanelController {
public:
    struct FreeRewardView {
        Engine::Ref<Engine::Image> imgReward;
        Engine::Ref<Engine::Label> txtReward;
        Engine::Ref<Engine::Button> btnCollect;
        Engine::Ref<Engine::Label> txtCountdown;
        // Shown while the free gift cools down.
        Engine::Ref<Engine::Node> _inactiveGroup;
    };

    struct AdRewardView {
        Engine::Ref<Engine::Image> imgReward;
        Engine::Ref<Engine::Label> txtReward;
        Engine::Ref<Engine::Button> btnCollect;
        // On the slots after the next one.
        Engine::Ref<Engine::Button> btnLock;
        Engine::Ref<Engine::Node> claimed;
        Engine::Ref<Engine::Node> available;
        Engine::Ref<Engine::Node> waiting;
    };

    static PopupOnlineRewards& Build(Engine::Node& root);

    void Refresh();
    // 0 is the free gift, and 1 on the gifts that take an ad.
    void CollectReward(int index);
    void OnOnlineRewardChanged(const OnlineRewardChangedEvent& event);
    void TrackTutorialStart();
    void OnTutorialFinish();

private:
    void OnEnable() override;
    void OnDisable() override;
    void AfterShowing() override;
    void BtnBack_Pressed() override;
    Engine::Task<> CountDown();
    TutorialSequence FirstVisitTutorial();

    FreeRewardView m_rewardView;
    std::vector<AdRewardView> m_adRewardViews;
    // The row of ad gifts, which the first visit's tutorial points out.
    Engine::Ref<Engine::Node> _adTrail;
    Engine::Ref<Engine::Label> m_txtRefreshCountdown;
    Engine::CancelSource _countdown;
};

}  // namespace Game
