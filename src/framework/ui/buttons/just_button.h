// The framework's button: it bounces and sounds when pressed, and has an inactive state of its own, apart from the
// interactable flag, in which a press may still run an action.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace Quendel {

enum class PerfectRatio : int32_t { None, Width, Height };

class JustButton : public Engine::Button {
public:
    bool scaleBounceEffect = true;
    // The axis along which a sliced image's borders are thinned to suit a small button.
    PerfectRatio perfectRatio = PerfectRatio::Height;
    // The inactive look: drained of colour, or another sprite.
    bool greyscaleEffect = false;
    bool imgOnOffSwap = false;
    Engine::Sprite imgOn;
    Engine::Sprite imgOff;
    std::string clickSfx = "button";

    // Unless set, the target graphic if that is an image. May be null.
    Engine::Image* Img();
    void SetImg(Engine::Image& image) { m_img = image; }

    virtual void SetEnable(bool pValue);
    bool Enabled() const { return IsEnabled() && m_active; }
    virtual void SetInactiveStateAction(std::function<void()> pAction);
    // These two show at the next SetEnable.
    void EnableGrey(bool pValue) { greyscaleEffect = pValue; }
    void SetActiveSprite(Engine::Sprite pSprite) { imgOn = pSprite; }

    // Pulses for about that long.
    void PlayBubbleEffect(float duration);
    void CheckPerfectRatio();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Image> m_img;

private:
    void ResetScale();

    std::function<void()> m_inactionStateAction;
    bool m_active = true;
    Engine::Sprite m_perfectSprite;
    Engine::Vec3 m_initialScale{0};
};

}  // namespace Quendel
