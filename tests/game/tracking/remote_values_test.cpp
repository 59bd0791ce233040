/*
 * Checks which value is in force at each stage: the built-in one, the one the server sent, and
 * after a restart the one kept in the preferences. Plain settings are read through analytics and
 * the AB tests through Tests(). A further Launch() within a test acts as a restart that leaves the
 * preferences in place, so the loops of two runs look at the fetch first and at the cache second.
 * The log is checked as well, since a refused or replaced value is reported again at the next
 * start.
 */
#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "engine/storage/preferences.h"
#include "game/config/remote_cache.h"
#include "game/liveops/rewards/reward_model.h"
#include "sdk/remote_config/remote_config.h"
#include "services/local/event_log.h"
#include "support/analytics_fixture.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::RunSeconds;
using RemoteValues = Testing::AnalyticsFixture;

TEST_F(RemoteValues, AFirstStartWithoutAServerUsesTheFallbacksAndWaitersTimeOut) {
    Launch();
    // No time has run since the launch, so the fetch still meets a server that is offline.
    services.remoteConfig->conditions.offline = true;
    auto wait = Nobrin::RemoteConfigUtility::WaitForRemoteConfig();
    // The two checks put the end of the wait between 19.5 and 21.5 seconds, without tying the test
    // to an exact frame.
    RunSeconds(19.5);
    EXPECT_FALSE(wait.IsDone());
    RunSeconds(2);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(log.Count("RemoteConfig data fetch timeout."), 1);

    EXPECT_FALSE(analytics->IsDataFetched());
    EXPECT_EQ(analytics->AdsInterval(), 20);
    EXPECT_EQ(analytics->ShowPopUpRatingInterval(), 1);
    EXPECT_EQ(analytics->ShowMenuIAPPopUpConfig(), std::pair(5, 10));
    EXPECT_EQ(analytics->EnableClear3ItemsAfterRevive(), std::pair(false, 2));
    // Being offline is an ordinary state: the timeout is logged, but not as a failure.
    EXPECT_EQ(Engine::Log::FailureCount(), 0);
}

TEST_F(RemoteValues, FetchedValuesOutliveRestartsAndTheServerForgettingThem) {
    // The fraction of 45.9 is cut off, giving 45 and not 46. The id list is split at each bar,
    // spaces around a piece are dropped and an empty piece is kept, so "a | b||c" gives four ids,
    // the third of them empty.
    LaunchAndFetch(R"({"ads_interval": 45.9, "ID_Admob_Bidding": "a | b||c", "ab_coin_in_out": {"revivePrice": 7}})");
    // Called three times: after the fetch, right after the restart when only the cache can supply
    // the values, and after a second fetch that no longer brings them.
    const auto expectInForce = [&] {
        EXPECT_EQ(analytics->AdsInterval(), 45);
        EXPECT_THAT(analytics->IdsAdmobBidding(), ElementsAre("a", "b", "", "c"));
        EXPECT_EQ(Tests().CoinInOutConfig().Value()->revivePrice, 7);
    };
    expectInForce();
    EXPECT_EQ(Engine::Prefs::GetInt("ads_interval"), 45);
    // Once the values are there, a new wait is over at once.
    EXPECT_TRUE(Nobrin::RemoteConfigUtility::WaitForRemoteConfig().IsDone());

    Launch();
    expectInForce();
    // Value() takes the cached 7 straight after the restart, but the guaranteed value does not
    // until this run's fetch is done. Code that needs the same answer before and after the fetch
    // must not mix the two.
    EXPECT_NE(Tests().CoinInOutConfig().GetGuaranteedValue()->revivePrice, 7);
    ASSERT_TRUE(Testing::RunUntil([&] { return analytics->IsDataFetched(); }));
    expectInForce();
    EXPECT_EQ(Tests().CoinInOutConfig().GetGuaranteedValue()->revivePrice, 7);
    // This lookup knows only what the server sent in this run. It finds nothing, although the
    // cached interval of 45 is still in force.
    EXPECT_EQ(analytics->TryGetStringValue("ads_interval"), std::nullopt);
    EXPECT_EQ(analytics->GetRemoteConfigData("unknown", "fallback"), "fallback");
}

