/*
 * Frames a hole with four panes so that everything around a target is dimmed. Each focus call
 * first ends the previous one, then switches the mask on, reads the container's bounds and sets
 * the hole; OnUpdate derives the panes from wherever the hole then is. m_currentTarget and
 * m_tweening decide who owns the hole's size: the tween during a zoom, a UI target at other times,
 * and nobody for a world sprite, whose size stays as it was set. The images and rectContainer have
 * to be assigned before the mask is switched on.
 */
#include "framework/ui/holed_layer_mask.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "framework/common/debug.h"
#include "framework/helpers/color_extension.h"
#include "framework/helpers/scene/camera_helper.h"
#include "framework/helpers/scene/rect_extension.h"

namespace Quendel::UI {

using namespace Engine;

namespace {

constexpr float kZoomFactor = 10;
constexpr int kSettlingFrames = 5;
// How the size of a world sprite in its pixels becomes canvas units, for each unit of the camera's half height.
constexpr float kWorldToCanvas = 3.6f;

// The offset that centres a hole on the rectangle, whatever the rectangle's pivot.
Vec2 PivotCorrection(const Node& target) {
    // Zero for a central pivot; a 200 by 100 target with its pivot at (0, 0) gives (100, 50).
    return target.Size() * (Vec2(0.5f) - target.Pivot());
}

// The hole's address is part of the id, so killing one mask's zoom leaves the zooms of other masks
// running.
TweenId ZoomOf(const Image& hole) {
    return {&hole, "zoom"};
}

}  // namespace

void HoledLayerMask::OnCreate() {
    // Nothing is drawn or followed until the mask is switched on.
    SetEnabled(false);
}

void HoledLayerMask::OnEnable() {
    m_bounds = TransformExtension::Bounds(*rectContainer);
    // Each pane has its pivot on its outer edge, so a new size in DrawHole moves only the edge
    // that faces the hole.
    imgTop->GetNode().SetPivot({0.5f, 1});
    imgBot->GetNode().SetPivot({0.5f, 0});
    imgLeft->GetNode().SetPivot({0, 0.5f});
    imgRight->GetNode().SetPivot({1, 0.5f});
}

void HoledLayerMask::OnUpdate() {
    DrawHole();
}

// Each side pane fills the gap between the container's edge and the hole. With bounds from -500 to
// 500 and a hole 200 wide at x = 100, the left pane becomes 500 wide and the right one 300. The
// top and bottom panes span the full width, so the side panes need only the hole's height. The
// hole's position is read as its centre.
void HoledLayerMask::DrawHole() {
    Node& hole = imgHole->GetNode();
    const Vec2 at = hole.AnchoredPosition();
    const Vec2 half = hole.SizeDelta() / 2.0f;
    const Vec2 min = Vec2(m_bounds.Min());
    const Vec2 max = Vec2(m_bounds.Max());
    const float width = m_bounds.size.x;

    imgLeft->GetNode().SetSizeDelta({at.x - half.x - min.x, 2 * half.y});
    imgRight->GetNode().SetSizeDelta({max.x - (at.x + half.x), 2 * half.y});
    imgTop->GetNode().SetSizeDelta({width, max.y - (at.y + half.y)});
    imgBot->GetNode().SetSizeDelta({width, at.y - half.y - min.y});
    for (Node* side : {&imgLeft->GetNode(), &imgRight->GetNode()}) {
        // The side panes are only as high as the hole, so they have to move up and down with it;
        // their x stays.
        side->SetAnchoredPosition({side->AnchoredPosition().x, at.y});
    }

    // A rectangle keeps dictating the hole's size, except while the hole zooms onto it.
    if (m_currentTarget && !m_tweening) {
        const Node& target = *m_currentTarget;
        hole.SetSizeDelta(target.Size() * Vec2(target.LocalScale()));
    }
}

void HoledLayerMask::Active(bool pValue) {
    SetEnabled(pValue);
    if (!pValue) imgHole->GetNode().SetSizeDelta(Vec2(0));
    for (const Ref<Image>& image : {imgHole, imgLeft, imgRight, imgTop, imgBot}) {
        image->GetNode().SetActive(pValue);
    }
}

void HoledLayerMask::SetColor(Color pColor) {
    for (const Ref<Image>& pane : {imgLeft, imgRight, imgTop, imgBot}) {
        pane->SetColor(pColor);
    }
}

void HoledLayerMask::FocusToTarget(Node& pTarget, float pTime) {
    StopFocusing();
    Active(true);
    // Read again here, because the container may have changed its size since the mask was switched
    // on.
    m_bounds = TransformExtension::Bounds(*rectContainer);
    m_currentTarget = pTarget;

    const Vec2 to = pTarget.Size();
    const Vec2 from = to * kZoomFactor;
    PlaceHoleOn(pTarget);
    Image& hole = *imgHole;
    hole.GetNode().SetSizeDelta(from);

    if (pTime <= 0) {
        hole.SetRaycastTarget(false);
        hole.GetNode().SetSizeDelta(to);
        return;
    }
    hole.SetRaycastTarget(true);
    // Keeps DrawHole from setting the hole to the target's size in every frame of the zoom.
    m_tweening = true;
    const Ref<HoledLayerMask> self(this);
    const auto zoom = [&hole, from, to](float value) {
        // For a target 80 wide the hole goes from 800 through 440 at the halfway value to 80.
        hole.GetNode().SetSizeDelta(from + (to - from) * Clamp01(value));
    };
    // The mask is held through a Ref and tested at the end, since it may be gone by the time the
    // zoom completes.
    Tweens::Float(hole, 0, 1, pTime, zoom).Unscaled().SetId(ZoomOf(hole)).OnComplete([&hole, self] {
        hole.SetRaycastTarget(false);
        if (self) self->m_tweening = false;
    });
}

void HoledLayerMask::FocusToTargetImmediately(Node& pTarget, bool pPostValidatingRect) {
    StopFocusing();
    Follow(pTarget);
    // The routine is kept in _following so that the next focus call can stop it; otherwise it
    // would pull the hole back to the old target.
    if (pPostValidatingRect) _following = StartRoutine(FollowSettlingLayout(pTarget));
}

Task<> HoledLayerMask::FollowSettlingLayout(Ref<Node> target) {
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        co_await NextFrame();
        // The target may be destroyed between two frames; the hole then stays where it was last
        // put.
        if (!target) co_return;
        Follow(*target);
    }
}

