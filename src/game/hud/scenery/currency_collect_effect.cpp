/*
 * Bursts coins out of this node and flies them to a target while _curValue climbs. Build fills a
 * pool of hidden images, SetData must supply the target and both values, and Play then puts the
 * tweens of every coin it uses on one sequence. Each coin adds its share on arrival, not at
 * take-off.
 */
#include "game/hud/scenery/currency_collect_effect.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/kit/arrange.h"
#include "game/kit/pictures.h"

namespace Game {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// Seconds a coin rests at the target before it fades.
constexpr float kFadeDelay = 0.1f;
constexpr float kFadeSeconds = 0.1f;
// How far a coin's burst offset bends its path.
constexpr float kBend = 0.012f;

// Picks a random direction and a distance from 0.3 of the radius up to the whole: 30 to 100 for a
// radius of 100. A point almost at the centre has no usable direction and gives a zero offset.
Vec2 RandomOffset(float radius) {
    Engine::RandomGenerator& random = Engine::Random::Unseeded();
    const Vec2 point = random.InsideUnitCircle();
    const Vec2 direction = glm::length(point) > 1e-5f ? glm::normalize(point) : Vec2(0);
    return direction * random.Range(0.3f * radius, radius);
}

Vec3 CubicBezier(Vec3 from, Vec3 firstControl, Vec3 secondControl, Vec3 to, float t) {
    const float u = 1 - t;
    return u * u * u * from + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * to;
}

}  // namespace

CurrencyCollectEffect& CurrencyCollectEffect::Build(Engine::Node& root, int coinCount) {
    auto& effect = root.Add<CurrencyCollectEffect>();
    for (int i = 0; i < coinCount; ++i) {
        effect._currencyImages.push_back(Kit::Hidden(Kit::Icon(root, "Coin", "icons/coin", 96)));
    }
    return effect;
}

void CurrencyCollectEffect::SetData(Engine::Node& target, int64_t currentValue, int64_t targetValue) {
    _target = target;
    _curValue = currentValue;
    _targetValue = targetValue;
}

void CurrencyCollectEffect::Play() {
    // The instance's own id lets a replay kill its earlier run, which would drive the same images,
    // without stopping other effects.
    const Engine::TweenId id(ID + Engine::ToText(InstanceId()));
    Engine::Tweens::Kill(id);

    const int64_t gain = _targetValue - _curValue;
    // One coin for each unit gained, up to the cap: a gain of 3 under a cap of 10 sends 3 coins
    // worth 1 each. The count must stay within the pool, which is indexed directly. No gain, or a
    // loss, returns before the division by count.
    const int64_t count = std::min<int64_t>(MaxCurrencyCount(), gain);
    if (count <= 0) return;

    const Engine::Sequence run(*this);
    run.SetId(id);
    for (size_t i = 0; i < size_t(count); ++i) {
        // The random step is multiplied by the index, so coin 0 starts at once and coin 10 after
        // 0.1 to 0.45 seconds.
        const float startTime = Engine::Random::Unseeded().Range(0.01f, 0.045f) * float(i);
        AddCoin(run, *_currencyImages[i], startTime, gain / count);
    }
}

void CurrencyCollectEffect::AddCoin(const Engine::Sequence& run, Engine::Image& image, float startTime, int64_t share) {
    using Engine::Ease;
    namespace Tweens = Engine::Tweens;

    Engine::Node& coin = image.GetNode();
    // An earlier run leaves the coin faded out and away from the centre, so its state is reset
    // before new tweens are added.
    coin.SetActive(true);
    coin.SetLocalPosition(Vec3(0));
    coin.SetLocalScale(0);
    image.SetColor(Engine::Color::White());

    const Vec3 offset(RandomOffset(_explosionRadius), 0);
    // Read after the reset, so that it is the centre of the burst in world space.
    const Vec3 centre = coin.Position();
    // The burst's end point in world space, so that the flight starts where the local move stops.
    const Vec3 from = GetNode().TransformPoint(offset);
    const Vec3 to = _target->Position();
    const Vec3 bend = (centre + to) / 2.0f + offset * kBend;
    // The end points are copied, so a target that moves after Play is not followed.
    const auto follow = [=, &coin](float t) { coin.SetPosition(CubicBezier(from, centre, bend, to, t)); };

    // With a start of 0.1, a burst of 0.3 and a flight of 0.5 seconds, the coin takes off at 0.4,
    // counts at 0.9 and fades from 1.0 to 1.1.
    const float takeOff = startTime + _explosionDuration;
    const float arrival = takeOff + _moveDurationPerCurrency;
    run.Insert(startTime, Tweens::Scale(coin, 1, _explosionDuration))
        .Insert(startTime, Tweens::LocalMove(coin, offset, _explosionDuration).SetEase(Ease::OutQuad))
        .Insert(takeOff, Tweens::Float(coin, 0, 1, _moveDurationPerCurrency, follow).SetEase(Ease::InOutQuad))
        .InsertCallback(arrival, [this, share] { _curValue += share; })
        .Insert(arrival + kFadeDelay, Tweens::Fade(image, 0, kFadeSeconds).SetEase(Ease::InQuad));
}

}  // namespace Game
