// The pictures of rewards, collection items, avatars and frames, named in assets/config/AssetsCollection.json.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "framework/common/serialization/serializable_key_value.h"
#include "game/config/records/reward_config.h"

namespace Game {

// Its look-ups give the empty sprite when nothing matches.
struct AssetsCollection {
    template <class Key>
    using Icons = std::vector<Quendel::SerializableKeyValue<Key, Engine::Sprite>>;

    // Loaded on first use.
    static AssetsCollection& Instance();

    Engine::Sprite GetRewardIcon(const RewardConfig& reward) const;
    Engine::Sprite GetCurrencyIcon(IDs::Currency currency) const;
    Engine::Sprite GetBoosterIcon(IDs::Booster booster) const;
    Engine::Sprite GetPowerUpIcon(IDs::PowerUp powerUp) const;
    Engine::Sprite GetRewardTypeIcon(IDs::RwType type) const;
    Engine::Sprite GetInfDurationIcon(IDs::InfDuration grant) const;
    // The first icon for an index outside the list.
    Engine::Sprite GetCollectionItemIcon(int32_t itemIdx) const;
    // The nearest end of the list for an id outside it.
    Engine::Sprite GetAvatar(int32_t id) const;

    Icons<IDs::Currency> currencyIcons;
    Icons<IDs::Booster> boosterIcons;
    Icons<IDs::PowerUp> powerUpIcons;
    Icons<IDs::RwType> rwTypeIcons;
    Icons<IDs::InfDuration> infDurationIcons;
    std::vector<Engine::Sprite> collectionItemIcons;
    std::vector<Engine::Sprite> avatars;
    // A frame is no more than its picture, laid over the avatar.
    std::vector<Engine::Sprite> frameTemplates;
};
BOOST_DESCRIBE_STRUCT(AssetsCollection, (),
                      (currencyIcons, boosterIcons, powerUpIcons, rwTypeIcons, infDurationIcons, collectionItemIcons,
                       avatars, frameTemplates))

// Shortcuts to the shared instance.
namespace AssetsCollectionExtension {

Engine::Sprite GetRewardIcon(const RewardConfig& reward);
Engine::Sprite GetCurrencyIcon(IDs::Currency currency);
Engine::Sprite GetBoosterIcon(IDs::Booster booster);
Engine::Sprite GetRewardTypeIcon(IDs::RwType type);

}  // namespace AssetsCollectionExtension
}  // namespace Game
