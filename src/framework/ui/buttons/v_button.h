// A light button that is no selectable: it shrinks while pressed and takes one click per `clickDelay`.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Quendel {

class VButton : public Engine::Component,
                public Engine::PointerClickHandler,
                public Engine::PointerDownHandler,
                public Engine::PointerUpHandler {
public:
    static constexpr float MinScale = 0.9f;
    static constexpr float ScaleDuration = 0.15f;

    // Shared by all such buttons, for the app to assign.
    static inline std::function<void()> onButtonSound;
    static inline std::function<void()> onButtonVibration;

    float clickDelay = 0.5f;
    bool scale = true;
    bool playSound = true;
    bool playVibration = true;

    Engine::ListenerId RegisterOnClick(std::function<void()> action) { return onClick.Add(std::move(action)); }
    void UnRegisterOnClick(Engine::ListenerId action) { onClick.Remove(action); }
    virtual void OnClick();

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void ScaleTo(float factor);

    Engine::Event<> onClick;
    bool _isScaling = false;
    double _lastTimeClick = 0;
};

}  // namespace Quendel
