/*
 * Shows the popup for one unlocked booster and tells its listeners when it has closed.
 * SetBoosterType has to come before showing, since the tracking and the closing event both use the
 * stored type. In auto-play a timer calls Back in place of a tap on Claim.
 */
#include "game/hud/boosters/booster_unlock_panel.h"

#include <utility>

#include "game/audio/audio_controller.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

constexpr float kAutoPlayDelay = 2;

}  // namespace

void BoosterUnlockPanel::SetBoosterType(IDs::Booster type) {
    _currentType = type;
    for (const auto& [groupType, group] : _boosterGroups) {
        group->SetActive(groupType == type);
    }
}

void BoosterUnlockPanel::Back() {
    AnimatedPanelController::Back();
    // The stack refuses while the panel is coming in, and closes whatever lies above it first.
    if (ParentPanel() != nullptr && ParentPanel()->Contains(this)) return;
    // The listeners are moved out before the call, so one that subscribes during it is kept for
    // the next closing.
    std::exchange(OnUnlockPanelClosed, {}).Raise(_currentType);
}

void BoosterUnlockPanel::Init() {
    _claimButton->onClick.Add(this, &BoosterUnlockPanel::OnClaimButtonClicked);
}

void BoosterUnlockPanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    if (GameDirector::IsInAutoPlayMode()) _autoPlayClaim = CallLater(kAutoPlayDelay, [this] { Back(); });
}

void BoosterUnlockPanel::AfterShowing() {
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_UNLOCK_POPUP);
    Tracker::LogEventScreenTracking({"Unlock " + BoosterFacts::BoosterName(_currentType) + " Booster"});
}

void BoosterUnlockPanel::BeforeHiding() {
    AnimatedPanelController::BeforeHiding();
    // Stops a pending automatic claim, so it cannot call Back on a panel that is already leaving.
    _autoPlayClaim.Stop();
}

}  // namespace Game
