/*
 * Follows a player's segment from the name of the attribution campaign to the starting coins and
 * the later move to another segment. SlowAttribution answers only while it holds a campaign, so a
 * test decides when the answer comes. The fixture installs it, with a config of its own, before a
 * launch can ask for it.
 */
#include "game/data/user_segment.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/config/ab_test_manager.h"
#include "game/tracking/firebase_manager.h"
#include "services/attribution_service.h"
#include "services/registry.h"
#include "support/saved_game.h"

namespace Game {
namespace {

constexpr int kDay = 86400;

struct SlowAttribution final : Services::AttributionService {
    void Start(const Services::AttributionSettings&) override {}
    void TrackEvent(const Services::AttributionEvent&) override {}
    void TrackAdRevenue(const Services::AdRevenue&) override {}
    // Without a campaign the callback is not called at all, so the game has to ask again; queries
    // counts how often it does.
    void GetAttribution(std::function<void(const Services::Attribution&)> callback) override {
        ++queries;
        if (campaign) callback({*campaign});
    }

    std::optional<std::string> campaign;
    int queries = 0;
};

class UserSegments : public Testing::SavedGame {
protected:
    UserSegments() {
        Services::Install<Services::AttributionService>(attribution);
        *ABTestManager::Instance().UserSegment().Value() = {
            .configs = {{.id = UserSegment::kBlended, .start_coin = 250, .day_active = 3}},
            .enableUserSegmentSwitchLogicNumber2 = true};
    }

    std::shared_ptr<SlowAttribution> attribution = std::make_shared<SlowAttribution>();
};

TEST(UserSegment, FollowsTheCampaignName) {
    // bld and iap win over the gg part, and the case of letters does not matter: GG_BR_BLD gives
    // 1, GG_BR alone 2 and x_gg_us 6.
    const std::pair<const char*, int> cases[] = {{"x_gg_us", 6}, {"GG_BR_BLD", 1}, {"gg_mx_iap", 4}, {"Hybrid", 1},
                                                 {"iap", 4},     {"GG_BR", 2},     {"", 2}};
    for (const auto& [campaign, segment] : cases) {
        EXPECT_EQ(UserSegment::FromCampaign(campaign), segment) << campaign;
    }
}

TEST_F(UserSegments, GivesUpOnAnAttributionThatNeverComes) {
    Launch();
    Play(30);
    EXPECT_EQ(attribution->queries, 6);
    EXPECT_EQ(Local().CurrentUserSegmentConfigID(), UserSegment::kAds);
}

TEST_F(UserSegments, ALateAttributionStillBringsTheStartingCoins) {
    Engine::Node::Create("Analytics").Add<FirebaseManager>().enable_user_segmentation = 1;
    Launch();
    Play(3);
    attribution->campaign = "spring_blended";
    Play(2);
    EXPECT_EQ(Player().campaignId, "spring_blended");
    EXPECT_TRUE(Local().IsUserSegmented());
    // The segment is set by now, but the coins are held back until the wait for remote values has
    // run out.
    EXPECT_EQ(Local().CurrentCoins(), 0);

    // No remote values arrive either.
    Play(11);
    EXPECT_EQ(Local().CurrentCoins(), 250);
}

TEST_F(UserSegments, ABlendedPlayerWhoStopsBuyingIsMovedOn) {
    attribution->campaign = "bld";
    Launch();
    Restart(10 * kDay);
    // The ten days away do not count: the span starts at the relaunch after them. One second short
    // of 4 days is 3 whole days, which day_active still allows.
    Restart(4 * kDay - 1);
    EXPECT_EQ(Local().CurrentUserSegmentConfigID(), UserSegment::kBlended);
    Restart(1);
    EXPECT_EQ(Local().CurrentUserSegmentConfigID(), UserSegment::kBlendedAds);
}

// A clock set to the year 9999 by mistake left the last purchase at the last second a timestamp holds; once the clock
// is put right, the days without a purchase count from there.
TEST_F(UserSegments, APurchaseTimeFromAClockFarAheadCountsFromItsReturn) {
    attribution->campaign = "bld";
    clock->SetUtcNow({9999, 12, 31, 12});
    Launch();
    Restart();
    EXPECT_EQ(Player().lastIAPTimestamp, std::numeric_limits<int32_t>::max());
    // Closed before the clock is put right, so that the next launch meets the far time in the
    // save.
    Close();
    clock->SetUtcNow({2026, 3, 9, 12});
    Launch();
    Restart(4 * kDay - 1);
    EXPECT_EQ(Local().CurrentUserSegmentConfigID(), UserSegment::kBlended);
    Restart(1);
    EXPECT_EQ(Local().CurrentUserSegmentConfigID(), UserSegment::kBlendedAds);
}

}  // namespace
}  // namespace Game
