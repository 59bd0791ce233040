/*
 * Checks when an ad request shows an ad, when the caller's callback runs, and what reaches the
 * event log and the toast. A scripted ad service stands behind the real manager: it records the
 * placements shown and holds each ad open until the test closes or rewards it. An interstitial's
 * callback therefore runs either at once, when no ad is shown, or at the close, and the tests tell
 * the two apart by a counter.
 */
#include "game/monetization/ads_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/kit/toast_manager.h"
#include "sdk/core/ad_service.h"
#include "sdk/tracking/ad_track.h"
#include "services/local/event_log.h"
#include "support/analytics_fixture.h"
#include "support/scripted_ads.h"

namespace Game {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunSeconds;
using Testing::ScriptedAds;

class AdsManagerTest : public Testing::AnalyticsFixture {
protected:
    // The scripted service is registered before the manager is created, and the remote values are
    // fetched by then too, so the manager starts with both in place.
    void Start(std::string_view remote = "{}") {
        Nobrin::IAdService::Register(ads);
        LaunchAndFetch(remote);
        Engine::Node::Create("AdsManager").Add<AdsManager>();
        toasts = ToastManager::Build(Engine::Node::Create("Toasts")).GetNode();
    }

    // Asks for an interstitial; true when the caller went on at once.
    bool Interstitial(int& done, bool ignoreInterval = false) {
        const int before = done;
        AdsManager::Instance().ShowAdUnit([&done] { ++done; }, "FA_WinLevel", "Inter Level 3", ignoreInterval);
        // A callback that ran inside the call has already raised the counter. One held back by an
        // ad raises it later, at the close, so the caller's counter must outlive the ad.
        return done > before;
    }

    static std::vector<std::string> Sent(std::string_view event, std::string_view parameter) {
        std::vector<std::string> sent;
        for (const Json& entry : Services::EventLog::Read("event")) {
            if (entry["name"].AsString() == event) sent.push_back(entry["parameters"][parameter].AsString());
        }
        return sent;
    }

    // Gives an empty text when no label is found, so a toast that never came reads as empty.
    std::string Toast() const {
        const auto* label = toasts->GetInChildren<Engine::Label>();
        return label != nullptr ? label->Text() : "";
    }

    ScriptedAds ads;
    Engine::Ref<Engine::Node> toasts;
};

TEST_F(AdsManagerTest, AnInterstitialHoldsTheNextBackForTheIntervalCountedFromItsClose) {
    Start(R"({"ads_interval": 30})");
    int done = 0;
    EXPECT_FALSE(Interstitial(done));
    EXPECT_THAT(ads.shown, ElementsAre("FA_WinLevel"));
    EXPECT_THAT(Sent("screen_track", "screen_name"), ElementsAre("Loading First Open", "Inter Level 3"));

    // While it plays the gate is shut: the next caller goes on without an ad.
    EXPECT_TRUE(Interstitial(done));
    // Longer than the 30 s interval on purpose: time spent inside the ad opens nothing, and the
    // first caller is still waiting.
    RunSeconds(40);
    EXPECT_EQ(done, 1);
    ads.Close();
    EXPECT_EQ(done, 2);

    // At 29 s after the close the caller goes on without an ad, which makes the count 3; at 31 s
    // an ad is shown and the count waits for its close to reach 4.
    RunSeconds(29);
    EXPECT_TRUE(Interstitial(done));
    RunSeconds(2);
    EXPECT_FALSE(Interstitial(done));
    EXPECT_EQ(ads.shown.size(), 2u);
    ads.Close();
    EXPECT_EQ(done, 4);
}

TEST_F(AdsManagerTest, IgnoringTheIntervalPassesTheGateButNeverRemoveAds) {
    Start();
    int done = 0;
    Interstitial(done);
    ads.Close();
    // Asked for right after the close, with no time passed, so only the ignored interval lets this
    // one through.
    EXPECT_FALSE(Interstitial(done, true));
    ads.Close();
    EXPECT_EQ(ads.shown.size(), 2u);

    Player().noAds = true;
    RunSeconds(60);
    // True means the caller went on at once; the list of shown ads staying at two confirms that no
    // ad was behind it.
    EXPECT_TRUE(Interstitial(done, true));
    EXPECT_TRUE(Interstitial(done));
    EXPECT_EQ(ads.shown.size(), 2u);

    // Rewarded ads are what the player chooses, so remove-ads leaves them be.
    int rewards = 0;
    AdsManager::Instance().ShowRewardVideo([&] { ++rewards; }, "shop_free_ad");
    EXPECT_EQ(rewards, 0);
    ads.Reward();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(ads.shown, ElementsAre("FA_WinLevel", "FA_WinLevel", "shop_free_ad"));
}

TEST_F(AdsManagerTest, ARewardedAdGrantsOnlyWhenEarnedAndLeavesTheGateOpen) {
    Start();
    int rewards = 0;
    AdsManager::Instance().ShowRewardVideo([&] { ++rewards; }, "Buy lives");
    RunSeconds(5);
    EXPECT_EQ(rewards, 0);
    ads.Reward();
    EXPECT_EQ(rewards, 1);

    int done = 0;
    // No time passes after the reward, so an interval started by the rewarded ad would hold this
    // one back.
    EXPECT_FALSE(Interstitial(done));
    EXPECT_THAT(ads.shown, ElementsAre("Buy lives", "FA_WinLevel"));
    EXPECT_TRUE(Toast().empty());
}

TEST_F(AdsManagerTest, WithNothingLoadedTheCallerIsToldOnceEveryFiveSeconds) {
    Start();
    ads.interstitialReady = ads.rewardedReady = false;
    Nobrin::AdTrack::StartOpportunity(Nobrin::EAdFormat::Interstitial);
    Nobrin::AdTrack::StartOpportunity(Nobrin::EAdFormat::RewardedVideo);
    RunSeconds(6);

    // The interstitial's caller goes on, and the gate stays open for the next one.
    int done = 0;
    EXPECT_TRUE(Interstitial(done));
    // The rewarded one's does not: the player is told to wait instead.
    int rewards = 0;
    RunSeconds(5.1);
    AdsManager::Instance().ShowRewardVideo([&] { ++rewards; }, "unlock_box_slot");
    RunSeconds(0.5);
    EXPECT_EQ(Toast(), "Ad is loading, please wait!");
    RunSeconds(4);
    AdsManager::Instance().ShowRewardVideo([&] { ++rewards; }, "unlock_box_slot");
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(Sent("ad_track", "placement"), testing::IsSupersetOf({"FA_WinLevel", "unlock_box_slot"}));
    // Three requests found nothing loaded but only two are recorded: the second rewarded one came
    // 0.5 + 4 = 4.5 s after the first, inside the five seconds.
    EXPECT_EQ(std::ranges::count(Sent("ad_track", "network_error_info"), "not_ready"), 2);
    EXPECT_THAT(ads.shown, IsEmpty());

    ads.interstitialReady = true;
    EXPECT_FALSE(Interstitial(done));
    EXPECT_THAT(ads.shown, ElementsAre("FA_WinLevel"));
}

}  // namespace
}  // namespace Game