TEST_F(RemoteValues, MalformedTextsFallBackNowAndAfterARestart) {
    // Each value is wrong in its own way: a text that is not JSON, a text where a switch is
    // expected, a number too large for 32 bits, a pair with one half missing and a pair whose
    // second half is no number.
    LaunchAndFetch(R"({"ab_coin_in_out": "{oops", "ab_enable_preview_box": "1", "ads_interval": 1e30,
                       "show_menu_iap_popup_config": "7", "clear_items_after_revive_feature": "1_x"})");
    for (int run = 0; run < 2; ++run) {
        EXPECT_GT(Tests().CoinInOutConfig().Value()->revivePrice, 0);
        EXPECT_FALSE(Tests().EnablePreviewBox().Value());
        // 1e30 is held at the largest 32-bit integer; this one value is clamped and does not fall
        // back.
        EXPECT_EQ(analytics->ads_interval, INT32_MAX);
        EXPECT_EQ(analytics->ShowMenuIAPPopUpConfig(), std::pair(5, 10));
        // The readable 1 in "1_x" is not used by itself: the pair falls back as a whole, so the
        // result is (false, 2) and not (true, 2).
        EXPECT_EQ(analytics->EnableClear3ItemsAfterRevive(), std::pair(false, 2));
        Launch();
    }
}

TEST_F(RemoteValues, ADisabledTestIgnoresTheServerAndTheCache) {
    LaunchAndFetch(R"({"prize": 9})");
    // Server, cache and default hold 9, 8 and 5, so the number that comes out tells which source
    // was used.
    Engine::Prefs::SetString("prize", "8");
    ABTest<int32_t> test("prize", /*enabled=*/false);
    test.ImportDefaultFromString("5");
    test.Init();
    test.Fetch();
    EXPECT_EQ(test.Value(), 5);
    EXPECT_EQ(test.GetGuaranteedValue(), 5);
}

TEST_F(RemoteValues, ListenersSeeNewTestsButOldFieldsAndOneThatThrowsSkipsTheRefresh) {
    Launch(R"({"enable_banner": 1, "ab_lava_quest_rewards": 77})");
    int prizeSeen = 0;
    // Listeners run when the tests already hold the new values but before the plain fields are
    // refreshed. The exception ends the refresh at that point, so the fields keep their old
    // values.
    analytics->OnFetched().Add([&] {
        prizeSeen = Tests().LavaQuestRewards().Value();
        throw std::runtime_error("listener");
    });
    RunSeconds(1);
    EXPECT_EQ(prizeSeen, 77);
    EXPECT_TRUE(analytics->IsDataFetched());
    // The server sent 1 for the banner, but the field was never refreshed.
    EXPECT_FALSE(analytics->IsBannerEnabled());
}

TEST_F(RemoteValues, ASegmentOverridesTheAdsInterval) {
    // The segment is found by its id and not by its position: the only entry has id 2, so group 2
    // gets 99, while group 3 matches nothing and keeps the general interval of 20.
    LaunchAndFetch(R"({"enable_user_segmentation": 1, "ab_user_segments": {"configs": [{"id": 2, "inter_cd": 99}]}})");
    Player().currentUserSegmentGroupIndex = 2;
    EXPECT_EQ(analytics->AdsInterval(), 99);
    Player().currentUserSegmentGroupIndex = 3;
    EXPECT_EQ(analytics->AdsInterval(), 20);
}

