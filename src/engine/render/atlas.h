// The baked atlas behind Sprite: its index, read at first use, and its pages, read when they are first shown.
#pragma once

#include <array>
#include <bit>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/atlas_format.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_sheet.h"

namespace Engine {

struct AtlasPage {
    glm::ivec2 size{};
    // The pixels are in a file, or else in memory.
    std::filesystem::path file;
    size_t fileOffset = 0;
    Bitmap bitmap;
    // At full size, half and a quarter.
    std::array<SheetSlot, AtlasFormat::kLevels> slots;

    Bitmap Load() const;
};

struct SpriteEntry : AtlasFormat::SpriteRecord {
    AtlasPage* source = nullptr;

    // Where the sprite lies on the texture sheet, at the level of detail that suits an art unit of that many screen
    // pixels. None when the sheet is full.
    std::optional<Rect> SheetUv(float pixelsPerArtUnit) const {
        if (KeepsLastUv(pixelsPerArtUnit, TextureSheet::Shared())) [[likely]]
            return lastUv.uv;
        return PlaceUv(pixelsPerArtUnit);
    }
    // The same where the sheet holds it already, and none where SheetUv would first place it or find no room: it
    // changes nothing, neither the sheet nor lastUv, so that many threads may ask at once while nothing else does.
    std::optional<Rect> PlacedUv(float pixelsPerArtUnit) const {
        if (KeepsLastUv(pixelsPerArtUnit, TextureSheet::Shared())) [[likely]]
            return lastUv.uv;
        return FindUv(pixelsPerArtUnit);
    }

    // The last answer of SheetUv and what it was for. It holds while the sheet keeps that slot where it was; most
    // frames draw each sprite as the last one did.
    struct LastUv {
        float pixelsPerArtUnit = 0;
        bool cramped = false;
        int level = -1;
        SheetSlot slot;
        Rect uv;
    };
    mutable LastUv lastUv;

    // Whether lastUv is still the answer to both for that many pixels. Asked for every sprite that is drawn, so read
    // inline; most frames draw each sprite as the last one did.
    bool KeepsLastUv(float pixelsPerArtUnit, const TextureSheet& sheet) const {
        if (lastUv.level < 0 ||
            std::bit_cast<uint32_t>(lastUv.pixelsPerArtUnit) != std::bit_cast<uint32_t>(pixelsPerArtUnit) ||
            lastUv.cramped != sheet.IsCramped()) {
            return false;
        }
        const SheetSlot& slot = source->slots[size_t(lastUv.level)];
        return sheet.Holds(slot) && slot.generation == lastUv.slot.generation && slot.corner == lastUv.slot.corner;
    }

private:
    // The level of detail for an art unit of that many screen pixels, and the sprite's part of that level's slot.
    int LevelFor(float pixelsPerArtUnit, const TextureSheet& sheet) const;
    Rect UvAt(int level) const;
    // SheetUv and PlacedUv where the last answer does not hold.
    std::optional<Rect> PlaceUv(float pixelsPerArtUnit) const;
    std::optional<Rect> FindUv(float pixelsPerArtUnit) const;
};

class Atlas {
public:
    static Atlas& Shared();

    // A missing or damaged atlas is logged, and has no sprites from the fault on.
    explicit Atlas(const std::filesystem::path& folder);

    const SpriteEntry* Find(std::string_view key) const;
    // A sprite on a page of its own, which Find does not know.
    const SpriteEntry& Add(std::string name, const Bitmap& bitmap, const SpriteShape& shape = {});

private:
    bool ReadIndex(const std::filesystem::path& folder);

    std::deque<AtlasPage> _pages;
    std::map<std::string, SpriteEntry, std::less<>> _baked;
    std::deque<SpriteEntry> _added;
};

}  // namespace Engine
