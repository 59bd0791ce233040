/*
 * Draws a sprite into its node's rectangle in one of four ways, and tells layout how much room the
 * sprite wants. Emit turns away empty and unseen rectangles first, then settles the sprite and its
 * fitted rectangle before it picks a shape. Drawing and Measure both divide the borders by the
 * pixels-per-unit multiplier, so that the two agree.
 */
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr float kSmallestMultiplier = 0.01f;

}  // namespace

Image::Image(Sprite sprite) : _sprite(sprite), _type(sprite.HasBorders() ? ImageType::Sliced : ImageType::Simple) {
    SetRaycastTarget(true);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Emit and Measure divide by this, so it must stay above zero.
    _pixelsPerUnitMultiplier = std::max(multiplier, kSmallestMultiplier);
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    _type = ImageType::Filled;
    // The amount is carried over, so a change of method does not reset it.
    _fill = {.method = method, .origin = origin, .amount = _fill.amount, .clockwise = clockwise};
}

void Image::SetNativeSize() {
    if (_sprite) GetNode().SetSize(_sprite.Size());
}

void Image::Emit(DrawList& list, const Paint& paint) {
    const Rect rect = GetNode().LocalRect();
    if (rect.width <= 0 || rect.height <= 0 || !list.IsVisible(rect)) return;
    // An icon that has no picture yet must not show as a white box.
    if (_preserveAspect && !_sprite) return;
    const Sprite sprite = _sprite ? _sprite : Sprite::White();
    const Rect fitted = _preserveAspect ? FitInside(sprite, rect) : rect;
    const float artScale = 1 / _pixelsPerUnitMultiplier;
    switch (_type) {
        case ImageType::Simple:
            // Only a picture that covers what lies below may hide it, so a faded or additive image
            // skips this even when marked opaque.
            if (_opaque && paint.tint.a >= 1 && !paint.additive) list.HideBelow(fitted);
            return list.AddSprite(sprite, fitted, paint);
        case ImageType::Sliced: return DrawSliced(list, sprite, rect, paint, artScale, _fillCenter);
        case ImageType::Tiled: return DrawTiled(list, sprite, rect, paint, artScale);
        case ImageType::Filled:
            // A radial fill has no length to shorten, so it takes the plain path even with
            // borders.
            if (sprite.HasBorders() && _fill.method != FillMethod::Radial) return EmitSlicedFill(list, fitted, paint);
            return DrawFilled(list, sprite, fitted, paint, _fill);
    }
}

void Image::EmitSlicedFill(DrawList& list, Rect rect, const Paint& paint) const {
    const Axis axis = _fill.method == FillMethod::Horizontal ? kHorizontal : kVertical;
    // The fill starts at the far end only for the origin that matches its axis; any other origin
    // starts it at the left or the bottom.
    const bool fromFarEnd = _fill.origin == (axis == kHorizontal ? FillOrigin::Right : FillOrigin::Top);
    const auto partOfLength = [&](float length) {
        Vec2 min = rect.Min();
        Vec2 max = rect.Max();
        if (fromFarEnd) {
            min[axis] = max[axis] - length;
        } else {
            max[axis] = min[axis] + length;
        }
        return Rect::FromMinMax(min, max);
    };
    // The filled part keeps both of its ends. Only one too short for them is cut off.
    const SpriteBorders borders = _sprite.Borders();
    const float ends =
        Vec2(borders.left + borders.right, borders.bottom + borders.top)[axis] / _pixelsPerUnitMultiplier;
    const float length = rect.Size()[axis] * _fill.amount;
    // With a side of 100, an amount of 0.1 and ends that need 30, the clip is 10 long while the
    // frame is drawn 30 long, so its ends are cut and not squashed.
    list.PushClip(partOfLength(length));
    DrawSliced(list, _sprite, partOfLength(std::max(length, std::min(ends, rect.Size()[axis]))), paint,
               1 / _pixelsPerUnitMultiplier, _fillCenter);
    list.PopClip();
}

LayoutSizes Image::Measure(Axis axis) const {
    // A frame asks only for its borders, so that what it holds decides the size.
    if (_type == ImageType::Sliced && _sprite.HasBorders()) {
        const SpriteBorders borders = _sprite.Borders();
        const Vec2 size(borders.left + borders.right, borders.bottom + borders.top);
        // Left and right borders of 12 each, at a multiplier of 2, ask for a width of 12.
        return {.preferred = size[axis] / _pixelsPerUnitMultiplier};
    }
    return {.preferred = _sprite.Size()[axis]};
}

void Image::CopyLookFrom(const Component& original) {
    Graphic::CopyLookFrom(original);
    const auto& source = static_cast<const Image&>(original);
    _sprite = source._sprite;
    _type = source._type;
    _fill = source._fill;
    _pixelsPerUnitMultiplier = source._pixelsPerUnitMultiplier;
    _preserveAspect = source._preserveAspect;
    _fillCenter = source._fillCenter;
    _opaque = source._opaque;
}

}  // namespace Engine
