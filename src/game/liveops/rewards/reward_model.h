// Grants every live-ops reward, and runs the daily and online rewards, the chests and the piggy bank. A claim returns
// what it granted, and waits for the next save: a purchase's claim is saved at once by the road of payments
// (game/monetization/purchases.h).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/data/models/j_object_model.h"
#include "framework/data/models/second_ticker.h"
#include "game/config/records/reward_rows.h"
#include "game/config/remote/live_ops_operation_config.h"
#include "game/liveops/rewards/reward_data.h"

namespace Game {

struct DailyRewardWeek {
    std::vector<DailyRewardConfig> rewards;
    // One for each of `rewards`.
    std::vector<bool> claimed;
    // None once today's has been claimed.
    std::optional<DailyRewardConfig> today;
};

class RewardModel final : public Quendel::JObjectModel<RewardData> {
public:
    using Rewards = std::vector<RewardConfig>;

    // Random boosters come back as the boosters they turned out to be. Raises ClaimRewardsEvent.
    Rewards ClaimRewards(std::string_view placement, Rewards rewards);
    // For a payment, through Purchases only. An item that the shop does not list grants nothing.
    Rewards ClaimIAPRewards(int shopItemId, std::string_view placement);
    Rewards ClaimSpecialOfferRewards(IDs::Offer offerId, int shopItemId);

    // Daily rewards: one for each day played, however far apart.
    bool HasDailyReward() const;
    // None while the feature is not active.
    std::optional<DailyRewardWeek> GetDailyRewards() const;
    // None when today's has been claimed.
    std::optional<Rewards> ClaimDailyReward(const DailyRewardConfig& row);

    // Online rewards: slot 0 is free, and the others each take an ad.
    int TodaysOnlineRewardGroup() const;
    Rewards GetOnlineReward(int group) const;
    // The caller checks the countdowns and the order of the slots.
    Rewards ClaimOnlineReward(int index);
    // Grants `shown`, what slot `index` offered when its ad began. Only with `takesSlot` is the slot marked as
    // claimed: an ad that outlasted its cycle leaves the new cycle's slots alone.
    Rewards ClaimOnlineReward(int index, const RewardConfig& shown, bool takesSlot);

    // Chests. A claim does not check that the chest is due, so ask first.
    ChestStretch GetCurrentLevelChests() const;
    bool CheckLevelChestAvailable() const;
    std::optional<Rewards> ClaimLevelChest();
    int GetCurrentStarChestGoal() const;
    bool CheckStarChestAvailable() const;
    std::optional<Rewards> ClaimStarChest();

    void AddPiggyBankValue(int coins);
    // For when the bank has been paid for, through Purchases only; none when it is empty.
    std::optional<Rewards> ClaimPiggyBank();

    void OnUpdate(float deltaTime) override;

private:
    Rewards GrantPurchase(int shopItemId, std::string_view placement);
    bool CanClaimLevelChest() const;

    Quendel::SecondTicker _ticker;
};

}  // namespace Game
