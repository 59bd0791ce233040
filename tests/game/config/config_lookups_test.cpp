/*
 * Feeds small hand-written configs to the lookup methods and checks the answers at their edges:
 * short lists, zero weights, levels past the last milestone, misspelt names and ids out of range.
 * Most configs are built in place or parsed from a line of JSON, so a test shows its whole input.
 * The A/B test manager and the assets collection are shared instances, and the former is changed
 * by one of the tests.
 */
#include <gmock/gmock.h>

#include "engine/core/json_binding.h"
#include "engine/storage/preferences.h"
#include "framework/common/prefs/q_player_pref_container.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/config/data_config_collection.h"
#include "game/config/data_config_extension.h"
#include "game/config/records/level_play_result.h"
#include "support/log_capture.h"

namespace Game {
namespace {

using enum IDs::RwType;
using Engine::DayOfWeek;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

template <class T>
T Parse(std::string_view json) {
    return Engine::ParseJson<T>(json).value();
}

TEST(RewardsConfig, PairsItsListsAndSkipsIncompleteRewards) {
    Testing::LogCapture log;
    // Without any rwIds the id falls back to 0 and nothing is logged. The unknown type 99 is
    // passed through rather than dropped.
    EXPECT_THAT(Parse<RewardsConfig>(R"({"rwTypes": [5, 99], "rwValues": [1, 2]})").GetRewards(),
                ElementsAre(RewardConfig(r_NoAds, 0, 1), RewardConfig(IDs::RwType(99), 0, 2)));
    EXPECT_THAT(log.Lines(), IsEmpty());

    // Here one list is present but too short for the second reward, so the first is kept, the
    // second is skipped, and one line is logged for each config.
    for (const char* json : {R"({"rwTypes": [1, 2], "rwIds": [1], "rwValues": [50, 3]})",
                             R"({"rwTypes": [1, 2], "rwIds": [1, 2], "rwValues": [50]})"}) {
        EXPECT_THAT(Parse<RewardsConfig>(json).GetRewards(), ElementsAre(RewardConfig(r_Currency, 1, 50)));
    }
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(RandomRewards, FollowTheWeightsAndMayBeMissing) {
    EXPECT_FALSE(RandomRewardRemoteConfig().GetRandomReward());

    const auto table = Parse<RandomRewardRemoteConfig>(R"({"configs": [{"weight": 0}, {"weight": 1}, {"weight": 9}]})");
    // Counts draws by weight, which is the one thing that tells these rows apart.
    std::map<int, int> draws;
    for (int i = 0; i < 1000; ++i) {
        ++draws[table.GetRandomReward().value().weight];
    }
    EXPECT_EQ(draws[0], 0);
    // Weight 1 out of 10 should come up about 100 times in 1000. The margin of 40 is over four
    // standard deviations, so chance alone rarely fails this.
    EXPECT_NEAR(draws[1], 100, 40);
}

TEST(LiveOpsOperation, TheTwoChestsDifferPastTheMilestones) {
    const ChestOperationConfig chest{.pointMilestones = {10, 25, 50}, .pointsInterval = 30};
    // Up to 50 both chests aim at the next listed milestone. Past it the level chest gives a
    // stretch in absolute points, 50 to 80, while the star chest gives just the interval, 30. A
    // last value between milestones, such as 12, still yields the stretch from 10.
    const std::tuple<int, ChestStretch, int> cases[] = {
        {0, {0, 10}, 10}, {10, {10, 25}, 25}, {12, {10, 25}, 25}, {50, {50, 80}, 30}, {80, {80, 110}, 30}};
    for (const auto& [last, levelStretch, starGoal] : cases) {
        EXPECT_EQ(chest.GetNextLevelChestMilestone(last), levelStretch) << last;
        EXPECT_EQ(chest.GetNextStarChestMilestone(last), starGoal) << last;
    }
}

TEST(LiveOpsOperation, CollectionSpawnsCycleOverTheLevels) {
    const CollectionOperationConfig collection{.spawnAmountIntervals = {2, 3, 4}};
    // The level modulo the list's length is the index: 2 % 3 picks the 4 and 3 % 3 goes back to
    // the 2. An empty list gives 3.
    EXPECT_EQ(collection.GetSpawnAmount(2), 4);
    EXPECT_EQ(collection.GetSpawnAmount(3), 2);
    EXPECT_EQ(CollectionOperationConfig().GetSpawnAmount(2), 3);
}

TEST(OfferConfig, AMisspeltDayMatchesNoDay) {
    EXPECT_EQ(OfferConfig().DaysOfWeek(), std::nullopt);
    EXPECT_THAT((OfferConfig{.daysOfWeek = {"friday", "SUNDAY"}}.DaysOfWeek()),
                Optional(ElementsAre(DayOfWeek::Friday, DayOfWeek::Sunday)));
    // One bad name empties the whole list, Friday included. That differs from the nullopt of an
    // offer that names no days. Letter case does not matter.
    EXPECT_THAT((OfferConfig{.daysOfWeek = {"Friday", "Sonday"}}.DaysOfWeek()), Optional(IsEmpty()));
}

TEST(OfferConfig, SellsTheOtherPacksAsSoonAsTheTestIsOn) {
    const OfferConfig offer{.shopItemIds = {1}, .shopItemIdsABTest = {2}};
    EXPECT_THAT(offer.ShopItemIds(), ElementsAre(1));
    auto& test = ABTestManager::Instance().EnableIapPacksABTestVersion();
    test.ImportDefaultValue(true);
    test.ResetDefaults();
    // The same const offer now answers differently, so the flag is read at the call and not when
    // the offer is made.
    EXPECT_THAT(offer.ShopItemIds(), ElementsAre(2));
}

TEST(BalancingConfig, NeverHasALifeIntervalToDivideByZero) {
    EXPECT_EQ(Parse<BalancingConfig>(R"({"liveCooldownTime": 1800})").liveCooldownTime, 1800);
    // A missing, zero or negative interval becomes 600, the same value a default-constructed
    // config has.
    for (const char* json : {"{}", R"({"liveCooldownTime": 0})", R"({"liveCooldownTime": -5})"}) {
        EXPECT_EQ(Parse<BalancingConfig>(json).liveCooldownTime, 600) << json;
    }
    EXPECT_EQ(BalancingConfig().liveCooldownTime, 600);
}

TEST(LevelPlayResultRating, RevivesDecideTheScoreAndStressIsCapped) {
    // The rows hold the outcome, boosters and revives, then score and stress. Without a revive a
    // win scores 1 and a loss 0. One revive scores 0.5 either way, and two score 0. Stress is 0.1
    // per booster and 0.2 per revive, capped at 0.4: three boosters and one revive would make 0.5.
    const std::tuple<LevelPlayResultRating, float, float> cases[] = {{{true, 0, 0}, 1, 0},
                                                                     {{false, 1, 0}, 0, 0.1f},
                                                                     {{false, 0, 1}, 0.5f, 0.2f},
                                                                     {{true, 3, 1}, 0.5f, 0.4f},
                                                                     {{true, 0, 2}, 0, 0.4f}};
    for (const auto& [attempt, score, stress] : cases) {
        EXPECT_EQ(attempt.Score(), score);
        EXPECT_EQ(attempt.StressLevel(), stress);
    }
}

TEST(DataConfigCollection, UsesEveryDailyReminderBeforeAnyRepeats) {
    // Writes out what is pending, so that the check for unsaved progress at the end speaks of this
    // test's own change.
    Engine::Prefs::Save();
    DataConfigCollection config;
    config.Init();
    config.notifications = {{.id = 9, .type = "event"}};
    EXPECT_EQ(config.GetRandomDailyNotification(), nullptr);

    for (const int id : {1, 2, 3}) {
        config.notifications.push_back({.id = id, .type = "daily"});
    }
    // Each round must use up the three ids exactly, so the record of used ones has to start over
    // between rounds.
    for (int round = 0; round < 5; ++round) {
        std::set<int> picked;
        for (int i = 0; i < 3; ++i) {
            picked.insert(config.GetRandomDailyNotification()->id);
        }
        EXPECT_THAT(picked, ElementsAre(1, 2, 3));
    }
    // Kept for the next run, but as the game's own: a quit that cannot save it loses the player nothing.
    Quendel::QPlayerPrefContainer::SaveChanges();
    EXPECT_TRUE(Engine::Prefs::HasKey("UsedNotifications"));
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
}

TEST(AssetsCollection, CopesWithIdsOutsideItsLists) {
    const AssetsCollection& assets = AssetsCollection::Instance();
    EXPECT_EQ(assets.GetRewardIcon({r_Booster, IDs::b_Magnet, 1}).Name(), "icons/magnet");
    EXPECT_FALSE(assets.GetRewardIcon({r_Booster, 0, 1}));
    EXPECT_EQ(assets.GetCollectionItemIcon(-1), assets.collectionItemIcons.front());
    // The collection icons fall back to the first at both ends, whereas avatars go to the nearest
    // end.
    EXPECT_EQ(assets.GetCollectionItemIcon(int(assets.collectionItemIcons.size())), assets.collectionItemIcons.front());
    EXPECT_EQ(assets.GetAvatar(-1), assets.avatars.front());
    EXPECT_EQ(assets.GetAvatar(1000), assets.avatars.back());
}

}  // namespace
}  // namespace Game
