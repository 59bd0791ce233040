#include "game/kit/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "game/kit/arrange.h"
#include "game/kit/motion.h"
#include "game/kit/particles.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// As multiples of a showcase's picture.
constexpr float kShowcaseRoom = 1.3f;
constexpr float kShowcaseRays = 1.6f;

// The rays of fx/rays, in shares of the picture: so many wedges from its middle, the first pointing up, each of that
// half angle (in radians, atan(45.7 / 407.4) as the art draws them), which fade out by the circle that fits the
// picture.
constexpr int kRayCount = 14;
constexpr float kRayHalfAngle = 0.11166f;
constexpr float kRayReach = 0.5f;
// How far past its edges a picture's filtered pixels reach, in its texels: its own smoothing takes half a texel's
// diagonal, filtering a whole diagonal.
constexpr float kFilterReach = 2.5f;

using ShapeQuad = std::array<Vec2, 4>;

// A quad around each ray, that far off its edges and within the picture, and a hub where they meet: ten margins out,
// past the 8.7 within which the quads of two rays would overlap.
std::vector<ShapeQuad> RayQuads(float margin) {
    const float hub = margin * 10;
    const float tilt = std::tan(kRayHalfAngle);
    const float outward = margin / std::cos(kRayHalfAngle);
    const auto axis = [](int ray) {
        const float angle = kPi / 2 + 2 * kPi * float(ray % kRayCount) / kRayCount;
        return Vec2(std::cos(angle), std::sin(angle));
    };
    // The corners of a ray's quad at `along` its middle, on its right and its left.
    const auto across = [&](int ray, float along) {
        const Vec2 side{-axis(ray).y, axis(ray).x};
        const Vec2 middle = Vec2(0.5f) + axis(ray) * along;
        const float half = along * tilt + outward;
        return std::array{middle - side * half, middle + side * half};
    };
    std::vector<ShapeQuad> quads;
    for (int ray = 0; ray < kRayCount; ++ray) {
        float reach = kRayReach + margin;
        for (int i = 0; i < 2; ++i) {
            const Vec2 along = glm::abs(axis(ray));
            reach = std::min(reach, (0.5f - outward * along[1 - i]) / (along[i] + tilt * along[1 - i]));
        }
        const auto inner = across(ray, hub);
        const auto outer = across(ray, reach);
        quads.push_back({inner[0], outer[0], outer[1], inner[1]});
        quads.push_back({Vec2(0.5f), inner[0], inner[1], across(ray + 1, hub)[0]});
    }
    return quads;
}

// The sunburst drawn as its rays alone, which leaves out the clear half of the picture between them, where painting
// costs as much as anywhere. Only at full detail: the coarser copies of a small picture step so sharply from texel to
// texel that quads cut apart sample them a level or two off the whole, and such a picture costs little anyway.
class Sunburst final : public Image {
public:
    Sunburst() : Image(Sprite::Find("fx/rays")), _art(GetSprite()) {}

    void Emit(DrawList& list, const Paint& paint) override {
        const Rect rect = GetNode().LocalRect();
        if (!DrawsRays(list, rect)) return Image::Emit(list, paint);
        static const std::vector<ShapeQuad> quads = RayQuads(kFilterReach / float(_art.Entry()->columns));
        const Rect fitted = FitInside(_art, rect);
        for (const ShapeQuad& quad : quads) {
            std::array<MeshVertex, 4> corners;
            for (size_t i = 0; i < corners.size(); ++i) {
                corners[i] = {.position = fitted.Min() + quad[i] * fitted.Size(), .uv = quad[i]};
            }
            list.AddQuad(_art, corners, paint);
        }
    }

private:
    bool DrawsRays(const DrawList& list, Rect rect) const {
        if (!_art || GetSprite() != _art || Type() != ImageType::Simple || !PreservesAspect() || rect.width <= 0 ||
            rect.height <= 0 || !list.IsVisible(rect)) {
            return false;
        }
        const float pixelsPerArtUnit = FitInside(_art, rect).width / _art.Size().x * list.PixelsPerUnit();
        const std::optional<Rect> uv = _art.Entry()->SheetUv(pixelsPerArtUnit);
        return uv && uv->width * float(GraphicsDevice::kTextureWidth) > float(_art.Entry()->columns) - 0.5f;
    }

    Sprite _art;
};

// What a sliced sprite's borders must be divided by to fit that size.
float BorderThinning(Sprite sprite, Vec2 size) {
    const SpriteBorders borders = sprite.Borders();
    const Vec2 ratio = Vec2(borders.left + borders.right, borders.bottom + borders.top) / glm::max(size, 1.0f);
    return std::max({ratio.x, ratio.y, 1.0f});
}

}  // namespace

Image& Icon(Node& parent, std::string name, Art art, float size) {
    Image& image = Plate(parent, std::move(name), art, Vec2(size));
    image.SetType(ImageType::Simple);
    image.SetPreserveAspect(true);
    return image;
}

Image& Plate(Node& parent, std::string name, Art art, Vec2 size) {
    const Vec2 native = art.sprite.Size();
    size = {size.x > 0 ? size.x : native.x, size.y > 0 ? size.y : native.y};
    Image& image = Box(parent, std::move(name), size).Add<Image>(art.sprite);
    image.SetRaycastTarget(false);
    image.SetPixelsPerUnitMultiplier(BorderThinning(art.sprite, size));
    return image;
}

Image& Backdrop(Node& parent, std::string name, Color color) {
    Image& image = Layer(parent, std::move(name)).Add<Image>();
    image.SetColor(color);
    return image;
}

Image& Rays(Node& parent, float size, Color color) {
    Image& rays = Box(parent, "Rays", Vec2(size)).Add<Sunburst>();
    Pin(rays, At::kCenter);
    rays.SetPreserveAspect(true);
    rays.SetRaycastTarget(false);
    rays.SetColor(color);
    Spin(rays.GetNode());
    return rays;
}

ShowcaseParts Showcase(Node& parent, Art art, float size) {
    Node& node = Box(parent, "Showcase", Vec2(size * kShowcaseRoom));
    Image& rays = Rays(node, size * kShowcaseRays);
    Image& icon = Icon(node, "Picture", art, size);
    Bob(icon.GetNode());
    Particles(node, "Sparkles", Effects::Sparkle(size * kShowcaseRoom / 2));
    return {node, icon, rays};
}

}  // namespace Game::Kit
