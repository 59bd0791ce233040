// A fill with its percentage.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Game {

class StarProgressDisplay final : public Engine::Component {
public:
    StarProgressDisplay(Engine::Image& fillImage, Engine::Label& percentText)
        : _fillImage(fillImage), _percentText(percentText) {}

    // Only the tween stops at 100.
    void UpdateFillPercent(int nextValue, bool withTween);

private:
    void Show(int percent);

    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Label> _percentText;
    int _currentPercentValue = 0;
};

}  // namespace Game
