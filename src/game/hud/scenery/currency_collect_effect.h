// Coins that burst out of a point and fly into a counter, each adding its share to the value that the effect carries.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Game {

class CurrencyCollectEffect final : public Engine::Component {
public:
    static constexpr char ID[] = "CurrencyCollectEffect";

    static CurrencyCollectEffect& Build(Engine::Node& root, int coinCount = 10);

    int MaxCurrencyCount() const { return int(_currencyImages.size()); }
    // The shares are whole numbers, so this may end short of the target value.
    int64_t CurrentValue() const { return _curValue; }

    void SetData(Engine::Node& target, int64_t currentValue, int64_t targetValue);
    // Stops a run that is under way where it is.
    void Play();

private:
    void AddCoin(const Engine::Sequence& run, Engine::Image& image, float startTime, int64_t share);

    std::vector<Engine::Ref<Engine::Image>> _currencyImages;
    float _moveDurationPerCurrency = 0.6f;
    float _explosionRadius = 10;
    float _explosionDuration = 0.4f;
    Engine::Ref<Engine::Node> _target;
    int64_t _curValue = 0;
    int64_t _targetValue = 0;
};

}  // namespace Game
