/*
 * Turns the list of goods into pictures for item ids, by table or by random draw. Both providers
 * draw through DrawAvoiding, which retries until it finds a picture that is not excluded. The
 * fixed table uses it only past its last fixed level, while the pool uses it for every id.
 */
#include "game/level/config/sprite_item_providers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/common/extensions/list_extensions.h"
#include "game/data/data_manager.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int kSeedLimit = 500;
constexpr int kMaxDraws = 100;
constexpr char kNotInTable[] = "Sprite with ID {0} not found in FixedItemIDConfig.";

template <class Draw>
ColoredSprite DrawAvoiding(std::span<const Sprite> excluded, Draw draw) {
    // The new seed comes from the shared generator itself and from a small range, so a call starts
    // one of at most 500 sequences.
    Random::Seed(Random::Range(1, kSeedLimit));
    // The limit ends the search when every picture is excluded or the pool is empty, which would
    // otherwise loop forever.
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        const ColoredSprite drawn = draw();
        if (drawn != ColoredSprite{} && std::ranges::find(excluded, drawn.sprite) == excluded.end()) return drawn;
    }
    Log::Error("GetSpriteWithID looped too many times, returning default sprite.");
    return {};
}

}  // namespace

ItemFixedIDConfigAsset::ItemFixedIDConfigAsset(std::span<const ColoredSprite> goods) {
    for (const ColoredSprite& picture : goods) {
        // The size is read before the push, so the first picture gets id 1 and the third gets 3.
        items.push_back({.id = int(items.size()) + 1, .coloredSprite = picture});
    }
}

ColoredSprite ItemFixedIDConfigAsset::GetRandomSprite() const {
    if (items.empty()) Log::Error("No items available in FixedItemIDConfig.");
    return ListExtensions::GetRandomFromList(items).coloredSprite;
}

ColoredSprite ItemFixedIDConfigAsset::GetRandomSprite(std::span<const Sprite> excludedSprites) const {
    return DrawAvoiding(excludedSprites, [this] { return ListExtensions::GetRandomFromList(items).coloredSprite; });
}

ColoredSprite ItemFixedIDConfigAsset::GetSpriteWithID(int id, std::span<const Sprite> excludedSprites) const {
    // Level 44 still reads the table, where the exclusions play no part; from 45 on the id plays
    // none.
    if (DataManager::Local().RealCurrentLevel() > kLastFixedLevel) return GetRandomSprite(excludedSprites);
    const auto entry = std::ranges::find(items, id, &FixedItemIDConfigItem::id);
    // An entry without a sprite counts as missing.
    if (entry != items.end() && entry->coloredSprite.sprite) return entry->coloredSprite;
    Log::Error(kNotInTable, id);
    return {};
}

bool ItemFixedIDConfigAsset::HasSpriteWithID(int id) const {
    const bool found =
        std::ranges::any_of(items, [id](const auto& entry) { return entry.id == id && entry.coloredSprite.sprite; });
    if (!found) Log::Warning(kNotInTable, id);
    return found;
}

ItemPoolConfigAsset::ItemPoolConfigAsset(std::span<const ColoredSprite> goods) {
    for (const ColoredSprite& picture : goods) {
        items.push_back(picture.sprite);
    }
}

ColoredSprite ItemPoolConfigAsset::GetRandomSprite() const {
    if (items.empty()) return {};
    return {.color = eColorType::Brown, .sprite = ListExtensions::GetRandomFromArray(items)};
}

// The id is ignored, so asking twice for the same one can give two different pictures.
ColoredSprite ItemPoolConfigAsset::GetSpriteWithID(int /*id*/, std::span<const Sprite> excludedSprites) const {
    return DrawAvoiding(excludedSprites, [this] { return GetRandomSprite(); });
}

}  // namespace Game
