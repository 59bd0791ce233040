// The orthographic camera. It shows at least its design size, centred on its node, and more on the axis where the
// screen has room to spare, which its anchor shares out.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/screen.h"

namespace Engine {

class Camera : public Component {
public:
    // The camera enabled last; null when there is none.
    static Camera* Main();
    // What the main camera sees. With no camera, a screen point is the world's x and y.
    static Rect MainView();

    // In world units. The default makes a world unit a canvas unit.
    Vec2 designSize = Screen::kReferenceSize;
    // Where the design area sits in a view with room to spare: (0.5, 0.5) in the middle, (0.5, 0) on its bottom edge,
    // so that all the extra height is above it.
    Vec2 designAnchor{0.5f, 0.5f};
    Color background = Color::Black();
    float nearClip = 0.3f;
    float farClip = 1000;

    // The part of the world on screen.
    Rect View() const;
    float OrthographicSize() const { return View().height / 2; }

    // Viewport points run from (0, 0) to (1, 1). In these and in screen points, z is the distance from the camera.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Through the main view.
Vec2 ScreenToWorld(Vec2 screen);
Vec2 WorldToScreen(Vec2 world);

}  // namespace Engine
