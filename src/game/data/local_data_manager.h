// The one object through which the game reads and changes the player's data; reach it as DataManager::Local(). It adds
// the rules around each change, and asks for a save after those that are marked "saves". The others wait for the next
// save. Amounts of 0 or less are ignored, and a deduction is never refused: it stops at 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/data/models/j_object_db_manager_v2.h"
#include "game/config/records/user_segment_config.h"
#include "game/data/save_data_collection.h"
#include "sdk/core/remove_ads_status.h"

namespace Engine {
class Sprite;
}

namespace Game {

class CompetitionData;
class QuestData;

class LocalDataManager final : public Quendel::JObjectDBManagerV2<SaveDataCollection>, public Nobrin::IRemoveAdsStatus {
public:
    // The currency, the amount and whether it was added, for coins and boosters. A level's event hub passes it on.
    Engine::Event<IDs::Currency, int, bool> CurrencyUpdated;

    // Absent until the start scene has made one.
    static Engine::Ref<LocalDataManager> Instance();

    void Init() override;

    // Records and models. A model can use those before it, in SaveDataCollection's order, from its own Init on.
    Game::PlayerData& PlayerData() const { return m_dataCollection.player.Data(); }
    Quendel::SessionModel& SessionModel() { return m_dataCollection.session; }
    Game::PlayerModel& PlayerModel() { return m_dataCollection.player; }
    Game::SettingsModel& SettingsModel() { return m_dataCollection.settings; }
    Game::RewardModel& RewardModel() const { return *m_dataCollection.reward; }
    Game::QuestsModel& QuestsModel() const { return *m_dataCollection.quest; }
    Game::CompetitionModel& CompetitionModel() const { return *m_dataCollection.competition; }
    Game::StoreModel& StoreModel() const { return *m_dataCollection.store; }
    Game::CompetitionData& CompetitionData() const;
    Game::QuestData& QuestData() const;
    // This week's collection item.
    Engine::Sprite CurrentGoldenItemSprite() const;

    // The level.
    int RealCurrentLevel() const { return PlayerData().CurrentLevel; }
    // Which level's data to load: past the last one they are used again, shifted by one each time round.
    int DataCurrentLevel() const;
    // Saves.
    void SetCurrentLevel(int currentLevel);

    // Coins. Changes save.
    int CurrentCoins() const { return PlayerData().CurrentCoins; }
    void AddCurrentCoins(int addedCoins, std::string_view groupPlacement, std::string_view placement);
    void DeductCurrentCoins(int deductedCoins, std::string_view groupPlacement, std::string_view placement);
    // When there are too few, this also says so and opens the level's shop.
    bool IsEnoughCoins(int requiredCoins) const;

    // Lives. Changes save.
    int CurrentLives() const { return PlayerData().live; }
    int64_t CurrentInfLiveTime() const { return PlayerData().GetInfDuration(IDs::InfDuration::inf_Live); }
    int64_t CurrentRegenLiveTime() const { return PlayerData().liveRegenTime; }
    bool HasInfLives() const { return CurrentInfLiveTime() > 0; }
    bool HasEnoughLives() const { return CurrentLives() > 0 || HasInfLives(); }
    bool HasFullLives() const { return CurrentLives() >= Constants::MAX_LIVE; }
    void AddLives(int amount, std::string_view groupPlacement, std::string_view placement);
    // Free while lives are unlimited.
    void DeductLife(int amount, std::string_view groupPlacement, std::string_view placement);
    // Coins or lives set outright, as the developers' aids do; announced and saved as a grant of them is.
    void SetCurrency(IDs::Currency currency, int amount, std::string_view placement);

