// Fits an image's rectangle to its sprite, and eases its fill. The sizing functions return the size delta they set;
// with no sprite they mostly change nothing and return what was asked for.
#pragma once

#include "engine/ui/image.h"

namespace Quendel::ComponentExtension {

inline Engine::Vec2 NativeSize(Engine::Sprite sprite) {
    return sprite.Size();
}
// To four decimals.
Engine::Vec2 NormalizedPivot(Engine::Sprite sprite);

inline void SetAlpha(Engine::Image& image, float alpha) {
    image.SetAlpha(alpha);
}

// These keep the sprite's proportions. With `preferNative` they never enlarge it.
Engine::Vec2 SketchByWidth(Engine::Image& image, float width, bool preferNative = false);
Engine::Vec2 SketchByHeight(Engine::Image& image, float height, bool preferNative = false);
Engine::Vec2 Sketch(Engine::Image& image, Engine::Vec2 size, bool preferNative = false);

// Each axis is limited by itself.
Engine::Vec2 SetNativeSize(Engine::Image& image, Engine::Vec2 maximum);

// Thins a sliced image's borders to suit a small rectangle; grows any other image to its sprite's proportions.
void PerfectRatio(Engine::Ref<Engine::Image> image);

// On unscaled time. `fullDuration` is for the whole way from 0 to 1; a later call replaces an earlier one.
void FillSmooth(Engine::Image& image, float fill, float fullDuration, float minimumDuration = 0);

}  // namespace Quendel::ComponentExtension