// A number that a value out of bounds breaks refuses the whole value for the built-in one, at the fetch and again from
// the cache at the next start; a value in bounds, negative coordinates on the coin bar included, is taken.
TEST_F(RemoteValues, NumbersOutOfBoundsAreRefusedForTheBuiltInValue) {
    using Engine::ToJsonText;
    // The values are compared as JSON text, so a change in any field of the table shows, not only
    // in the one a case names.
    const auto coins = [] { return ToJsonText(*Tests().CoinInOutConfig().Value()); };
    const auto segments = [] { return ToJsonText(*Tests().UserSegment().Value()); };
    const auto balancing = [] { return ToJsonText(*Tests().BalancingConfig().Value()); };
    // The remote text comes without its outer braces, which are added at the fetch. In the first
    // case the revivePrice of 7 is fine by itself, yet the hammer at -1 has the whole table
    // refused and the 7 goes with it. Not every negative number is out of bounds: an
    // unlockPowerUpFreeAmount of -1 is accepted.
    const struct {
        const char* remote;
        std::function<std::string()> value;
        // What the log says; none for a value in bounds.
        const char* refused;
    } cases[] = {
        {R"("ab_coin_in_out": {"revivePrice": 7, "consumablePrices": {"hammer": -1}})", coins,
         "consumablePrices.hammer below zero"},
        {R"("ab_coin_in_out": {"watchAdCoinMultiplierRanges": [{"multiplierAmount": -2}]})", coins,
         "watchAdCoinMultiplierRanges.multiplierAmount below zero"},
        {R"("ab_free_rewards": {"configs": [{"weight": 1, "rwTypes": ["r_Currency"], "rwIds": [1], "rwValues": [-5]}]})",
         [] { return ToJsonText(*Tests().FreeRewards().Value()); }, "rwValues below zero"},
        {R"("ab_collection_milestones": {"configs": [{"milestone": 1, "type": "r_Currency", "value": -3}]})",
         [] { return ToJsonText(*Tests().CollectionMilestones().Value()); }, "value below zero"},
        {R"("ab_lava_quest_rewards": -3000)", [] { return std::to_string(Tests().LavaQuestRewards().Value()); },
         "the value below zero"},
        {R"("ab_user_segments": {"configs": [{"id": 1, "start_coin": -100}]})", segments, "start_coin below zero"},
        {R"("ab_user_segments": {"configs": [{"id": 1, "booster_price_rate": -2}]})", segments,
         "booster_price_rate below zero"},
        {R"("ab_user_segments": {"configs": [{"id": 1, "booster_purchase_amount": -3}]})", segments,
         "booster_purchase_amount below zero"},
        {R"("ab_user_segments": {"configs": [{"id": 1, "coin_bar_endgame_reward": [2, -3, 5]}]})", segments,
         "coin_bar_endgame_reward below zero"},
        {R"("ab_balancing": {"unlockPowerUpFreeAmount": -1, "liveCooldownTime": 900})", balancing, nullptr},
        {R"("ab_balancing": {"liveCooldownTime": 900})", balancing, nullptr},
        {R"("ab_coin_in_out": {"revivePrice": 7, "watchAdCoinMultiplierRanges": [{"multiplierAmount": 2,
                                                                                "ranges": [{"x": -310, "y": -186}]}]})",
         coins, nullptr},
    };
    for (const auto& [remote, value, refused] : cases) {
        SCOPED_TRACE(remote);
        // Each case starts from the built-in values.
        Engine::Prefs::DeleteAll();
        Launch();
        const std::string builtIn = value();
        // Counting starts here, so that nothing logged by the launch for the built-in value is
        // included.
        log.Clear();
        LaunchAndFetch(std::string("{") + remote + "}");
        for (int run = 0; run < 2; ++run) {
            // Works in both directions: a refused value must leave the built-in one, and an
            // accepted one must change it. A new accepted case therefore has to send something
            // that differs from the built-in value.
            EXPECT_EQ(value() == builtIn, refused != nullptr);
            // One message after the fetch and a second after the restart, since the cached text is
            // checked and refused again.
            if (refused) EXPECT_EQ(log.Count(refused), run + 1) << refused;
            Launch();
        }
        if (!refused) EXPECT_EQ(log.Count("; the built-in value is used."), 0);
    }
}

// Only the interval falls back: the server's unlock levels, free revive and rating level are kept, now and from the
// cache at the next start.
TEST_F(RemoteValues, ABalancingTableWithoutALifeIntervalKeepsTheRestOfIt) {
    for (const int interval : {0, -5}) {
        SCOPED_TRACE(interval);
        Engine::Prefs::DeleteAll();
        log.Clear();
        // Doubled braces come out of Format as single ones; only {0} is filled in. The levels 41,
        // 43 and 47 all differ, so fields that were mixed up would show.
        LaunchAndFetch(Engine::Format(R"({{"ab_balancing": {{"liveCooldownTime": {0}, "isFirstReviveFree": true,
            "boosterUnlockLevels": [{{"type": "b_Tray", "pairedObject": 41}}],
            "powerUpUnlockLevels": [{{"type": "p_Wand", "pairedObject": 43}}],
            "startShowPopupRatingStartLevel": 47}}}})",
                                      interval));
        for (int run = 0; run < 2; ++run) {
            const BalancingConfig& balancing = *Tests().BalancingConfig().Value();
            EXPECT_EQ(balancing.liveCooldownTime, 600);
            EXPECT_TRUE(balancing.isFirstReviveFree);
            EXPECT_EQ(balancing.GetBoosterUnlockLevel(IDs::Booster::b_Tray), 41);
            EXPECT_EQ(balancing.GetPowerUpUnlockLevel(IDs::PowerUp::p_Wand), 43);
            EXPECT_EQ(balancing.startShowPopupRatingStartLevel, 47);
            EXPECT_EQ(log.Count(Engine::Format("liveCooldownTime is {0}; using 600 seconds.", interval)), run + 1);
            Launch();
        }
        // This message belongs to a value refused as a whole. Its absence shows that only the
        // interval was replaced.
        EXPECT_EQ(log.Count("; the built-in value is used."), 0);
    }
}

