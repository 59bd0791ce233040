/*
 * Answers for a sprite from the atlas entry that its handle points to. The getters of name, size,
 * pivot and borders go through OrEmpty, so the empty sprite reads a blank entry and not a null
 * pointer. Reading pixels goes to the entry's page, which is loaded if its bitmap is empty.
 */
#include "engine/render/sprite.h"

#include <set>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"

namespace Engine {
namespace {

struct Missing {
    std::set<std::string, std::less<>> keys;
};

const SpriteEntry& OrEmpty(const SpriteEntry* entry) {
    return entry != nullptr ? *entry : Permanent<SpriteEntry>();
}

// Whoever reads one pixel reads many, so the page stays in memory.
const Bitmap& ResidentPage(const SpriteEntry& entry) {
    AtlasPage& page = *entry.source;
    if (page.bitmap.pixels.empty()) page.bitmap = page.Load();
    return page.bitmap;
}

}  // namespace

Sprite Sprite::Find(std::string_view key) {
    const SpriteEntry* entry = Atlas::Shared().Find(key);
    // Keys already reported, so a lookup repeated every frame logs once. An empty key is not
    // logged at all.
    auto& reported = Immortal<Missing>().keys;
    if (entry == nullptr && !key.empty() && !reported.contains(key)) {
        reported.emplace(key);
        Log::Warning("There is no sprite \"{}\"", key);
    }
    return Sprite(entry);
}

bool Sprite::Exists(std::string_view key) {
    return Atlas::Shared().Find(key) != nullptr;
}

Sprite Sprite::White() {
    // Made at the first call and kept, so later calls add nothing more to the atlas.
    static const Sprite white = Create("white", Bitmap(4, 4, {255, 255, 255, 255}));
    return white;
}

Sprite Sprite::Create(std::string name, const Bitmap& bitmap, const SpriteShape& shape) {
    return bitmap.pixels.empty() ? Sprite() : Sprite(&Atlas::Shared().Add(std::move(name), bitmap, shape));
}

const std::string& Sprite::Name() const {
    return OrEmpty(_entry).key;
}

Vec2 Sprite::Size() const {
    const SpriteEntry& entry = OrEmpty(_entry);
    return {entry.width, entry.height};
}

SpriteBorders Sprite::Borders() const {
    const SpriteEntry& entry = OrEmpty(_entry);
    return {entry.left, entry.bottom, entry.right, entry.top};
}

Vec2 Sprite::Pivot() const {
    const SpriteEntry& entry = OrEmpty(_entry);
    return {entry.pivotX, entry.pivotY};
}

float Sprite::PixelsPerUnit() const {
    return OrEmpty(_entry).pixelsPerUnit;
}

Rect Sprite::LocalRect() const {
    const Vec2 size = Size() / PixelsPerUnit();
    return Rect::FromMinMax(-size * Pivot(), size * (1.0f - Pivot()));
}

Bounds Sprite::Bounds() const {
    const Rect rect = LocalRect();
    return {Vec3(rect.Center(), 0), Vec3(rect.Size(), 0)};
}

Color Sprite::PixelAt(Vec2 point) const {
    if (!Rect::FromMinMax(Vec2(0), Size()).Contains(point)) return Color::Clear();
    const glm::ivec2 count{_entry->columns, _entry->rows};
    // From art units to pixels: with 100 units over 50 columns, x = 99 gives column 49. The
    // minimum keeps a point on the far edge in the last pixel.
    const glm::ivec2 at = glm::min(glm::ivec2(point * Vec2(count) / Size()), count - 1);
    // Points count up from the bottom but rows count down from the top: of 50 rows, at.y = 0 reads
    // row 49.
    const Pixel pixel = ResidentPage(*_entry).At(_entry->x + at.x, _entry->y + count.y - 1 - at.y);
    if (pixel.a == 0) return Color::Clear();
    // The page holds colours multiplied by alpha, so dividing restores them: r = 64 at a = 128
    // gives 0.5.
    const float alpha = pixel.a;
    return {float(pixel.r) / alpha, float(pixel.g) / alpha, float(pixel.b) / alpha, alpha / 255};
}

Bitmap Sprite::Pixels() const {
    if (_entry == nullptr) return {};
    const Bitmap& page = ResidentPage(*_entry);
    Bitmap pixels(_entry->columns, _entry->rows);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            pixels.At(x, y) = page.At(_entry->x + x, _entry->y + y);
        }
    }
    return pixels;
}

}  // namespace Engine
