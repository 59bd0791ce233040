// A toggle that animates between an on look and an off look, bounces, can be locked, and draws its group's highlight
// to itself. While it animates, its whole group ignores the pointer.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "framework/ui/toggles/custom_toggle_group.h"
#include "framework/ui/toggles/sounding_toggle.h"

namespace Quendel {

class JustToggle : public SoundingToggle {
public:
    struct SizeTransition {
        Engine::Ref<Engine::Node> target;
        Engine::Vec2 on{};
        Engine::Vec2 off{};
        // Takes the size as its minimum.
        Engine::Ref<Engine::LayoutElement> layoutElement;
    };
    struct PositionTransition {
        Engine::Ref<Engine::Node> target;
        Engine::Vec2 on{};
        Engine::Vec2 off{};
    };
    struct ColorTransition {
        Engine::Ref<Engine::Graphic> target;
        Engine::Color on;
        Engine::Color off;
    };
    struct SpriteTransition {
        Engine::Ref<Engine::Image> target;
        Engine::Sprite on;
        Engine::Sprite off;
    };

    // Shown only while on, and only while off.
    std::vector<Engine::Ref<Engine::Node>> contentsActive;
    std::vector<Engine::Ref<Engine::Node>> contentsInactive;
    bool scaleBounceEffect = true;
    // The toggle's own size, or the minimum of its layout element if it has one.
    bool enableSizeSwitch = false;
    Engine::Vec2 sizeActive{0};
    Engine::Vec2 sizeInactive{0};
    // 0 switches at once.
    float tweenTime = 0.3f;
    std::vector<SizeTransition> sizeTransitions;
    std::vector<PositionTransition> positionTransitions;
    std::vector<ColorTransition> colorTransitions;
    std::vector<SpriteTransition> spriteTransitions;
    // A tap on a locked toggle only calls `onClickOnLock`.
    bool isLocked = false;
    std::function<void()> onClickOnLock;

    // Listeners hear of the change twice when it is not animated.
    void SetIsOn(bool on);
    void Refresh() override;
    void RefreshByTween();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void ShowChange() override;

private:
    void ResetScale();
    void SwitchContents();
    bool HasTransitions() const;
    // From 0 for the off look to 1 for the on look.
    void Blend(float share);
    void CrossFadeSprites(bool toOn, float progress);

    Engine::Ref<CustomToggleGroup> m_customToggleGroup;
    // The state that the animated look was last started for.
    bool m_isOn2 = false;
    Engine::Vec3 m_initialScale{1};
};

}  // namespace Quendel
