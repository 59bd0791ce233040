// Dims an area of the UI except for one hole, and sets the hole over a target: a rectangle of the UI, or a sprite of
// the world seen through a camera. Four panes frame the hole and follow it every frame, so other code may move the hole
// too. While the hole zooms in it takes taps itself; otherwise taps inside it reach what lies below.
#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Quendel::UI {

class HoledLayerMask : public Engine::Component {
public:
    // The area that the mask covers.
    Engine::Ref<Engine::Node> rectContainer;
    // Children of the mask's node, at scale 1. The hole's anchored position is taken to be in the same space as the
    // container's centre; the layout has to see to that.
    Engine::Ref<Engine::Image> imgHole;
    Engine::Ref<Engine::Image> imgLeft;
    Engine::Ref<Engine::Image> imgRight;
    Engine::Ref<Engine::Image> imgTop;
    Engine::Ref<Engine::Image> imgBot;
    // For trying the mask out while building a screen; nothing here reads it.
    Engine::Ref<Engine::Node> testTarget;

    // Off also closes the hole, so the next switch on shows whole panes until a target is set.
    void Active(bool pValue);
    // Of the four panes; the hole keeps its own.
    void SetColor(Engine::Color pColor);

    // Zooms the hole in from ten times the target's size, on unscaled time; at once for 0 seconds or less.
    void FocusToTarget(Engine::Node& pTarget, float pTime);
    // With `pPostValidatingRect` the hole goes to the target again in each of the next five frames, so that it follows
    // a layout that settles late.
    void FocusToTargetImmediately(Engine::Node& pTarget, bool pPostValidatingRect = false);
    // Over a sprite of the world, as `pWorldCamera` shows it on `pMainCanvas`.
    void FocusToTargetImmediately(const Engine::SpriteRenderer& pTarget, const Engine::Node& pMainCanvas,
                                  const Engine::Camera& pWorldCamera);

    Engine::Node& GetHoleTransform() const { return imgHole->GetNode(); }

    // Gives the hole the shape of the sprite: dimmed where the sprite is clear, open where it is not. A failure
    // leaves the hole with no shape and logs it.
    void CreateHoleFromSprite(Engine::Sprite spriteToClone);
    void ClearSpriteMask();

    // For builders: makes whichever of the five images is missing.
    void CreateComponents();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUpdate() override;
    void DrawHole();
    void Follow(Engine::Node& target);
    // Centres the hole on the target's rectangle.
    void PlaceHoleOn(const Engine::Node& target);
    // Ends a zoom or a repeated focus that an earlier call left running.
    void StopFocusing();
    Engine::Task<> FollowSettlingLayout(Engine::Ref<Engine::Node> target);

    Engine::Ref<Engine::Node> m_currentTarget;
    bool m_tweening = false;
    Engine::Bounds m_bounds;
    Engine::Flow _following;
};

}  // namespace Quendel::UI
