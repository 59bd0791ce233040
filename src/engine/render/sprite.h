// A picture of the atlas. A sprite is a small handle: copy it freely and keep it for ever. The empty sprite draws
// nothing and has no size.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

struct Bitmap;
struct SpriteEntry;

// The margins of a nine-slice sprite that keep their size when it is stretched.
struct SpriteBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorders&) const = default;
};

// How a sprite made at run time stands.
struct SpriteShape {
    // In art units; zero takes one art unit a pixel.
    Vec2 size{};
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    SpriteBorders borders;
};

class Sprite {
public:
    Sprite() = default;

    // The sprite baked from assets/art/<key>.svg. An unknown key is logged once and gives the empty sprite.
    static Sprite Find(std::string_view key);
    static bool Exists(std::string_view key);
    // Plain white, for tinted rectangles and lines.
    static Sprite White();
    // A sprite of pixels made at run time. It is kept until the process ends.
    static Sprite Create(std::string name, const Bitmap& bitmap, const SpriteShape& shape = {});

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The key, such as "icons/coin".
    const std::string& Name() const;
    // Size and borders are in art units, which are canvas units.
    Vec2 Size() const;
    SpriteBorders Borders() const;
    bool HasBorders() const { return Borders() != SpriteBorders{}; }
    // From (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const;
    // Art units to one world unit, for a sprite that stands in the world.
    float PixelsPerUnit() const;
    // The sprite around its pivot, in world units.
    Rect LocalRect() const;
    Engine::Bounds Bounds() const;

    // The colour at a point in art units from the bottom left; clear outside the sprite.
    Color PixelAt(Vec2 point) const;
    // Its pixels as they were baked, which may be more or fewer than its art units; empty for the empty sprite.
    Bitmap Pixels() const;

    // For the renderer; null when empty.
    const SpriteEntry* Entry() const { return _entry; }

private:
    explicit Sprite(const SpriteEntry* entry) : _entry(entry) {}

    const SpriteEntry* _entry = nullptr;
};

}  // namespace Engine