    // Boosters and power-ups. SetBooster and DeductBoosters save.
    int GetBoosters(IDs::Booster boosterType) const { return PlayerData().GetBooster(boosterType); }
    bool IsEnoughBoosters(IDs::Booster boosterType, int required) const { return GetBoosters(boosterType) >= required; }
    void AddBooster(IDs::Booster boosterType, int addedBoosters, std::string_view placement);
    void SetBooster(IDs::Booster boosterType, int amount, std::string_view placement);
    void DeductBoosters(IDs::Booster boosterType, int deductedBoosters, std::string_view placement);
    int GetPowerUps(IDs::PowerUp powerUpType) const { return PlayerData().GetPowerUp(powerUpType); }
    bool IsEnoughPowerUps(IDs::PowerUp powerUpType, int required) const { return GetPowerUps(powerUpType) >= required; }
    void AddPowerUp(IDs::PowerUp powerUpType, int addedPowerUps, std::string_view placement);
    void SetPowerUp(IDs::PowerUp powerUpType, int amount, std::string_view placement);
    void DeductPowerUps(IDs::PowerUp powerUpType, int deductedPowerUps, std::string_view placement);

    // Saves.
    void AddStars(int amount);

    // The difficulty rating. A result counts for the current level, so record a win before moving on.
    void RecordLevelPlayResult(bool isWin, float duration);
    double NextLevelRating() const { return PlayerData().skillRating.rating + PlayerData().levelRatingDeficit; }
    void UpdatePlayerRating(const DynamicDifficultyRatingConfig& newRating) { PlayerData().skillRating = newRating; }
    // Calm wins raise the next level's rating step by step; a stressful one, or the one after the top, resets it.
    void UpdateLevelRatingDeficit(const LevelPlayResultRating& lastAttemptOfLevel);

    // Live-ops progress.
    void AddWinStreakPoint();
    void ResetWinStreakPoint() { PlayerData().winStreak = 0; }
    void AddRacePoints(int amount);
    void AddWinStreakRacePoints(bool isWin);
    // Saves, while the piggy bank is available.
    void AddPiggyValue(int value);
    void AddCollectionPoints(int amount);

    // Which features are on at the player's level.
    bool IsDailyRewardsEventActive() const;
    bool IsOnlineRewardsEventActive() const;
    bool IsLevelChestsEventActive() const;
    bool IsStarChestsEventActive() const;
    bool IsCollectionEventActive() const;
    bool IsRaceActive() const;
    bool IsWinStreakActive() const;
    bool IsWinStreakRaceActive() const;
    // A round is running, or is over and not yet settled.
    bool IsRaceInProgress() const;
    bool IsPiggyAvailable() const;

    // Flags, which save, and counters, which do not.
    bool HasRated() const { return PlayerData().rated; }
    void ApplyRateUsGood();
    bool HasBoughtRemoveAds() const { return PlayerData().noAds; }
    bool IsRemoveAds() const override { return HasBoughtRemoveAds(); }
    void SetUpHasBoughtRemoveAds();
    std::vector<LiveOpsType>& HasDoneTutorials() const { return PlayerData().hasDoneTutorials; }
    void SetUpHasCompletedTutorial(LiveOpsType type);
    std::vector<IDs::Booster>& HasDoneBoosterTutorials() const { return PlayerData().hasDoneBoosterTutorials; }
    void SetUpHasCompletedBoosterTutorial(IDs::Booster type);
    int SessionCount() const { return PlayerData().sessionCount; }
    void AddSessionCount();
    int ReviveCount() const { return PlayerData().reviveCount; }
    void AddReviveCount();

    // The user segment, which steers prices, ads and offers; see user_segment.h.
    bool IsUserSegmented() const;
    int CurrentUserSegmentConfigID() const { return PlayerData().currentUserSegmentGroupIndex; }
    std::optional<UserSegmentConfig> CurrentUserSegmentConfig() const;
    void SwitchUserSegmentGroupIndex(int index);
    void SetUpOnPurchaseSucceed();
    // Sets the segment from the campaign that brought the install. False when there is no attribution yet.
    bool GetCampaignInfo();

private:
    void OnCreate() override;

    void StartUserSegment();
    Engine::Task<> IE_LoadCampaignInfo();
};

}  // namespace Game
