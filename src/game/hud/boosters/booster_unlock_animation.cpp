/*
 * Plays the arrival of a newly unlocked icon as one coroutine: pop, flash and hold, then a flight
 * onto the target. Build makes the parts once, and PlayAsync can run on them again, because
 * enabling recentres the icon and the pop starts from scale zero. With the times below a run takes
 * 0.4 + 0.5 + 0.75 = 1.65 seconds.
 */
#include "game/hud/boosters/booster_unlock_animation.h"

#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/common/extensions/transform_extensions.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/kit/kit.h"
#include "game/level/constant.h"

namespace Game {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kLandingScale = 0.2f;

Engine::ParticleSettings Flash() {
    // The flash lives as long as the hold, so it is gone when the flight begins.
    return {.sprites = {Engine::Sprite::Find("fx/flash")},
            .burst = 1,
            .lifetime = kHoldSeconds,
            .size = 1000,
            .spin = 60,
            .sizeOverLife = {{0, 0.3f, 0, 4}, {0.5f, 1}},
            // It bursts open in a moment.
            .poses = Kit::kEveryFrame};
}

}  // namespace

BoosterUnlockAnimation& BoosterUnlockAnimation::Build(Engine::Node& root) {
    auto& animation = root.Add<BoosterUnlockAnimation>();
    animation._flashVFX = Kit::Particles(root, "Flash", Flash(), false);
    Kit::Particles(animation._flashVFX->GetNode(), "Stars", Kit::Effects::StarBurst(), false);
    animation._iconImage = Kit::Icon(root, "Icon", {}, 288);
    Kit::Particles(animation._iconImage->GetNode(), "Trail", Kit::Effects::Trail());
    return animation;
}

Engine::Task<> BoosterUnlockAnimation::PlayAsync(IDs::Booster type, Engine::Ref<Engine::Node> target) {
    using Engine::Ease;
    namespace Tweens = Engine::Tweens;

    // Switching the node on runs OnEnable, which puts the icon back in the middle; the node must
    // be off before the call for that to happen.
    GetNode().SetActive(true);
    _iconImage->SetSprite(BoosterFacts::Icon(type));
    _iconImage->SetNativeSize();
    const Engine::Ref<Engine::Node> icon = _iconImage->GetNode();
    co_await Tweens::Scale(*icon, 1, kPopSeconds).From(0.0f).SetEase(Ease::OutBack);

    _flashVFX->Play();
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_UNLOCK_SHOW);
    co_await Engine::Delay(kHoldSeconds);

    // Measured only now, 0.9 seconds in, so the target has to exist until then and may have moved
    // meanwhile.
    const Engine::Vec2 landing = TransformExtensions::GetAnchorPosFrom(*target, *icon);
    co_await Engine::Sequence(*this)
        .Append(Tweens::AnchoredMove(*icon, landing, kFlightSeconds).SetEase(Ease::InBack))
        .Join(Tweens::Scale(*icon, kLandingScale, kFlightSeconds).SetEase(Ease::InBack));
    OnAnimationFinish();
}

void BoosterUnlockAnimation::OnAnimationFinish() {
    GetNode().SetActive(false);
}

void BoosterUnlockAnimation::OnEnable() {
    _iconImage->GetNode().SetAnchoredPosition({0, 0});
}

}  // namespace Game
