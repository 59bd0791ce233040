// The ripple under a touch. It reports its end a fixed real time after each activation.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Game {

class TouchEffect final : public Engine::Component {
public:
    using Callback = std::function<void(TouchEffect&)>;

    static TouchEffect& Build(Engine::Node& root);

    Callback OnEndEffectCallback;

    // Also switches the effect off.
    void Init(Callback endEffect);
    void SetVisibility(bool isVisible) { GetNode().SetActive(isVisible); }

private:
    void OnEnable() override { StartFlow(EndAfterDisplayTime()); }
    Engine::Task<> EndAfterDisplayTime();

    float _displayTime = 1;
};

}  // namespace Game
