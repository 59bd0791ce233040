/*
 * Works out a size from the sprite's own size and the space asked for, then sets it through
 * Resize. SketchByWidth and SketchByHeight differ only in the axis they give SketchByAxis. The
 * fill is eased by a tween that is found again by its id.
 */
#include "framework/helpers/image_fitting.h"

#include "engine/tween/tweens.h"
#include "framework/helpers/math/numbers.h"

namespace Quendel::ComponentExtension {
namespace {

using Engine::Vec2;

Vec2 Resize(Engine::Image& image, Vec2 size) {
    image.GetNode().SetSizeDelta(size);
    return size;
}

// For a 200 by 100 sprite, a width of 50 gives 50 by 25. Without a sprite the image is left alone
// and a square of `length` is returned.
Vec2 SketchByAxis(Engine::Image& image, int axis, float length, bool preferNative) {
    if (!image.GetSprite()) return Vec2(length);
    const Vec2 native = image.GetSprite().Size();
    if (preferNative && native[axis] < length) return Resize(image, native);
    Vec2 size = native * (length / native[axis]);
    size[axis] = length;
    return Resize(image, size);
}

}  // namespace

Vec2 NormalizedPivot(Engine::Sprite sprite) {
    return MathHelper::Round(sprite.Pivot(), 4);
}

Vec2 SketchByWidth(Engine::Image& image, float width, bool preferNative) {
    return SketchByAxis(image, 0, width, preferNative);
}

Vec2 SketchByHeight(Engine::Image& image, float height, bool preferNative) {
    return SketchByAxis(image, 1, height, preferNative);
}

Vec2 Sketch(Engine::Image& image, Vec2 size, bool preferNative) {
    if (!image.GetSprite()) return size;
    const Vec2 native = image.GetSprite().Size();
    // The tighter axis decides: 200 by 50 in a box of 100 by 100 gives min(0.5, 2), so 100 by 25.
    const float scale = std::min(size.x / native.x, size.y / native.y);
    return Resize(image, preferNative && scale > 1 ? native : native * scale);
}

Vec2 SetNativeSize(Engine::Image& image, Vec2 maximum) {
    // With no sprite the image does take `maximum` as its size.
    return Resize(image, image.GetSprite() ? glm::min(maximum, image.GetSprite().Size()) : maximum);
}

void PerfectRatio(Engine::Ref<Engine::Image> image) {
    if (!image || !image->GetSprite()) return;
    const Vec2 native = image->GetSprite().Size();
    if (image->Type() == Engine::ImageType::Sliced) {
        const Vec2 size = image->GetNode().Size();
        const auto tooLong = [&](int axis) { return size[axis] > 0 && native[axis] > size[axis]; };
        // Height goes first when both sides are too long: 64 native on 16 gives a multiplier of 4.
        const int axis = tooLong(1) ? 1 : 0;
        return image->SetPixelsPerUnitMultiplier(tooLong(axis) ? native[axis] / size[axis] : 1);
    }
    const Vec2 size = image->GetNode().SizeDelta();
    if (native.x / native.y > size.x / size.y) Resize(*image, {native.x * size.y / native.y, size.y});
    if (native.x / native.y < size.x / size.y) Resize(*image, {size.x, native.y * size.x / native.x});
}

void FillSmooth(Engine::Image& image, float fill, float fullDuration, float minimumDuration) {
    if (fullDuration <= 0 || image.FillAmount() == fill) return;
    const Engine::TweenId id{&image, "fill"};
    Engine::Tweens::Kill(id);
    // From 0.25 to 0.75 with a full duration of 2 takes 1 second, unless the minimum is longer.
    const float seconds = std::max(std::abs(image.FillAmount() - fill) * fullDuration, minimumDuration);
    Engine::Tweens::Fill(image, fill, seconds).Unscaled().SetId(id);
}

}  // namespace Quendel::ComponentExtension
