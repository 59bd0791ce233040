// A simulated ad on screen, modal from the request until the player closes it. A rewarded one is a card that counts
// three seconds down before the reward is earned, and closing it sooner earns nothing; an interstitial covers the whole
// screen. Both say plainly that they are simulated, and run on real time.
#pragma once

#include <functional>

#include "engine/task/task.h"
#include "engine/ui/label.h"
#include "framework/ui/panel_controller.h"
#include "services/local/ad_screens.h"

namespace Game {

class SimulatedAdPanel final : public Quendel::PanelController {
public:
    using Answer = std::function<void(const Services::AdViewing&)>;

    static constexpr int kRewardSeconds = 3;

    static SimulatedAdPanel& BuildRewarded(Engine::Node& root);
    static SimulatedAdPanel& BuildInterstitial(Engine::Node& root);

    // Call before showing. An ad still open is closed first, as if the player had closed it. `earned` runs as the
    // player closes a rewarded ad that was watched to its end.
    void Play(std::function<void()> earned, Answer answer);
    bool IsRewarded() const { return _rewarded; }
    bool IsCompleted() const { return _viewing.completed; }

    // The back key closes the ad too, so that nothing behind it takes the key. At the close a rewarded ad leaves the
    // screen, then the reward is earned; the answer comes once the stack has hidden it.
    void Back() override;

protected:
    void AfterHiding() override;

private:
    // The panel is created before its widgets exist, so the layout calls this last.
    void Connect();
    Engine::Task<> CountDown();
    void OnClose();
    void OnClickAd();
    void Reply();
    void ShowCountdown(int seconds);

    bool _rewarded = false;
    Engine::Ref<Engine::Label> _countdownText;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _adButton;
    Services::AdViewing _viewing;
    Answer _answer;
    std::function<void()> _earned;
    // Closed by the player: the answer waits for the end of the hide.
    bool _answerWhenHidden = false;
    Engine::Flow _countdown;
};

}  // namespace Game
