// Holds the files in assets/config to what the models and the screens rely on.
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/json_binding.h"
#include "engine/storage/files.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/config/constants.h"
#include "game/config/data_config_collection.h"
#include "game/config/remote_fields.h"
#include "support/log_capture.h"

namespace Game {
namespace {

using enum IDs::RwType;
using Engine::Json;
using namespace testing;

// The name is relative to the config folder and may include a subfolder, as
// economy/UserSegments.json does.
Json ReadConfig(const std::string& file) {
    return Json::Parse(Engine::Files::Read(Engine::Assets::Folder() / "config" / file).value()).value();
}

bool IsCoins(const RewardConfig& reward) {
    return reward.type == r_Currency && reward.id == IDs::c_Coin;
}

// Works on the paired rewards, so an entry without its value adds nothing. Rewards of other types,
// and currencies other than coins, count as 0.
float CoinsIn(const RewardsConfig& set) {
    float coins = 0;
    for (const RewardConfig& reward : set.GetRewards()) {
        coins += IsCoins(reward) ? reward.value : 0;
    }
    return coins;
}

// Strict: the search looks for a neighbour pair where the left is greater than or equal to the
// right, so {10, 25, 25} fails. An empty list fails as well, and a single value passes.
bool Ascends(const std::vector<int32_t>& values) {
    return !values.empty() && std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

// A reward is sound when it gives a positive amount and has an icon to show.
void ExpectSound(const RewardConfig& reward) {
    EXPECT_GT(reward.value, 0);
    EXPECT_TRUE(AssetsCollection::Instance().GetRewardIcon(reward)) << Engine::ToJsonText(reward);
}

// The list sizes are compared first because GetRewards skips incomplete rewards: three types with
// two values would yield two rewards that both look fine. Ids are required here too, although
// parsing does without them.
void ExpectSound(const RewardsConfig& set) {
    EXPECT_THAT(set.rwIds, SizeIs(set.rwTypes.size()));
    EXPECT_THAT(set.rwValues, SizeIs(set.rwTypes.size()));
    for (const RewardConfig& reward : set.GetRewards()) {
        ExpectSound(reward);
    }
}

// Loads the tables through the same shared managers the game uses and fails any test during which
// something was logged.
class ShippedConfig : public Test {
protected:
    void TearDown() override { EXPECT_THAT(log.Lines(), IsEmpty()); }

    // Must stay the first member. Members are initialised in order of declaration, and the ones
    // below may load configs, whose log lines have to land in this capture.
    Testing::LogCapture log;
    ABTestManager& tests = ABTestManager::Instance();
    const DataConfigCollection& data = DataConfigCollection::Instance();
    // These three are copies, taken when the fixture is built.
    const LiveOpsOperationConfigCollection features = *tests.LiveOpsOperation().Value();
    const BalancingConfig balancing = *tests.BalancingConfig().Value();
    const MonetConfig prices = *tests.CoinInOutConfig().Value();
};

TEST_F(ShippedConfig, TestKeysAreDistinctFromEachOtherAndFromOtherPreferences) {
    const Json authored = ReadConfig("ABTests.json");
    std::set<std::string> keys;
    for (const auto& [name, test] : authored.Members()) {
        EXPECT_THAT(test["key"].AsString(), StartsWith("ab_")) << name;
        keys.insert(test["key"].AsString());
    }
    // The set swallows duplicates, so two tests sharing a key would leave fewer than 18. Adding a
    // test to the file means raising this number.
    EXPECT_THAT(keys, SizeIs(18));
}

TEST_F(ShippedConfig, TheRemoteFileGivesColouredBoxesRareRatingsAndNoForcedAds) {
    RemoteFields shipped;
    shipped.Preload();
    Engine::FromJson(ReadConfig("remote.json"), shipped);
    EXPECT_EQ(shipped.ShowPopUpRatingInterval(), 20);
    EXPECT_TRUE(shipped.UseNewColoredBox() && tests.ItemSprites().Value()->enableFixedItemSprites);
    EXPECT_FALSE(shipped.IsBannerEnabled() || shipped.IsInterstitialEnabled() || shipped.EnableUserSegmentation());
    EXPECT_THAT(shipped.JsonDynamicDifficultyFeature(), IsEmpty());

    RemoteFields sample;
    // The second file switches on what the first leaves off, which shows that the switches are
    // really read from the file and do not merely keep a default.
    Engine::FromJson(ReadConfig("remote_everything.json"), sample);
    EXPECT_TRUE(sample.IsBannerEnabled() && sample.IsInterstitialEnabled() && sample.EnableUserSegmentation());
}

TEST_F(ShippedConfig, UnlocksComeOneAtATimeAndMissTheRatingLevels) {
    // Gathers the levels at which something appears, whether unlock or rating popup, so that one
    // check can find any two that meet.
    std::vector<int32_t> levels;
    for (const auto booster : Engine::EnumValues<IDs::Booster>()) {
        levels.push_back(balancing.GetBoosterUnlockLevel(booster));
    }
    for (const auto powerUp : Engine::EnumValues<IDs::PowerUp>()) {
        levels.push_back(balancing.GetPowerUpUnlockLevel(powerUp));
    }
    // The two chests arrive together.
    EXPECT_EQ(features.starChests.unlockLevel, features.levelChests.unlockLevel);
    // The star chests are left out because they share a level with the level chests, and listing
    // both would look like a clash.
    for (const LiveOpsOperationConfig* feature : std::initializer_list<const LiveOpsOperationConfig*>{
             &features.levelChests, &features.dailyRewards, &features.onlineRewards, &features.collection,
             &features.race, &features.winStreak, &features.lavaQuest}) {
        EXPECT_TRUE(feature->enabled);
        EXPECT_LE(feature->teaseLevel, feature->unlockLevel);
        levels.push_back(feature->unlockLevel);
    }
    const int ratingInterval = ReadConfig("remote.json")["show_popup_rating_level_interval"].AsInt();
    // The popup repeats from its start level. With an interval of 20, a start at level 8 would add
    // 8 and 28.
    for (int level = balancing.startShowPopupRatingStartLevel; level <= 40; level += ratingInterval) {
        levels.push_back(level);
    }
    // Ascends compares neighbours, so equal levels have to be brought side by side first.
    std::ranges::sort(levels);
    EXPECT_TRUE(Ascends(levels)) << PrintToString(levels);
    EXPECT_THAT(levels, Each(AllOf(Ge(2), Le(40))));
    // The countdown to the next life shows no hours.
    EXPECT_THAT(balancing.liveCooldownTime, AllOf(Gt(0), Lt(3600)));
}

TEST_F(ShippedConfig, AboutSixWinsPayForAReviveOrABooster) {
    float coins = 0;
    float weights = 0;
    // Each row's coins are weighted by its chance, so coins / weights is the average content of
    // one chest.
    for (const RandomRewardConfig& row : tests.LevelChests().Value()->configs) {
        coins += CoinsIn(row) * float(row.weight);
        weights += float(row.weight);
    }
    // A chest's average is spread over the points between two chests, counting one point per win.
    // For instance, a base reward of 20 and an average chest of 100 every 10 points make 30 coins
    // per win, and a price of 180 is then six wins.
    const float perWin =
        float(prices.baseLevelRewardCoin) + coins / weights / float(features.levelChests.pointsInterval);
    const ConsumablePriceConfig& cost = prices.consumablePrices;
    for (const int price : {prices.revivePrice, prices.refillLivePrice, cost.tray, cost.magnet, cost.shuffle,
                            cost.shoppingCart, cost.hammer, cost.magicWand}) {
        // The margin allows prices between 4.4 and 7.6 wins. Changing the level reward or the
        // chests moves every price in this list at once.
        EXPECT_NEAR(float(price) / perWin, 6, 1.6) << price;
    }
}

TEST_F(ShippedConfig, TheCoinBarHasNoGapsAndSegmentsFitIt) {
    // Maps the start of each range to its end. The map sorts by start, so the ranges may be
    // authored in any order and under any multiplier.
    std::map<float, float> zones;
    for (const MultiplierRange& multiplier : prices.watchAdCoinMultiplierRanges) {
        EXPECT_GT(multiplier.multiplierAmount, 1);
        for (const Engine::Vec2 range : multiplier.ranges) {
            zones[range.x] = range.y;
        }
    }
    float reached = -310;
    for (const auto& [from, to] : zones) {
        // The exchange returns where the previous range ended and stores the end of this one. A
        // range from -310 to -100 must therefore be followed by one that starts at exactly -100.
        EXPECT_EQ(from, std::exchange(reached, to));
    }
    EXPECT_EQ(reached, 310);

    const Json authored = ReadConfig("economy/UserSegments.json");
    for (int id = 1; id <= 6; ++id) {
        const UserSegmentConfig segment = tests.UserSegment().Value()->GetUserSegmentConfig(id).value();
        // Comparing the authored row with the segment written back out exposes a missing or
        // misspelt field, since it would appear on one side only. The row is found at id - 1, so
        // the file has to keep its rows in id order, starting at 1.
        EXPECT_EQ(authored["configs"][size_t(id - 1)], Engine::ToJson(segment)) << "A field is missing or misspelt.";
        EXPECT_THAT((std::array{segment.booster_price_rate, segment.booster_purchase_amount, segment.booster_default}),
                    Each(Ge(1)));
        // One reward for each multiplier zone of the coin bar.
        EXPECT_THAT(segment.coin_bar_endgame_reward, SizeIs(prices.watchAdCoinMultiplierRanges.size()));
    }
}

TEST_F(ShippedConfig, DailyAndOnlineGroupsFitTheirPopups) {
    for (int group = 1; group <= Constants::DAILY_REWARDS_GROUPS_AMOUNT; ++group) {
        std::vector<int> days;
        for (const DailyRewardConfig& row : tests.DailyRewards().Value()->GetDailyRewards(group)) {
            ExpectSound(row);
            days.push_back(row.day);
        }
        // Requires seven rows in day order, without gaps or repeats.
        EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    }

    // A slot keeps its icon from day to day unless it is a booster, and prints a count.
    const auto first = tests.OnlineRewards().Value()->GetOnlineRewards(1);
    EXPECT_GE(first.size(), 2u);
    for (int group = 1; group <= Constants::ONLINE_REWARDS_GROUPS_AMOUNT; ++group) {
        const auto slots = tests.OnlineRewards().Value()->GetOnlineRewards(group);
        // Stops the test on a different length, because the loop below indexes both groups with
        // the same i.
        ASSERT_THAT(slots, SizeIs(first.size()));
        for (size_t i = 0; i < slots.size(); ++i) {
            ExpectSound(slots[i]);
            EXPECT_EQ(slots[i].type, first[i].type);
            EXPECT_TRUE(IsCoins(slots[i]) || slots[i].type == r_Booster);
        }
    }
}

TEST_F(ShippedConfig, ChestsCollectionAndRaceHaveTheirRows) {
    for (const ChestOperationConfig& chest : {features.levelChests, features.starChests}) {
        EXPECT_TRUE(Ascends(chest.pointMilestones));
        EXPECT_GT(chest.pointsInterval, 0);
    }
    for (const auto& table : {tests.LevelChests().Value(), tests.StarChests().Value(), tests.FreeRewards().Value()}) {
        // A row of weight 0 could never be drawn, and a table without rows has nothing to give.
        EXPECT_THAT(table->configs, AllOf(Not(IsEmpty()), Each(Field(&RandomRewardConfig::weight, Gt(0)))));
        std::ranges::for_each(table->configs, [](const auto& row) { ExpectSound(row); });
    }

    const auto milestones = tests.CollectionMilestones().Value()->configs;
    // Must stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_THAT(milestones, Not(IsEmpty()));
    EXPECT_TRUE(IsCoins(milestones.back()));
    for (int number = 1; const CollectionMilestoneConfig& row : milestones) {
        ExpectSound(row);
        // Milestones are numbered from 1 without gaps, in file order.
        EXPECT_EQ(row.milestone, number++);
        EXPECT_GT(row.requiredNumber, 0);
    }

    // A round takes its goal from the row at its own index.
    const auto race = tests.RaceRewards().Value()->configs;
    EXPECT_THAT(race, SizeIs(3));
    for (int round = 1; const RaceRewardConfig& row : race) {
        ExpectSound(row);
        // There is one row per round, 1 to 3, each for rank 1.
        EXPECT_EQ(std::pair(row.round, row.rank), std::pair(round++, 1));
        EXPECT_GE(row.goal, 2);
    }
    EXPECT_GT(tests.LavaQuestRewards().Value(), 0);
}

TEST_F(ShippedConfig, TheCatalogueIsUnambiguousAndDearerCoinPacksAreBetterValue) {
    std::map<float, float> coinsPerDollarByPrice;
    // Has to loop by reference, because the lookups below are compared with the address of the row
    // itself.
    for (const ShopItemConfig& item : data.shopItems) {
        ExpectSound(item);
        // Were two items to share an id or a pack id, the lookup would return the same row for
        // both, and one of the two comparisons would fail.
        EXPECT_EQ(data.GetShopItem(item.id), &item);
        EXPECT_EQ(data.GetShopItem(item.PackId()), &item);
        EXPECT_GT(item.price, 0);
        // Takes only packs whose single reward is a currency. Bundles have no comparable value per
        // price.
        if (item.rwTypes == std::vector{r_Currency}) coinsPerDollarByPrice[item.price] = CoinsIn(item) / item.price;
    }
    // Packs with equal prices would collapse into one entry, so this count also proves the six
    // prices distinct.
    EXPECT_THAT(coinsPerDollarByPrice, SizeIs(6));
    for (float cheaper = 0; const auto& [price, value] : coinsPerDollarByPrice) {
        // The map runs from the cheapest pack up. For instance, 1000 coins at 2 give 500 per unit
        // of price, so a pack at 5 must hold more than 2500.
        EXPECT_GT(value, std::exchange(cheaper, value)) << price;
    }

    const ShopItemConfig* piggy = data.GetShopItem(Constants::IAP_PIGGY_BANK);
    const ShopItemConfig* origin = data.GetShopItem(Constants::IAP_PIGGY_BANK_ORIGIN);
    ASSERT_TRUE(piggy && origin);
    EXPECT_LT(piggy->price, origin->price);
}

TEST_F(ShippedConfig, EveryOfferWithAControllerSellsWhatItsPopupShows) {
    using enum IDs::Offer;
    for (const auto id : {OFFER_BEGINNER, OFFER_BEGINNER_SALE_1, OFFER_NO_ADS, OFFER_ADS_SALE_1, OFFER_WEEKLY}) {
        SCOPED_TRACE(Engine::EnumName(id));
        const OfferConfig offer = tests.SpecialOffersConfig().Value()->GetOffer(id).value();
        EXPECT_GT(offer.sessionBuyLimit, 0);
        // The weekly offer is opened by weekday and the others run for a duration, so each kind
        // needs a different field filled in.
        if (id == OFFER_WEEKLY) {
            EXPECT_THAT(offer.DaysOfWeek(), Optional(Not(IsEmpty())));
        } else {
            EXPECT_GT(offer.duration, 0);
        }
        // Both lists are held to the same rules, since the A/B test decides which of them is sold.
        for (const auto& itemIds : {offer.shopItemIds, offer.shopItemIdsABTest}) {
            EXPECT_THAT(itemIds, SizeIs(id == OFFER_WEEKLY ? 3 : 1));
            for (const int itemId : itemIds) {
                const ShopItemConfig* item = data.GetShopItem(itemId);
                ASSERT_NE(item, nullptr);
                EXPECT_GE(item->limit, 1);
                // Compares ids by order: the two beginner offers must stay at the front of the
                // enum, or this expects starter packs in the wrong places.
                EXPECT_EQ(item->PackId().find("starter") != std::string::npos, id <= OFFER_BEGINNER_SALE_1);
                // The count is compared with a truth value, so the two ad offers need the no-ads
                // reward exactly once and the rest must not have it.
                EXPECT_EQ(std::ranges::count(item->rwTypes, r_NoAds), id == OFFER_NO_ADS || id == OFFER_ADS_SALE_1);
            }
        }
    }
}

TEST_F(ShippedConfig, RemindersAndPicturesAreAllThere) {
    std::map<std::string, int> rowsByType;
    std::set<int> ids;
    for (const NotificationConfig& row : data.notifications) {
        ++rowsByType[row.type];
        // The insertion reports false for an id that is already there.
        EXPECT_TRUE(ids.insert(row.id).second);
        EXPECT_THAT(row.time, AllOf(Ge(0), Le(23)));
    }
    // The map is sorted by type name, which fixes the order here. A misspelt type would appear as
    // a fourth entry.
    EXPECT_THAT(rowsByType, ElementsAre(Pair("daily", 7), Pair("event", 6), Pair("no_active", 4)));

    // A key without a sprite is logged while the collection loads.
    const AssetsCollection& assets = AssetsCollection::Instance();
    EXPECT_THAT((std::array{assets.collectionItemIcons, assets.avatars, assets.frameTemplates}), Each(Not(IsEmpty())));
}

}  // namespace
}  // namespace Game
