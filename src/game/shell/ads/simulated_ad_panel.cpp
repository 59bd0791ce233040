#include "game/shell/ads/simulated_ad_panel.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "game/kit/perfect_button.h"
#include "game/shell/ads/ad_screens_root.h"

namespace Game {

void SimulatedAdPanel::Connect() {
    _closeButton->onClick.Add(this, &SimulatedAdPanel::OnClose);
    // The reward is earned at the close tap.
    if (auto* button = _closeButton->GetNode().Get<PerfectButton>()) button->SetActsAtOnce(true);
    _adButton->onClick.Add(this, &SimulatedAdPanel::OnClickAd);
}

void SimulatedAdPanel::Play(std::function<void()> earned, Answer answer) {
    Reply();
    _answerWhenHidden = false;
    _earned = std::move(earned);
    _answer = std::move(answer);
    _viewing = {};
    _countdown.Stop();
    if (_rewarded) {
        ShowCountdown(kRewardSeconds);
        _countdown = StartFlow(CountDown());
    }
}

Engine::Task<> SimulatedAdPanel::CountDown() {
    for (int left = kRewardSeconds; left > 0; --left) {
        ShowCountdown(left);
        co_await Engine::DelayUnscaled(1);
    }
    _viewing.completed = true;
    _countdownText->SetText("Reward earned! Close the ad to collect it.");
}

void SimulatedAdPanel::ShowCountdown(int seconds) {
    _countdownText->SetText(Engine::Format("Reward in {0}...", seconds));
}

void SimulatedAdPanel::OnClickAd() {
    _viewing.clicked = true;
}

void SimulatedAdPanel::OnClose() {
    Back();
}

void SimulatedAdPanel::Back() {
    // A panel in its transition cannot be popped: answering now would leave it on screen with nobody to close it.
    if (!_answer || Transiting()) return;
    _countdown.Stop();
    _answerWhenHidden = true;
    PanelController::Back();
    // Gone from the screen before the reward is handed over, so that what it brings, a popup or a fly-in, is never seen
    // under the card. It has no closing to show. An interstitial answers only at the end of the hide, and stays till
    // then.
    if (_rewarded && m_isHiding) AdScreensRoot::Instance().TakeOffScreen(*this);
    // Moved out first: what it grants may ask for the next ad.
    if (auto earned = std::exchange(_earned, {}); earned && _viewing.completed) earned();
    // A stack that would not let it go still hears the answer now.
    if (!m_isHiding && std::exchange(_answerWhenHidden, false)) Reply();
}

void SimulatedAdPanel::AfterHiding() {
    PanelController::AfterHiding();
    if (std::exchange(_answerWhenHidden, false)) Reply();
}

void SimulatedAdPanel::Reply() {
    // Moved out first: the answer may ask for the next ad.
    _earned = {};
    if (Answer answer = std::exchange(_answer, {})) answer(_viewing);
}

}  // namespace Game
