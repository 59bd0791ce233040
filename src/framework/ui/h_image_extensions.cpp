/*
 * Resizes an image's node to its sprite's proportions, with one side kept and the other computed
 * from it.
 */
#include "framework/ui/h_image_extensions.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Quendel::HImageExtensions {

using namespace Engine;

namespace {

void MatchAspect(Image& image, Axis kept) {
    const Vec2 native = image.GetSprite().Size();
    // With a 200 by 100 sprite on a node 50 high, keeping the height gives 100 by 50. A kept side
    // of 0 in the sprite would divide by zero, so the node is then left alone.
    if (native[kept] > 0) image.GetNode().SetSize(native * image.GetNode().Size()[kept] / native[kept]);
}

}  // namespace

void SetNativeAspectRatioByHeight(Ref<Image> image) {
    if (!image) return Log::Error("SetNativeAspectRatio called on a null Image component.");
    MatchAspect(*image, kVertical);
}

void SetNativeAspectRatioByWidth(Ref<Image> image) {
    if (!image) return Log::Error("SetNativeAspectRatioByWidth called on a null Image component.");
    MatchAspect(*image, kHorizontal);
}

}  // namespace Quendel::HImageExtensions
