/*
 * Turns drags into a direction of at most unit length and reports it from the fixed step, so a
 * finger held still keeps steering. Joystick does the measuring; JoystickArea filters the
 * pointers, moves the stick under the finger and forwards the drag. Every way of letting go ends
 * in Recentre, which stops the reports by zeroing the direction.
 */
#include "framework/ui/joystick/joystick.h"

#include "engine/scene/input.h"

namespace Quendel {

using namespace Engine;

namespace {

// Compared with the squared length, so it stands for an offset of 0.00001 of the radius.
constexpr float kAtRest = 1e-10f;

}  // namespace

void Joystick::OnBeginDrag(const PointerEvent& /*event*/) {
    if (onDragBegin) onDragBegin();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!thumb) return;
    const Vec2 world = event.WorldPosition();
    thumb->SetPosition({world, thumb->Position().z});
    Vec3 local = thumb->LocalPosition();
    const Vec2 offset(local);
    // Only x and y are limited and z is kept. With a radius of 50, an offset of (60, 80) has
    // length 100 and becomes (30, 40), which gives the direction (0.6, 0.8).
    if (glm::length(offset) > radius) {
        const Vec2 onCircle = glm::normalize(offset) * radius;
        local = {onCircle, local.z};
        thumb->SetLocalPosition(local);
    }
    // A stick of no size has no direction.
    position = radius > 0 ? Vec2(local) / radius : Vec2(0);
}

void Joystick::OnEndDrag(const PointerEvent& /*event*/) {
    Recentre();
}

void Joystick::OnDisable() {
    Recentre();
}

void Joystick::Recentre() {
    // Zeroed before onDragEnd is called, so a listener that asks for Position() already gets the
    // resting value.
    position = Vec2(0);
    if (thumb) thumb->SetPosition(GetNode().Position());
    if (onDragEnd) onDragEnd();
}

void Joystick::OnFixedUpdate() {
    if (glm::dot(position, position) >= kAtRest && onDrag) onDrag({position, 0});
}

bool JoystickArea::Counts(const PointerEvent& event) {
    return event.pointerId == PointerInput::kMouse || event.pointerId == 0;
}

void JoystickArea::OnStart() {
    Hide();
}

void JoystickArea::OnDisable() {
    Hide();
}

void JoystickArea::Hide() {
    if (autoHideJoystick && joystick) joystick->GetNode().SetActive(false);
}

void JoystickArea::Place(const PointerEvent& event) {
    if (joystick) joystick->GetNode().SetPosition({event.WorldPosition(), joystick->GetNode().Position().z});
}

void JoystickArea::OnPointerDown(const PointerEvent& event) {
    if (!Counts(event) || !joystick) return;
    // Shown before it is placed, and only here: a stick hidden by Hide returns with the next press
    // that counts.
    if (autoHideJoystick) joystick->GetNode().SetActive(true);
    Place(event);
}

void JoystickArea::OnPointerUp(const PointerEvent& event) {
    if (!Counts(event) || !joystick) return;
    Place(event);
    Hide();
}

void JoystickArea::OnBeginDrag(const PointerEvent& event) {
    if (Counts(event) && joystick && joystick->onDragBegin) joystick->onDragBegin();
}

void JoystickArea::OnDrag(const PointerEvent& event) {
    if (Counts(event) && joystick) joystick->OnDrag(event);
}

void JoystickArea::OnEndDrag(const PointerEvent& event) {
    if (Counts(event) && joystick) joystick->OnEndDrag(event);
}

}  // namespace Quendel
