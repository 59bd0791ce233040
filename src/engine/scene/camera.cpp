/*
 * Keeps the enabled cameras in order and maps points between world, viewport and screen. The
 * member functions go through their own camera's View; the free ones go through MainView, which
 * without a camera is the screen itself, so that points stay as they are.
 */
#include "engine/scene/camera.h"

#include <vector>

#include "engine/core/immortal.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

struct Enabled {
    std::vector<Camera*> cameras;
};

}  // namespace

[[gnu::hot]] Camera* Camera::Main() {
    const auto& cameras = Immortal<Enabled>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

[[gnu::hot]] Rect Camera::MainView() {
    return Main() != nullptr ? Main()->View() : Rect::FromMinMax(Vec2(0), Screen::Size());
}

Rect Camera::View() const {
    const Vec2 unitsPerPixel = designSize / Screen::Size();
    // The larger ratio fits the whole design area in: 1920 by 1080 on 1000 by 1000 pixels takes
    // 1.92 units per pixel, a view of 1920 by 1920.
    const Vec2 half = Screen::Size() * std::max(unitsPerPixel.x, unitsPerPixel.y) / 2.0f;
    // The 840 units to spare there follow the anchor: at y 0 the centre shifts by 420, which keeps
    // the two minimum edges together.
    const Vec2 centre = Vec2(GetNode().Position()) + (Vec2(0.5f) - designAnchor) * (2.0f * half - designSize);
    return Rect::FromMinMax(centre - half, centre + half);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Rect view = View();
    return {(Vec2(world) - view.Min()) / view.Size(), world.z - GetNode().Position().z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Rect view = View();
    return {view.Min() + Vec2(viewport) * view.Size(), viewport.z + GetNode().Position().z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(Screen::Size(), 1));
}

void Camera::OnEnable() {
    Immortal<Enabled>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // If this was the main camera, the latest enabled of the rest takes over.
    std::erase(Immortal<Enabled>().cameras, this);
}

Vec2 ScreenToWorld(Vec2 screen) {
    const Rect view = Camera::MainView();
    return view.Min() + screen / Screen::Size() * view.Size();
}

Vec2 WorldToScreen(Vec2 world) {
    const Rect view = Camera::MainView();
    return (world - view.Min()) / view.Size() * Screen::Size();
}

}  // namespace Engine
