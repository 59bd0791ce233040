// Which live-ops features are on, and the progress that a level brings them.
#include <algorithm>

#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/local_data_manager.h"

namespace Game {
namespace {

std::shared_ptr<const LiveOpsOperationConfigCollection> Operations() {
    return ABTestManager::Instance().LiveOpsOperation().Value();
}

}  // namespace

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
    return Operations()->lavaQuest.IsOperationActive(RealCurrentLevel());
}

bool LocalDataManager::IsPiggyAvailable() const {
    if (RealCurrentLevel() < Constants::LEVEL_UNLOCK_PIGGY) return false;
    if (ABTestManager::Instance().EnableIapPacksABTestVersion().Value()) return false;
    const ShopItemConfig* piggy = DataConfigCollection::Instance().GetShopItem(Constants::IAP_PIGGY_BANK);
    return piggy != nullptr && std::ranges::count(PlayerData().iapIdsBought, piggy->id) == 0;
}

void LocalDataManager::AddWinStreakPoint() {
    if (IsWinStreakActive()) PlayerData().winStreak = Engine::SaturatingAdd(PlayerData().winStreak, 1);
}

}  // namespace Game
