/*
 * Finds the picture for a reward, an item or an avatar in lists loaded once from configuration. A
 * reward is sent by its type to the matching keyed list, and those look-ups all share FindIcon.
 * Collection items and avatars are found by position instead, each with its own rule for an index
 * out of range. The free functions at the end forward to the shared instance.
 */
#include "game/config/assets_collection.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite_json.h"

namespace Game {

using Engine::Sprite;

namespace {

struct Shared {
    Shared() {
        // If loading fails the lists stay empty, and every look-up then gives the empty sprite.
        if (const auto loaded = Engine::Assets::LoadConfig<AssetsCollection>()) collection = *loaded;
    }

    AssetsCollection collection;
};

// A linear search, so the first of two entries with the same key wins.
template <class Key>
Sprite FindIcon(const AssetsCollection::Icons<Key>& icons, Key key) {
    const auto found = std::ranges::find_if(icons, [&](const auto& icon) { return icon.Key() == key; });
    return found == icons.end() ? Sprite() : found->Value();
}

}  // namespace

AssetsCollection& AssetsCollection::Instance() {
    return Engine::Immortal<Shared>().collection;
}

Sprite AssetsCollection::GetRewardIcon(const RewardConfig& reward) const {
    // The type decides which enumeration the id belongs to: r_Booster with id 2 looks up b_Magnet.
    // Types without a case, such as r_NoAds, use one icon per type and ignore the id.
    switch (reward.type) {
        case IDs::RwType::r_Currency: return GetCurrencyIcon(IDs::Currency(reward.id));
        case IDs::RwType::r_Booster: return GetBoosterIcon(IDs::Booster(reward.id));
        case IDs::RwType::r_PowerUp: return GetPowerUpIcon(IDs::PowerUp(reward.id));
        case IDs::RwType::r_InfDuration: return GetInfDurationIcon(IDs::InfDuration(reward.id));
        default: return GetRewardTypeIcon(reward.type);
    }
}

Sprite AssetsCollection::GetCurrencyIcon(IDs::Currency currency) const {
    return FindIcon(currencyIcons, currency);
}

Sprite AssetsCollection::GetBoosterIcon(IDs::Booster booster) const {
    return FindIcon(boosterIcons, booster);
}

Sprite AssetsCollection::GetPowerUpIcon(IDs::PowerUp powerUp) const {
    return FindIcon(powerUpIcons, powerUp);
}

Sprite AssetsCollection::GetRewardTypeIcon(IDs::RwType type) const {
    return FindIcon(rwTypeIcons, type);
}

Sprite AssetsCollection::GetInfDurationIcon(IDs::InfDuration grant) const {
    return FindIcon(infDurationIcons, grant);
}

Sprite AssetsCollection::GetCollectionItemIcon(int32_t itemIdx) const {
    if (collectionItemIcons.empty()) return {};
    // With 5 icons, both 7 and -1 give icon 0.
    const bool listed = itemIdx >= 0 && itemIdx < std::ssize(collectionItemIcons);
    return collectionItemIcons[listed ? size_t(itemIdx) : 0];
}

Sprite AssetsCollection::GetAvatar(int32_t id) const {
    // Must come before the clamp, whose upper bound would be -1 on an empty list, below its lower
    // bound. With 4 avatars, id 9 gives the last and -2 the first.
    if (avatars.empty()) return {};
    return avatars[size_t(std::clamp(id, 0, int32_t(avatars.size()) - 1))];
}

namespace AssetsCollectionExtension {

Sprite GetRewardIcon(const RewardConfig& reward) {
    return AssetsCollection::Instance().GetRewardIcon(reward);
}

Sprite GetCurrencyIcon(IDs::Currency currency) {
    return AssetsCollection::Instance().GetCurrencyIcon(currency);
}

Sprite GetBoosterIcon(IDs::Booster booster) {
    return AssetsCollection::Instance().GetBoosterIcon(booster);
}

Sprite GetRewardTypeIcon(IDs::RwType type) {
    return AssetsCollection::Instance().GetRewardTypeIcon(type);
}

}  // namespace AssetsCollectionExtension
}  // namespace Game
