// The rewards that fill up as levels are won: the two chests and the piggy bank.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

using Engine::SaturatingAdd;
using Engine::SaturatingSub;

// Analytics name a level chest after this many levels, whatever the milestones.
constexpr int kTrackedLevelsPerChest = 5;

// Takes the largest entry rather than the last, so the order of the claims does not matter. The
// empty list is handled first because std::ranges::max needs at least one element; 0 then stands
// for no claim yet.
int HighestClaim(const std::vector<int>& claims) {
    return claims.empty() ? 0 : std::ranges::max(claims);
}

// The current level is the one still to be won, so a player on level 8 has completed 7.
int CompletedLevel() {
    return SaturatingSub(DataManager::Local().RealCurrentLevel(), 1);
}

}  // namespace

// Level claims hold the level completed at the time, not the milestone reached. A chest claimed
// late, after level 12, makes the search for the next goal start from 12.
ChestStretch RewardModel::GetCurrentLevelChests() const {
    const auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    return operations->levelChests.GetNextLevelChestMilestone(HighestClaim(data->levelChestsClaimed));
}

bool RewardModel::CheckLevelChestAvailable() const {
    return CanClaimLevelChest() && CompletedLevel() >= GetCurrentLevelChests().goal;
}

// Tests the event and the repeat claim only. Whether the goal has been reached is answered by
// CheckLevelChestAvailable.
std::optional<RewardModel::Rewards> RewardModel::ClaimLevelChest() {
    if (!CanClaimLevelChest()) return std::nullopt;
    const int completed = CompletedLevel();
    data->levelChestsClaimed.push_back(completed);
    // After level 10 this gives "11-15". The plain + 1 cannot overflow, because CompletedLevel has
    // already taken 1 off.
    const std::string levels =
        Engine::Format("{0}-{1}", completed + 1, SaturatingAdd(completed, kTrackedLevelsPerChest));
    Tracker::LogEventScreenTracking({.screen_name = "Level Chest " + levels});

    const auto content = ABTestManager::Instance().LevelChests().Value()->GetRandomReward();
    if (!content) return std::nullopt;
    Rewards granted = ClaimRewards("level_chest", content->GetRewards());
    Tracker::LogEventLiveOpsRewards(granted, "LevelChest", "_milestone", levels, 0, 0, 0);
    DispatchEvent(LevelChestChangedEvent{});
    return granted;
}

// One claim per completed level: once the level is in the list, this stays false until the player
// completes another.
bool RewardModel::CanClaimLevelChest() const {
    return DataManager::Local().IsLevelChestsEventActive() &&
           std::ranges::count(data->levelChestsClaimed, CompletedLevel()) == 0;
}

// Star claims hold the goals themselves, so the highest one is the last milestone paid for.
int RewardModel::GetCurrentStarChestGoal() const {
    const auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    return operations->starChests.GetNextStarChestMilestone(HighestClaim(data->starChestsClaimed));
}

bool RewardModel::CheckStarChestAvailable() const {
    const LocalDataManager& local = DataManager::Local();
    return local.IsStarChestsEventActive() && local.PlayerData().currentStars >= GetCurrentStarChestGoal();
}

std::optional<RewardModel::Rewards> RewardModel::ClaimStarChest() {
    if (!DataManager::Local().IsStarChestsEventActive()) return std::nullopt;
    // Read before the claim is stored below: the push raises the highest claim, and a later call
    // would search from there and charge the wrong goal.
    const int goal = GetCurrentStarChestGoal();
    const auto content = ABTestManager::Instance().StarChests().Value()->GetRandomReward();
    // With nothing to grant, it leaves before any stars are spent or the goal is recorded.
    if (!content) return std::nullopt;

    Rewards granted = ClaimRewards("star_chest", content->GetRewards());
    int& stars = DataManager::Local().PlayerData().currentStars;
    // Stars are a balance, and those above the goal carry over: 25 stars against a goal of 20
    // leave 5 towards the next chest.
    stars = SaturatingSub(stars, goal);
    data->starChestsClaimed.push_back(goal);
    // Counted after the push, so the first chest is reported as "Star Chest 1".
    Tracker::LogEventScreenTracking({.screen_name = Engine::Format("Star Chest {0}", data->starChestsClaimed.size())});
    DispatchEvent(StarChestChangedEvent{});
    return granted;
}

void RewardModel::AddPiggyBankValue(int coins) {
    // The sum saturates before it is capped, so a huge amount ends at the maximum instead of
    // wrapping to a negative value.
    data->piggy.value = std::min(SaturatingAdd(data->piggy.value, coins), Constants::PIGGY_BANK_MAX);
    int& notYetShown = DataManager::Transitioned().PiggyCoinsEarnedInLastLevel;
    notYetShown = SaturatingAdd(notYetShown, coins);
}

std::optional<RewardModel::Rewards> RewardModel::ClaimPiggyBank() {
    if (data->piggy.value < 1) return std::nullopt;
    // Takes the amount and empties the bank in one step, before the grant and the event, so
    // listeners already find it at 0.
    const RewardConfig coins(IDs::RwType::r_Currency, IDs::c_Coin, std::exchange(data->piggy.value, 0));
    // The purchase is recorded only if the shop item is configured; the coins are granted either
    // way.
    if (const ShopItemConfig* item = DataConfigCollection::Instance().GetShopItem(Constants::IAP_PIGGY_BANK)) {
        DataManager::Local().PlayerData().iapIdsBought.push_back(item->id);
    }
    Rewards granted = ClaimRewards("piggy_bank", {coins});
    DispatchEvent(PiggyBankChangedEvent{});
    return granted;
}

}  // namespace Game
