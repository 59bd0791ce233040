// The bar of the reward screen. An arrow sweeps along it, and where it is stopped decides what an ad multiplies the
// level's coins by.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/config/remote/monet_config.h"

namespace Game {

class CoinBar final : public Engine::Component {
public:
    // The two labels are on the ad button.
    static CoinBar& Create(Engine::Node& parent, Engine::Label& multiplierText, Engine::Label& rewardText);

    // A range runs from its x to its y, both included.
    static bool IsInRange(float value, Engine::Vec2 range) { return range.x <= value && value <= range.y; }
    static bool IsInRange(float value, std::span<const Engine::Vec2> ranges);
    // Rounds down, in single precision: 20 times 1.15 is 23.
    static int Multiply(int coins, float multiplier);

    // Reads the multipliers, and labels the stretches with them.
    void Init();
    void PlayArrow();
    void StopArrow() { tweenArrow.Pause(); }
    // 1 outside every range.
    float GetMultiplier() const;
    // 1 while the bar is hidden.
    float StopAndGetMultiplier();

private:
    struct TextRange {
        Engine::Ref<Engine::Label> text;
        Engine::Vec2 range;
    };

    void OnEnable() override { PlayArrow(); }
    void OnDisable() override { StopArrow(); }
    void OnLateUpdate() override;
    float ArrowX() const { return coinArrow->LocalPosition().x; }

    Engine::Ref<Engine::Label> txtCoinMultiplier;
    Engine::Ref<Engine::Label> txtCoinReward;
    Engine::Ref<Engine::Node> coinArrow;
    Engine::Tween tweenArrow;
    std::vector<TextRange> _textRanges;
    float _startingLocalX = -310;
    int _baseCoinReward = 20;
    std::vector<MultiplierRange> _mulRanges;
};

}  // namespace Game
