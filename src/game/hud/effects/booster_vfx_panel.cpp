/*
 * Runs the life of a pooled effect panel. Enabling it blocks taps and starts two clocks: OnUpdate
 * counts for the cues from that moment, while Run waits through the scale-in before the delay
 * begins. The panel thus starts to shrink at 0.25 seconds plus the delay, and a cue has to be due
 * before it is returned.
 */
#include "game/hud/effects/booster_vfx_panel.h"

#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "game/common/pool/pool_manager.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

constexpr float kScaleSeconds = 0.25f;

}  // namespace

void BoosterVFXPanel::OnEnable() {
    GameDirector::HasAllowLevelInteraction = false;
    _elapsedTime = 0;
    StartFlow(Run());
}

void BoosterVFXPanel::OnDisable() {
    // The panel is used again, so its animation must not come back on the last frame.
    if (_skeletonGraphic) _skeletonGraphic->ResetToFirstFrame();
}

void BoosterVFXPanel::OnUpdate() {
    _elapsedTime += Engine::Time::Delta();
    for (TimedEventTrigger& trigger : _eventTriggers) {
        if (!trigger.HasTriggered() && trigger.triggerTime <= _elapsedTime) trigger.Trigger();
    }
}

Engine::Task<> BoosterVFXPanel::Run() {
    co_await Engine::Tweens::Scale(GetNode(), 1, kScaleSeconds).From(0.0f);
    for (TimedEventTrigger& trigger : _eventTriggers) {
        // Cues from the last use are still marked as triggered, and fire again only after this.
        trigger.Reset();
    }
    co_await WaitForAnimationAsync();
}

Engine::Task<> BoosterVFXPanel::WaitForAnimationAsync() {
    co_await Engine::Delay(_delayBeforeDisappear);
    co_await Engine::Tweens::Scale(GetNode(), 0, kScaleSeconds);
    PoolManager::Instance().Return(GetNode());
    // Otherwise the booster's own effect lets the taps back in when it is done.
    if (!GameDirector::IsBoosterBeingUsed) GameDirector::HasAllowLevelInteraction = true;
}

}  // namespace Game
