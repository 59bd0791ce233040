// The player's saved progress and wallet. Its operations keep the amounts in range, raise the events of data_events.h
// and report to analytics; none of them saves.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "framework/common/serialization/serializable_key_value.h"
#include "framework/data/store/j_object_data.h"
#include "game/config/constants.h"
#include "game/config/ids.h"
#include "game/config/records/dynamic_difficulty_rating_config.h"
#include "game/config/records/level_play_result.h"
#include "game/data/player/dynamic_difficulty_manager.h"
#include "game/data/player/purchase_grant.h"

namespace Game {

class PlayerData final : public Quendel::JObjectRecord<PlayerData> {
public:
    // At most one entry for each key.
    template <class Key>
    using Amounts = std::vector<Quendel::SerializableKeyValue<Key, int>>;

    std::string userName;
    int live = Constants::DEFAULT_ENERGY;
    // Seconds until the next life; 0 while lives are full.
    int liveRegenTime = 0;
    // Unlimited-lives seconds from older saves. They run out before those in `infDurations`.
    int infLiveTime = 0;
    Amounts<IDs::InfDuration> infDurations;
    int CurrentCoins = 0;
    // The next level to play.
    int CurrentLevel = 1;
    bool rated = false;
    // Shop item ids, one for each purchase.
    std::vector<int> iapIdsBought;
    // The store's ids of the payments whose goods have been granted, newest last. The store may hand one over again
    // until it hears that it arrived, so that a kill between the two does not grant it twice.
    std::vector<std::string> grantedTransactions;
    // The payments whose goods are saved but whose purchase has not been reported yet (attribution), by their
    // transaction or, without one, their product: a kill between the two reports it at the next start.
    std::vector<std::string> paymentsToReport;
    // By product, what the last purchase asked for grants until its payment arrives, saved before the store is asked:
    // a payment that the store hands over only at a later start is then granted as it was asked for, through its offer.
    std::map<std::string, PurchaseGrant> purchasesAsked;
    bool noAds = false;
    std::vector<LiveOpsType> hasDoneTutorials;
    std::vector<IDs::Booster> hasDoneBoosterTutorials;
    int sessionCount = 0;
    int reviveCount = 0;
    Amounts<IDs::Booster> boosters;
    Amounts<IDs::PowerUp> powerUps;
    // Toward the star chest.
    int currentStars = 0;
    // 0 until a segment is assigned.
    int currentUserSegmentGroupIndex = 0;
    // UTC seconds.
    int lastIAPTimestamp = 0;
    // Levels won since the player became a purchaser.
    int noIAPLevels = 0;
    int backlineViewUseAmount = 0;
    // Seconds that the latest won levels took, oldest first.
    std::vector<int> levelFinishTimes;
    std::string campaignId;
    int avatar = 0;
    int avatarFrame = 0;
    int levelRatingDeficit = DynamicDifficultyManager::DEFAULT_DEFICIT_LEVEL;
    DynamicDifficultyRatingConfig skillRating;
    std::vector<std::string> trackedScreenNames;
    Amounts<LiveOpsType> liveOpsAttemptNumbers;
    int winStreak = 0;

    // These two are not saved: they start empty with every run.
    std::map<IDs::Offer, int> showOfferCounts;
    std::map<int, LevelPlayResultConfig> levelPlayResults;

    using JObjectData::Load;
    bool Load() override;

    void SetCurrentLevel(int value);
    int GetCurrentStars() const { return currentStars; }

    // A negative amount takes away, down to 0. Lives stop at the cap.
    void AddCurrency(IDs::Currency currency, int value, std::string_view groupPlacement, std::string_view placement);
    void SetCurrency(IDs::Currency currency, int value, std::string_view placement);
    int GetCurrency(IDs::Currency currency) const;

    // The first read of a booster or power-up grants its free starting amount, unless it was added or set before.
    void AddBooster(IDs::Booster booster, int value, std::string_view placement);
    void SetBooster(IDs::Booster booster, int value, std::string_view placement);
    int GetBooster(IDs::Booster booster);
    void AddPowerUp(IDs::PowerUp powerUp, int value, std::string_view placement);
    void SetPowerUp(IDs::PowerUp powerUp, int value, std::string_view placement);
    int GetPowerUp(IDs::PowerUp powerUp);

    // Seconds of unlimited use.
    void AddInfDuration(IDs::InfDuration type, int duration, std::string_view placement);
    void SetInfDuration(IDs::InfDuration type, int duration, std::string_view placement);
    int GetInfDuration(IDs::InfDuration type) const;

    void AddLevelFinishTime(int seconds);
    // A minute until there is a time to go by.
    int GetAvrLevelFinishTime() const;

    void AddShowOfferCount(IDs::Offer type) { ++showOfferCounts[type]; }
    // True only the first time that this player meets the name.
    bool CheckCanTrackScreenName(std::string_view screenName);

    // Reports that the player has joined. A read before the first attempt counts as that attempt.
    void AddLiveOpsAttemptNumber(LiveOpsType type);
    int GetLiveOpsAttemptNumber(LiveOpsType type);
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (userName, live, liveRegenTime, infLiveTime, infDurations, CurrentCoins, CurrentLevel, rated,
                       iapIdsBought, grantedTransactions, paymentsToReport, purchasesAsked, noAds, hasDoneTutorials,
                       hasDoneBoosterTutorials, sessionCount, reviveCount, boosters, powerUps, currentStars,
                       currentUserSegmentGroupIndex, lastIAPTimestamp, noIAPLevels, backlineViewUseAmount,
                       levelFinishTimes, campaignId, avatar, avatarFrame, levelRatingDeficit, skillRating,
                       trackedScreenNames, liveOpsAttemptNumbers, winStreak))

}  // namespace Game
