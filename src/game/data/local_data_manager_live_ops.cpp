// Which live-ops features are on, and the progress that a level brings them.
#include <algorithm>

#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/config/data_config_collection.h"
#include "game/data/local_data_manager.h"
#include "game/liveops/collection/quests_model.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/rewards/reward_model.h"

namespace Game {
namespace {

// Asked for anew by each check, so a changed configuration counts from the next call on. The
// returned pointer shares ownership, which keeps the collection alive until the caller's
// expression is done, even if the manager replaces it meanwhile.
std::shared_ptr<const LiveOpsOperationConfigCollection> Operations() {
    return ABTestManager::Instance().LiveOpsOperation().Value();
}

}  // namespace

CompetitionData& LocalDataManager::CompetitionData() const {
    return CompetitionModel().Data();
}

QuestData& LocalDataManager::QuestData() const {
    return QuestsModel().Data();
}

Engine::Sprite LocalDataManager::CurrentGoldenItemSprite() const {
    return AssetsCollection::Instance().GetCollectionItemIcon(QuestData().collection.itemIdx);
}

// This and the checks below go by the real level, not DataCurrentLevel, so a feature does not
// switch off just because the level data starts over.
bool LocalDataManager::IsDailyRewardsEventActive() const {
    return Operations()->dailyRewards.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsOnlineRewardsEventActive() const {
    return Operations()->onlineRewards.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsLevelChestsEventActive() const {
    return Operations()->levelChests.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsStarChestsEventActive() const {
    return Operations()->starChests.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsCollectionEventActive() const {
    return Operations()->collection.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsRaceActive() const {
    return Operations()->race.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsWinStreakActive() const {
    return Operations()->winStreak.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsWinStreakRaceActive() const {
    // The win streak race is configured under `lavaQuest`; `winStreak` belongs to
    // IsWinStreakActive.
    return Operations()->lavaQuest.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsRaceInProgress() const {
    const auto state = CompetitionData().race.round.State();
    // The state alone is not enough: a round left running does not count while the race is off at
    // the player's level.
    return IsRaceActive() && (state == RaceRoundData::State_::Racing || state == RaceRoundData::State_::Finished);
}

bool LocalDataManager::IsPiggyAvailable() const {
    if (RealCurrentLevel() < Constants::LEVEL_UNLOCK_PIGGY) return false;
    if (ABTestManager::Instance().EnableIapPacksABTestVersion().Value()) return false;
    const ShopItemConfig* piggy = DataConfigCollection::Instance().GetShopItem(Constants::IAP_PIGGY_BANK);
    // The null check has to come first, since without a shop item there is no id to look up. One
    // earlier purchase of that id is enough to make the piggy bank unavailable.
    return piggy != nullptr && std::ranges::count(PlayerData().iapIdsBought, piggy->id) == 0;
}

void LocalDataManager::AddWinStreakPoint() {
    // While the feature is off the streak keeps its old value; only ResetWinStreakPoint clears it
    // here.
    if (IsWinStreakActive()) PlayerData().winStreak = Engine::SaturatingAdd(PlayerData().winStreak, 1);
}

// Passes the amount on without checking IsRaceActive or asking for a save, unlike AddPiggyValue.
void LocalDataManager::AddRacePoints(int amount) {
    CompetitionModel().AddRaceScore(amount);
}

void LocalDataManager::AddWinStreakRacePoints(bool isWin) {
    CompetitionModel().AddWinStreakRaceScore(isWin);
}

void LocalDataManager::AddPiggyValue(int value) {
    // Checked before the change, so no value gathers in a piggy bank that is still locked or
    // already bought.
    if (value <= 0 || !IsPiggyAvailable()) return;
    RewardModel().AddPiggyBankValue(value);
    Save();
}

void LocalDataManager::AddCollectionPoints(int amount) {
    QuestsModel().AddCollectionItem(amount);
}

}  // namespace Game
