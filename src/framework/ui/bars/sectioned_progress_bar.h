// A bar of equal sections with dividers between them. Its fill is counted in sections.
#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"

namespace Quendel {

class SectionedProgressBar : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Engine::Slider> barSlider;
        Engine::Prefab barDividerTemplate;
        // Is expected to space its children evenly.
        Engine::Ref<Engine::Node> barDividerParent;
        bool autoInitOnCreate = false;
        int initialBarCount = 2;
    };

    explicit SectionedProgressBar(Settings settings) : _settings(std::move(settings)) {}

    virtual void InitBarCount(int count, bool setFillMax = false);
    virtual Engine::Tween TweenCurrentFill(int barCount, float duration);
    virtual void SetCurrentFill(int barCount);
    float CurrentFill() const { return _settings.barSlider->Value(); }

protected:
    void OnCreate() override;

private:
    Settings _settings;
    std::vector<Engine::Ref<Engine::Node>> _activeBarDividers;
};

}  // namespace Quendel
