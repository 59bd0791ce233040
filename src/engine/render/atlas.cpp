/*
 * Turns sprite keys into places on the shared texture sheet. The index is read once into pages and
 * sprite entries, while a page's pixels are loaded only when a sprite on it is drawn and the sheet
 * does not hold that page at the level needed. Each entry points at its page, whose slots are
 * shared by the sprites on it. Pages and added entries sit in deques that only grow at the end, so
 * those pointers and the references from Add stay valid.
 */
#include "engine/render/atlas.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

// Bilinear filtering starts to skip texels, and so to sparkle, a little below half size.
constexpr float kSmallestCleanScale = 0.45f;

// Subtracts rather than adds, so that huge numbers from a damaged index cannot overflow; the tests
// for negative x and y must come first for that.
bool LiesOn(const AtlasFormat::SpriteRecord& sprite, const AtlasPage& page) {
    return sprite.x >= 0 && sprite.y >= 0 && sprite.columns > 0 && sprite.rows > 0 &&
           sprite.columns <= page.size.x - sprite.x && sprite.rows <= page.size.y - sprite.y;
}

}  // namespace

// Gives a copy when the page is in memory. After a failed read the bitmap still has its full size,
// and what was not read stays transparent.
Bitmap AtlasPage::Load() const {
    if (!bitmap.pixels.empty()) return bitmap;
    Bitmap loaded(size.x, size.y);
    std::ifstream in(file, std::ios::binary);
    in.seekg(std::streamoff(fileOffset));
    if (!in.read(reinterpret_cast<char*>(loaded.pixels.data()), std::ssize(loaded.pixels) * sizeof(Pixel))) {
        Log::Error("Cannot read a page of {}", file.string());
    }
    return loaded;
}

// Each level doubles the pixels per texel. At 0.2 the loop goes to 0.4, still below 0.45, then
// stops at level 2, the last. An infinite scale stays at the starting level.
int SpriteEntry::LevelFor(float pixelsPerArtUnit, const TextureSheet& sheet) const {
    const float pixelsPerTexel = pixelsPerArtUnit * width / float(columns);
    int level = sheet.IsCramped() ? 1 : 0;
    while (level + 1 < AtlasFormat::kLevels && pixelsPerTexel * float(1 << level) < kSmallestCleanScale) {
        ++level;
    }
    return level;
}

Rect SpriteEntry::UvAt(int level) const {
    const float shrink = 1.0f / float(1 << level);
    return source->slots[size_t(level)].Uv(
        {float(x) * shrink, float(y) * shrink, float(columns) * shrink, float(rows) * shrink});
}

[[gnu::hot]] std::optional<Rect> SpriteEntry::PlaceUv(float pixelsPerArtUnit) const {
    TextureSheet& sheet = TextureSheet::Shared();
    const int level = LevelFor(pixelsPerArtUnit, sheet);
    SheetSlot& slot = source->slots[size_t(level)];
    const auto paint = [from = source, level](GraphicsDevice& /*device*/) {
        Bitmap pixels = from->Load();
        // Halving rounds down each time, which agrees with the shifted size given to Place: 101
        // becomes 50, then 25.
        for (int i = 0; i < level; ++i) {
            pixels = pixels.Halved();
        }
        return pixels;
    };
    if (!sheet.Holds(slot) && !sheet.Place(slot, source->size >> level, paint)) return std::nullopt;

    const Rect uv = UvAt(level);
    // The slot is copied, so that KeepsLastUv can tell when the page has since been moved or
    // replaced.
    lastUv = {
        .pixelsPerArtUnit = pixelsPerArtUnit, .cramped = sheet.IsCramped(), .level = level, .slot = slot, .uv = uv};
    return uv;
}

// A page that the sheet holds only at another level counts as absent.
std::optional<Rect> SpriteEntry::FindUv(float pixelsPerArtUnit) const {
    const TextureSheet& sheet = TextureSheet::Shared();
    const int level = LevelFor(pixelsPerArtUnit, sheet);
    if (!sheet.Holds(source->slots[size_t(level)])) return std::nullopt;
    return UvAt(level);
}

Atlas& Atlas::Shared() {
    // Never deleted, so entries can still be used while other statics are destroyed at exit.
    static Atlas* const atlas = new Atlas(Assets::Folder() / "atlas");
    return *atlas;
}

Atlas::Atlas(const std::filesystem::path& folder) {
    if (!ReadIndex(folder)) Log::Error("The atlas in {} is missing or damaged; build the game again", folder.string());
}

bool Atlas::ReadIndex(const std::filesystem::path& folder) {
    std::ifstream index(folder / AtlasFormat::kIndexFile);
    // Keeps the decimal point a point, whatever the global locale is.
    index.imbue(std::locale::classic());
    size_t pageCount = 0;
    if (!(index >> pageCount)) return false;

    size_t offset = 0;
    for (glm::ivec2 size{}; _pages.size() < pageCount;) {
        index >> size.x >> size.y;
        if (!index || std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > GraphicsDevice::kTextureHeight) {
            return false;
        }
        _pages.push_back({.size = size, .file = folder / AtlasFormat::kPagesFile, .fileOffset = offset});
        // The pages file has no headers, so offsets are sums: after a first page of 1024 by 512
        // the next begins at byte 2097152.
        offset += size_t(size.x) * size.y * sizeof(Pixel);
    }
    // Skipping white space first lets a final line break end the loop instead of starting a broken
    // record.
    for (SpriteEntry sprite; !(index >> std::ws).eof();) {
        // A negative page number turns into a huge size_t and fails the same comparison, before it
        // can index _pages.
        if (!(index >> sprite) || size_t(sprite.page) >= pageCount || !LiesOn(sprite, _pages[sprite.page]))
            return false;
        sprite.source = &_pages[sprite.page];
        // The first of two records with the same key wins.
        _baked.emplace(sprite.key, sprite);
    }
    return true;
}

const SpriteEntry* Atlas::Find(std::string_view key) const {
    const auto found = _baked.find(key);
    return found != _baked.end() ? &found->second : nullptr;
}

const SpriteEntry& Atlas::Add(std::string name, const Bitmap& bitmap, const SpriteShape& shape) {
    using AtlasFormat::CellSide;
    using AtlasFormat::kPadding;
    AtlasPage& page = _pages.emplace_back();
    // 10 pixels round up to 12 and get 4 of padding on both sides, 20 in all.
    page.size = {CellSide(bitmap.width), CellSide(bitmap.height)};
    page.bitmap = Bitmap(page.size.x, page.size.y);
    // The repeated edge is 4 pixels wide, so one texel of it is left at quarter size.
    page.bitmap.PasteExtruded(bitmap, kPadding, kPadding, kPadding);
    // Without a size in the shape, one pixel counts as one art unit. The page number stays 0, as
    // the entry finds its page through source.
    const AtlasFormat::SpriteRecord record{.key = std::move(name),
                                           .x = kPadding,
                                           .y = kPadding,
                                           .columns = bitmap.width,
                                           .rows = bitmap.height,
                                           .width = shape.size.x > 0 ? shape.size.x : float(bitmap.width),
                                           .height = shape.size.y > 0 ? shape.size.y : float(bitmap.height),
                                           .left = shape.borders.left,
                                           .bottom = shape.borders.bottom,
                                           .right = shape.borders.right,
                                           .top = shape.borders.top,
                                           .pivotX = shape.pivot.x,
                                           .pivotY = shape.pivot.y,
                                           .pixelsPerUnit = shape.pixelsPerUnit};
    return _added.emplace_back(SpriteEntry{record, &page});
}

}  // namespace Engine
