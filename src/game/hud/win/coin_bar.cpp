#include "game/hud/win/coin_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "game/config/ab_test_manager.h"
#include "game/data/user_segment.h"

namespace Game {
namespace {

constexpr float kSweepSeconds = 0.9f;
constexpr float kPointedAtScale = 1.2f;

// The amounts go into the shared configuration, which keeps them.
void ApplySegmentAmounts(std::vector<MultiplierRange>& ranges) {
    const auto segment = UserSegment::ActiveConfig();
    if (!segment) return;
    const std::vector<float>& amounts = segment->coin_bar_endgame_reward;
    for (size_t i = 0; i < std::min(ranges.size(), amounts.size()); ++i) {
        ranges[i].multiplierAmount = amounts[i];
    }
}

}  // namespace

bool CoinBar::IsInRange(float value, std::span<const Engine::Vec2> ranges) {
    return std::ranges::any_of(ranges, [value](Engine::Vec2 range) { return IsInRange(value, range); });
}

int CoinBar::Multiply(int coins, float multiplier) {
    return int(std::floor(float(coins) * multiplier));
}

void CoinBar::Init() {
    const auto config = ABTestManager::Instance().CoinInOutConfig().Value();
    ApplySegmentAmounts(config->watchAdCoinMultiplierRanges);
    _mulRanges = config->watchAdCoinMultiplierRanges;
    _baseCoinReward = config->baseLevelRewardCoin;

    for (const MultiplierRange& entry : _mulRanges) {
        for (const Engine::Vec2 range : entry.ranges) {
            const auto label = std::ranges::find(_textRanges, range, &TextRange::range);
            if (label != _textRanges.end()) label->text->SetText(Engine::Format("X{0}", entry.multiplierAmount));
        }
    }
}

// The arrow moves in every frame, unlike what moves by itself at rest: the player stops it by eye on the multiplier it
// points at, so it shows where it is in each frame; it is small, and repaints little.
void CoinBar::PlayArrow() {
    tweenArrow.Kill();
    tweenArrow = Engine::Tweens::LocalMoveX(*coinArrow, -_startingLocalX, kSweepSeconds)
                     .From(_startingLocalX)
                     .SetEase(Engine::Ease::InOutSine)
                     .SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
}

float CoinBar::GetMultiplier() const {
    const auto pointedAt = [x = ArrowX()](const MultiplierRange& entry) { return IsInRange(x, entry.ranges); };
    const auto entry = std::ranges::find_if(_mulRanges, pointedAt);
    return entry != _mulRanges.end() ? entry->multiplierAmount : 1;
}

float CoinBar::StopAndGetMultiplier() {
    StopArrow();
    return GetNode().IsActiveInHierarchy() ? GetMultiplier() : 1;
}

// After the tweens, so that the labels agree with where the arrow is drawn.
void CoinBar::OnLateUpdate() {
    const float multiplier = GetMultiplier();
    txtCoinMultiplier->SetText(Engine::Format("Claim X{0}", multiplier));
    txtCoinReward->SetText(Engine::ToText(Multiply(_baseCoinReward, multiplier)));
    for (const TextRange& stretch : _textRanges) {
        stretch.text->GetNode().SetLocalScale(IsInRange(ArrowX(), stretch.range) ? kPointedAtScale : 1);
    }
}

}  // namespace Game
