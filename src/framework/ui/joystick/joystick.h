// An on-screen stick: a thumb follows the finger within `radius` of the centre, and the direction is reported in every
// fixed step while the stick is off centre.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Quendel {

class Joystick : public Engine::Component, public Engine::DragHandler {
public:
    std::function<void()> onDragBegin = [] {};
    // With (x, y, 0) of the direction.
    std::function<void(Engine::Vec3)> onDrag = [](Engine::Vec3) {};
    // Also when the stick is switched off.
    std::function<void()> onDragEnd = [] {};
    // The knob, a child of the stick.
    Engine::Ref<Engine::Node> thumb;
    // In the stick's own units.
    float radius = 50;

    // The thumb's offset over the radius: inside the unit circle.
    Engine::Vec2 Position() const { return position; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnFixedUpdate() override;

private:
    void Recentre();

    Engine::Vec2 position{};
};

// A wide touch area that puts the stick where the finger goes down and hands it the drag. Only the first finger and
// the left mouse button count.
class JoystickArea : public Engine::Component,
                     public Engine::PointerDownHandler,
                     public Engine::PointerUpHandler,
                     public Engine::DragHandler {
public:
    Engine::Ref<Joystick> joystick;
    // The stick is seen only while a finger is down.
    bool autoHideJoystick = true;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    static bool Counts(const Engine::PointerEvent& event);
    void Place(const Engine::PointerEvent& event);
    void Hide();
};

}  // namespace Quendel
