// The pace of the game: when its helpers unlock, and how fast lives come back.
#pragma once

#include <vector>

#include "game/config/constants.h"
#include "game/config/ids.h"

namespace Game {

template <class TEnum, class TObject>
struct EnumTypedObject {
    TEnum type{};
    TObject pairedObject{};

    BOOST_DESCRIBE_CLASS(EnumTypedObject, (), (type, pairedObject), (), ())
};

struct BalancingConfig {
    std::vector<EnumTypedObject<IDs::Booster, int32_t>> boosterUnlockLevels;
    std::vector<EnumTypedObject<IDs::PowerUp, int32_t>> powerUpUnlockLevels;
    int32_t unlockPowerUpFreeAmount = 0;
    bool isFirstReviveFree = false;
    // Seconds for one life to come back. Always above 0 once read from JSON.
    int32_t liveCooldownTime = Constants::ENERGY_REGEN;
    bool enableBacklineViewTutorial = false;
    int32_t startShowPopupRatingStartLevel = 0;

    // 0 for one that has no entry.
    int32_t GetBoosterUnlockLevel(IDs::Booster type) const;
    int32_t GetPowerUpUnlockLevel(IDs::PowerUp type) const;

    // An interval of 0 or less, which would bring lives back without end, becomes the built-in one; the rest of the
    // table is kept.
    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(BalancingConfig, (),
                      (boosterUnlockLevels, powerUpUnlockLevels, unlockPowerUpFreeAmount, isFirstReviveFree,
                       liveCooldownTime, enableBacklineViewTutorial, startShowPopupRatingStartLevel))

}  // namespace Game