// Does not call StopFocusing: FollowSettlingLayout calls this from the very routine that
// StopFocusing would stop.
void HoledLayerMask::Follow(Node& target) {
    Active(true);
    m_bounds = TransformExtension::Bounds(*rectContainer);
    m_currentTarget = target;
    PlaceHoleOn(target);
    imgHole->GetNode().SetSizeDelta(target.Size());
    imgHole->SetRaycastTarget(false);
}

void HoledLayerMask::PlaceHoleOn(const Node& target) {
    Node& hole = imgHole->GetNode();
    hole.SetPosition(target.Position());
    // The first step puts the hole on the target's pivot, the second shifts it from there to the
    // target's centre. The order matters, because the shift is added to the position just set.
    hole.SetAnchoredPosition(hole.AnchoredPosition() + PivotCorrection(target));
}

void HoledLayerMask::FocusToTargetImmediately(const SpriteRenderer& pTarget, const Node& pMainCanvas,
                                              const Camera& pWorldCamera) {
    StopFocusing();
    Active(true);
    // Without this, DrawHole would go on giving the hole the size of an earlier UI target.
    m_currentTarget = nullptr;
    m_bounds = TransformExtension::Bounds(*rectContainer);

    const Sprite sprite = pTarget.Sprite();
    const Vec2 pixels = sprite.Size();
    const Vec2 pivot = sprite.Pivot();
    const Vec2 drawn = pTarget.Size();
    const Vec2 scale = pTarget.GetNode().WorldScale();
    // Canvas units for each world unit: 100 pixels per unit and a half height of 5 give 100 * 3.6
    // / 5 = 72, so a sprite drawn 2 units wide at scale 1 makes a hole 144 wide.
    const float perUnit = sprite.PixelsPerUnit() * kWorldToCanvas / pWorldCamera.OrthographicSize();
    const Vec2 at = CameraHelper::WorldPointToCanvasPoint(pWorldCamera, pTarget.GetNode().Position(), pMainCanvas);

    Node& hole = imgHole->GetNode();
    hole.SetAnchoredPosition(at + scale * (Vec2(0.5f) - pivot) * pixels);
    // A sprite mirrored by a negative scale still needs a positive size, hence the absolute value.
    hole.SetSizeDelta(glm::abs(scale) * drawn * perUnit);
    imgHole->SetRaycastTarget(false);
}

