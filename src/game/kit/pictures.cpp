#include "game/kit/pictures.h"

#include <algorithm>

#include "game/kit/arrange.h"
#include "game/kit/motion.h"
#include "game/kit/particles.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// As multiples of a showcase's picture.
constexpr float kShowcaseRoom = 1.3f;
constexpr float kShowcaseRays = 1.6f;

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
    Image& rays = Pin(Icon(parent, "Rays", "fx/rays", size), At::kCenter);
    rays.SetColor(color);
    rays.SetRound(true);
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