// A chest whose step past its milestones is 0 or less, or missing, would be free for ever once they ran out: a star
// chest of goal 0 opens at every tap without a star. It takes the built-in step, and the rest of the table is kept.
TEST_F(RemoteValues, AChestWithoutAStepPastItsMilestonesTakesTheBuiltInOne) {
    LaunchAndFetch(R"({"ab_live_ops_operation": {
        "levelChests": {"enabled": true, "unlockLevel": 2, "pointMilestones": [4], "pointsInterval": -3},
        "starChests": {"enabled": true, "unlockLevel": 3, "pointMilestones": [10]}}})");
    Player().CurrentLevel = 9;
    // The only star milestone is already claimed, so the next goal has to come from the step.
    Local().RewardModel().Data().starChestsClaimed = {10};
    Player().currentStars = 0;
    for (int run = 0; run < 2; ++run) {
        const LiveOpsOperationConfigCollection& operations = *Tests().LiveOpsOperation().Value();
        EXPECT_EQ(operations.starChests.unlockLevel, 3);
        // The stretch from 8 to 13 is 5 long, which is the built-in step and not the -3 that was
        // sent.
        EXPECT_EQ(operations.levelChests.GetNextLevelChestMilestone(8), (ChestStretch{8, 13}));
        EXPECT_EQ(Local().RewardModel().GetCurrentStarChestGoal(), 2500);
        EXPECT_FALSE(Local().RewardModel().CheckStarChestAvailable());
        // A step that is missing reads as 0 and is reported in the same way as one that was sent
        // as 0.
        EXPECT_EQ(log.Count("The star chest's pointsInterval is 0; using 2500."), run + 1);
        EXPECT_EQ(log.Count("The level chest's pointsInterval is -3; using 5."), run + 1);
        Launch();
    }
}

TEST_F(RemoteValues, HugeValuesAreNotCached) {
    // One byte over the limit, so the check also catches a comparison that is off by one.
    const std::string huge(kMaxCachedRemoteBytes + 1, 'x');
    LaunchAndFetch(R"({"ab_coin_in_out": {"revivePrice": 7}, "ab_iap_packs_test_version": ")" + huge +
                   R"(", "ID_Admob_Bidding": ")" + huge + R"("})");
    // What the server sent in bounds was cached, unlike the two that are too long to read at every start.
    EXPECT_TRUE(Engine::Prefs::HasKey("ab_coin_in_out"));
    EXPECT_FALSE(Engine::Prefs::HasKey("ab_iap_packs_test_version"));
    // Some other text may stand under this key; what matters is that the huge one does not.
    // Comparing sizes also keeps a megabyte of text out of a failure message.
    EXPECT_NE(Engine::Prefs::GetString("ID_Admob_Bidding").size(), huge.size());
    EXPECT_EQ(log.Count("more than the 1048576 that are kept"), 2);
}

// The quit tells of lost progress when a save fails; what the server sent comes again with the next fetch, so keeping
// it is no progress, unlike the player's own data.
TEST_F(RemoteValues, WhatTheServerSentIsCachedButIsNoProgress) {
    LaunchAndFetch();
    // Everything up to here is written, so only what follows can be left unsaved.
    ASSERT_TRUE(Engine::Prefs::Save());
    disk->failCommits = true;
    LaunchAndFetch(R"({"ads_interval": 45, "ID_Admob_Bidding": "a|b", "ab_coin_in_out": {"revivePrice": 7}})");
    // The new values can be read back although the disk now refuses every commit.
    EXPECT_EQ(Engine::Prefs::GetInt("ads_interval"), 45);
    EXPECT_EQ(Engine::Prefs::GetString("ID_Admob_Bidding"), "a|b");
    EXPECT_THAT(Engine::Prefs::GetString("ab_coin_in_out"), testing::HasSubstr("7"));
    // The save fails, yet no progress counts as unsaved, because only fetched values were waiting
    // to be written.
    EXPECT_FALSE(Engine::Prefs::Save());
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());

    // With the same failing disk, five coins are enough to change the answer, since they are the
    // player's own.
    Local().AddCurrentCoins(5, "test", "test");
    Local().SaveNow();
    EXPECT_TRUE(Engine::Prefs::ProgressUnsaved());
}

TEST_F(RemoteValues, AFailedDependencyCheckStopsEverything) {
    Launch();
    // Set after the launch but before any time runs, so the dependency check already meets the
    // failing service.
    services.analytics->conditions.failing = true;
    RunSeconds(1);
    EXPECT_EQ(log.Count("Could not resolve all"), 1);
    EXPECT_FALSE(analytics->IsDataFetched());
    // A failed check also keeps crash reporting off and lets no event out, not even those of the
    // start.
    EXPECT_EQ(services.analytics->CrashReportingMode(), Services::CrashReporting::Off);
    EXPECT_TRUE(Services::EventLog::Read("event").empty());
}

}  // namespace
}  // namespace Game