void HoledLayerMask::StopFocusing() {
    Tweens::Kill(ZoomOf(*imgHole));
    // Reset here as well as in the zoom's completion, so that a zoom cut short does not leave
    // DrawHole ignoring the target's size.
    m_tweening = false;
    _following.Stop();
}

void HoledLayerMask::CreateHoleFromSprite(Sprite spriteToClone) {
    Image& hole = *imgHole;
    try {
        // Thrown only to reach the handler below, so that each failure ends with the shape cleared
        // and one log entry.
        if (!spriteToClone) throw std::invalid_argument("There is no sprite to cut the hole from.");
        Bitmap shape = spriteToClone.Pixels();
        for (Pixel& pixel : shape.pixels) {
            // Inverts the shape: fully clear pixels become opaque white, which the hole's colour
            // then tints, and pixels with any alpha at all become clear.
            pixel = pixel.a == 0 ? Pixel{255, 255, 255, 255} : Pixel{};
        }
        const Sprite cut = Sprite::Create(spriteToClone.Name() + " hole", shape,
                                          {.size = spriteToClone.Size(),
                                           .pivot = spriteToClone.Pivot(),
                                           .pixelsPerUnit = spriteToClone.PixelsPerUnit(),
                                           .borders = spriteToClone.Borders()});
        if (!cut) throw std::runtime_error("The sprite \"" + spriteToClone.Name() + "\" has no pixels.");
        hole.SetSprite(cut);
        // Takes a pane's colour so that the dimmed part of the shape matches its surroundings; a
        // later SetColor does not reach the hole.
        hole.SetColor(imgLeft->GetColor());
        hole.SetType(cut.HasBorders() ? ImageType::Sliced : ImageType::Simple);
    } catch (const std::exception& failure) {
        ClearSpriteMask();
        Debug::LogError(failure.what());
    }
}

void HoledLayerMask::ClearSpriteMask() {
    imgHole->SetSprite({});
    imgHole->SetColor(Color::Clear());
}

void HoledLayerMask::CreateComponents() {
    struct Part {
        // A reference to the mask's own field, so the assignment at the end of the loop fills that
        // field.
        Ref<Image>& image;
        const char* name;
        std::optional<Vec2> place;
        float alpha;
    };
    for (const Part& part : {Part{imgHole, "Hole", std::nullopt, 0.5f}, Part{imgLeft, "Left", Vec2(0, 0.5f), 0.1f},
                             Part{imgRight, "Right", Vec2(1, 0.5f), 0.5f}, Part{imgTop, "Top", Vec2(0.5f, 1), 0.5f},
                             Part{imgBot, "Bot", Vec2(0.5f, 0), 0.5f}}) {
        // Images already assigned are left untouched, so a repeated call adds nothing.
        if (part.image) continue;
        Node& node = GetNode().AddChild(part.name);
        node.SetLocalScale(1);
        if (part.place) {
            node.SetAnchor(*part.place);
            node.SetPivot(*part.place);
        }
        node.SetAnchoredPosition(Vec2(0));
        part.image = node.Add<Image>();
        part.image->SetColor(ColorExtension::SetAlpha(Color::Black(), part.alpha));
    }
}

}  // namespace Quendel::UI
