// How a reward, won or bought, reaches the player's record.
#include "game/liveops/rewards/reward_model.h"

#include <algorithm>
#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/user_segment.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/store/store_model.h"

namespace Game {
namespace {

using IDs::RwType;

// Every booster, in the order of their ids.
constexpr const auto& kBoosters = Engine::kEnumEntries<IDs::Booster>;
// The shop items that remove ads, which do not make a player a purchaser.
constexpr std::array kUncountedShopItems{7, 8};

// Gives the player one booster drawn at random and notes it in the list. A booster drawn before
// only raises its entry, so two of a kind are listed once with a value of 2.
void GrantRandomBooster(PlayerData& player, std::string_view placement, RewardModel::Rewards& rolled) {
    const IDs::Booster booster = kBoosters[Engine::Random::Index(kBoosters.size())].value;
    if (const auto earlier = std::ranges::find(rolled, int(booster), &RewardConfig::id); earlier != rolled.end()) {
        ++earlier->value;
    } else {
        rolled.emplace_back(RwType::r_Booster, int(booster), 1);
    }
    player.AddBooster(booster, 1, placement);
}

// What random boosters turn out to be is added to `rolled`.
void Grant(const RewardConfig& reward, std::string_view placement, RewardModel::Rewards& rolled) {
    PlayerData& player = DataManager::Local().PlayerData();
    // The whole number that counted rewards use. Lasting ones round the configured value
    // themselves, and the removal of ads has no amount.
    const int amount = Engine::SaturateCast(reward.value);
    switch (reward.type) {
        case RwType::r_Currency: player.AddCurrency(IDs::Currency(reward.id), amount, "_home", placement); break;
        case RwType::r_Booster: player.AddBooster(IDs::Booster(reward.id), amount, placement); break;
        case RwType::r_PowerUp: player.AddPowerUp(IDs::PowerUp(reward.id), amount, placement); break;
        case RwType::r_InfDuration:
            player.AddInfDuration(IDs::InfDuration(reward.id), Engine::RoundToInt(reward.value), placement);
            break;
        case RwType::r_NoAds: player.noAds = true; break;
        case RwType::r_RandomBooster:
            // Each unit is a draw of its own, so a value of 3 may give three different boosters.
            for (int i = 0; i < amount; ++i) {
                GrantRandomBooster(player, placement, rolled);
            }
            break;
    }
}

// Tells whether the purchases so far move the player to the purchasers' group. The ids 7 and 8 do
// not count: a list of 7, 3 and 3 holds two purchases, enough for kGgHybrid if its switch is on.
bool BecomesPurchaser(const PlayerData& player) {
    const auto purchases = std::ranges::count_if(
        player.iapIdsBought, [](int id) { return std::ranges::count(kUncountedShopItems, id) == 0; });
    const auto rules = ABTestManager::Instance().UserSegment().Value();
    switch (player.currentUserSegmentGroupIndex) {
        case UserSegment::kGgHybrid: return rules->enableUserSegmentSwitchLogicNumber1 && purchases >= 2;
        // Exactly one, so in this group only the first counted purchase can cause the move; later
        // ones do not.
        case UserSegment::kBlendedAds: return rules->enableUserSegmentSwitchLogicNumber4 && purchases == 1;
        // Already there, so there is nothing to switch.
        case UserSegment::kPurchaser: return false;
        default: return purchases >= 1;
    }
}

}  // namespace

// Grants first and announces afterwards, so listeners to the event see a player who already has
// the rewards. The list is taken by value because it is rewritten into what was really granted.
RewardModel::Rewards RewardModel::ClaimRewards(std::string_view placement, Rewards rewards) {
    Rewards rolled;
    for (const RewardConfig& reward : rewards) {
        Grant(reward, placement, rolled);
    }
    if (!rolled.empty()) {
        // The random entries give way to what they became, at the end of the list. Coins and a
        // random booster of value 2 that draws the same booster twice come back as the coins and
        // that booster with a value of 2.
        std::erase_if(rewards, [](const RewardConfig& reward) { return reward.type == RwType::r_RandomBooster; });
        rewards.insert(rewards.end(), rolled.begin(), rolled.end());
    }
    DispatchEvent(ClaimRewardsEvent{rewards});
    // Like any other gain, with the next batched save: a gift or an ad's reward must not wait for a pause that a
    // crash may never send.
    DataManager::Local().Save();
    return rewards;
}

RewardModel::Rewards RewardModel::ClaimIAPRewards(int shopItemId, std::string_view placement) {
    return GrantPurchase(shopItemId, placement);
}

RewardModel::Rewards RewardModel::ClaimSpecialOfferRewards(IDs::Offer offerId, int shopItemId) {
    Rewards granted = GrantPurchase(shopItemId, "iap");
    // By now GrantPurchase has recorded the item, granted its rewards and withdrawn the offers it
    // settles.
    DataManager::Local().StoreModel().OnOfferPurchased(offerId, shopItemId);
    return granted;
}

void RewardModel::OnUpdate(float deltaTime) {
    // Each time the ticker fires, the countdowns lose one second.
    if (_ticker.Advance(deltaTime)) data->UpdateOnlineRw(1);
}

// The shared path of shop and offer purchases: record the item, settle the player's group, grant
// the rewards, then withdraw offers.
RewardModel::Rewards RewardModel::GrantPurchase(int shopItemId, std::string_view placement) {
    ToastManager::Show("Purchase Successful!");
    const ShopItemConfig* item = DataConfigCollection::Instance().GetShopItem(shopItemId);
    // An unknown item leaves the purchase list, the player's group and the offers untouched.
    if (!item) {
        Engine::Log::Error("The shop has no item {}.", shopItemId);
        return {};
    }

    LocalDataManager& local = DataManager::Local();
    // Must come before BecomesPurchaser, which counts this list. Otherwise a first purchase would
    // be missed until the next one.
    local.PlayerData().iapIdsBought.push_back(item->id);
    if (local.IsUserSegmented()) {
        if (BecomesPurchaser(local.PlayerData())) local.SwitchUserSegmentGroupIndex(UserSegment::kPurchaser);
        // Runs for every purchase of a segmented player, whether or not the group has just
        // changed.
        local.SetUpOnPurchaseSucceed();
    }
    Rewards granted = ClaimRewards(placement, item->GetRewards());
    local.StoreModel().WithdrawBoughtOffers();
    return granted;
}

}  // namespace Game
