/*
 * Drives the default ad provider and the one with bid floors against a local mediation, and checks
 * which units they load, which ad they show and which funnel steps they report. Fill sets what
 * each unit earns and logs the requests. StartDefault and Start then build a provider and let its
 * first loads happen, so a test that needs its own revenues has to call Fill first. After a show
 * request the tests run a few frames for the callbacks to arrive. A test that builds a second
 * provider resets AdCallback in between. The last tests cover the floor dictionary, provider
 * names, revenue events and text encryption.
 */
#include <gmock/gmock.h>

#include "engine/core/crypto.h"
#include "engine/core/time.h"
#include "sdk/ad_providers/ad_callback.h"
#include "sdk/ad_providers/ad_data.h"
#include "sdk/ad_providers/ad_enc.h"
#include "sdk/ad_providers/ad_max_bidfloor_super.h"
#include "sdk/ad_providers/ad_max_default.h"
#include "sdk/ad_providers/ad_revenue_tracking.h"
#include "sdk/ad_providers/ad_unit_ecpm_dictionary.h"
#include "sdk/ad_providers/nobrin_ad_max_master.h"
#include "sdk/core/ad_static.h"
#include "sdk/debugger/panel_ad_max_debugger.h"
#include "services/local/ad_screens.h"
#include "support/ad_fixture.h"
#include "support/frames.h"

namespace Nobrin::Advertisement::Max {
namespace {

using Services::AdKind;
using testing::ElementsAre;
using Testing::RunFrames;
using Testing::RunSeconds;

class AdProviders : public Testing::AdFixture {
protected:
    // The fixture owns the provider, and a second call replaces it, so a reference from an earlier
    // call must not be used afterwards.
    AdMaxDefault& StartDefault() {
        provider = std::make_unique<AdMaxDefault>(
            AdUnitData{.interstitialId = "inter", .rewardedVideoId = "reward", .bannerId = "banner"});
        provider->Init();
        RunFrames(3);
        return *provider;
    }

    // Dollars for one impression, by unit; a unit that is missing has no fill.
    void Fill(std::map<std::string, double> revenues) {
        // The map is captured by value because the parameter is gone by the time a load asks for
        // it. The id is logged before the lookup, so requests without a fill count too.
        mediation->fill = [this, revenues](AdKind, const std::string& id) -> std::optional<double> {
            loads.push_back(id);
            const auto found = revenues.find(id);
            return found == revenues.end() ? std::nullopt : std::optional(found->second);
        };
    }

    std::unique_ptr<AdMaxDefault> provider;
    // Unit ids in the order they were requested. Nothing is logged before the first Fill, and a
    // later Fill does not clear the list.
    std::vector<std::string> loads;
};

TEST_F(AdProviders, RecordsTheWholeFunnelOfAnInterstitial) {
    AdMaxDefault& ads = StartDefault();
    ASSERT_TRUE(ads.IsInterstitialReady());
    int closed = 0;
    // Set before the show, since show_end reports this position as its placement.
    AdStatic::SetCurrentAdPosition("FA_WinLevel", EAdFormat::Interstitial);
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++closed; }));
    RunFrames(3);
    EXPECT_EQ(closed, 1);

    std::vector<std::string> interstitial;
    for (const std::string& step : tracker.Funnel()) {
        // Keeps the interstitial's steps only; those of other formats, such as the rewarded ad's
        // with their R, would be mixed in.
        if (step.ends_with(" I")) interstitial.push_back(step);
    }
    // The second opportunity opens once the ad is on screen, before show_end, and its load is
    // reported after the ad has closed.
    EXPECT_THAT(interstitial, ElementsAre("opportunity I", "sdk_success I", "load_success I", "show_success I",
                                          "opportunity I", "show_end I", "sdk_success I", "load_success I"));
    const auto& events = tracker.events;
    const auto showEnd =
        std::ranges::find_if(events, [](const auto& e) { return e.Text("action_name") == "show_end"; });
    EXPECT_FALSE(showEnd->Has("opportunity_id"));
    EXPECT_FALSE(showEnd->Has("ad_platform"));
    EXPECT_EQ(showEnd->Text("placement"), "FA_WinLevel");
    EXPECT_EQ(tracker.properties["ad_provider"], "max_default");
}

TEST_F(AdProviders, ADisplayFailureReleasesTheCallerAndOpensANewOpportunity) {
    AdMaxDefault& ads = StartDefault();
    // Set only after the start, so the ad has loaded and it is the display that fails.
    mediation->conditions.failing = true;
    int closed = 0;
    ads.ShowInterstitial([&] { ++closed; });
    RunFrames(3);
    EXPECT_EQ(closed, 1);
    const std::vector<std::string> funnel = tracker.Funnel();
    // Only the last two steps matter here, as those before them belong to the load. The caller was
    // already answered above, although no ad was seen.
    EXPECT_THAT(std::vector(funnel.end() - 2, funnel.end()), ElementsAre("show_fail I", "opportunity I"));
}

TEST_F(AdProviders, RetriesFailedLoadsAfterGrowingWaits) {
    // With an empty map no unit has a fill, so each load fails.
    Fill({});
    StartDefault();
    auto requests = [&] { return std::ranges::count(loads, "inter"); };
    EXPECT_EQ(requests(), 1);
    // 2, 4 and 8 seconds after each failure.
    for (const auto [wait, expected] : {std::pair(1.9, 1), {0.2, 2}, {3.9, 2}, {0.2, 3}, {7.7, 3}, {0.2, 4}}) {
        // The runs add up, and each pair brackets one retry. After 1.9 s the wait of 2 s is not
        // over, and 0.2 s more passes it; what is left over counts towards the next wait. That is
        // why 7.7 and 0.2 are enough for the last one: 14.1 s have run in all, against 2 + 4 + 8 =
        // 14.
        RunSeconds(wait);
        EXPECT_EQ(requests(), expected) << "after another " << wait << " s";
    }
}

TEST_F(AdProviders, ComparisonServesARewardedRequestWithTheDearerInterstitial) {
    remote.values["compare_with_inter_when_show_rewarded_permission"] = "1";
    // The interstitial has to earn strictly more: 0.0125 beats 0.012, while at an equal 0.012 the
    // rewarded ad plays.
    for (const auto [interstitial, expectInterstitial] : {std::pair(0.0125, true), {0.012, false}}) {
        Fill({{"inter", interstitial}, {"reward", 0.012}});
        AdMaxDefault& ads = StartDefault();
        ASSERT_TRUE(ads.Comparison()->CanCompare);
        int rewards = 0;
        // Drops the steps recorded during the start, so the funnel below begins with the show
        // request.
        tracker.events.clear();
        int ends = 0;
        // Adding the rewards so far tests order and count at once: an end before the reward would
        // leave 0, and a second end after it would make 2.
        ads.ShowRewardedVideo([&] { ++rewards; }, [&] { ends += rewards; });
        RunFrames(3);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(ends, 1) << "The end is not told after the reward.";
        EXPECT_THAT(tracker.Funnel(), testing::Contains(expectInterstitial ? "show_success I" : "show_success R"));
        AdCallback::Reset();
    }
}

TEST_F(AdProviders, ShowsAndHidesTheBannerOnlyWhenItsStateChanges) {
    AdMaxDefault& ads = StartDefault();
    EXPECT_FALSE(ads.IsBannerShowing());
    EXPECT_EQ(mediation->UnitParameter(AdKind::Banner, "banner", "adaptive_banner"), "true");
    ads.ShowBanner();
    // The repeated call must not pile up: the single HideBanner below is enough to hide the
    // banner.
    ads.ShowBanner();
    EXPECT_TRUE(mediation->IsBannerVisible());
    EXPECT_TRUE(ads.IsBannerShowing());
    ads.HideBanner();
    EXPECT_FALSE(mediation->IsBannerVisible());
}

// Builds on AdProviders, so a test can run the same steps with the default provider and with the
// one that has floors.
class BidFloors : public AdProviders {
protected:
    // The window is the number of floors the interstitial may try. The rewarded ad has no floors
    // unless a test passes some. As with StartDefault, another call replaces the provider.
    AdMaxBidfloorSuper& Start(int window = 3, BFSuperAdUnitConfig rewarded = {.DefaultId = "r"}) {
        // One unit and its floor per line. Both this list and the ids below are out of order on
        // purpose, so the tests show that the provider sorts them by floor. The value has to be
        // there before the provider is configured.
        remote.values["ad_unit_bidfloor_dictionary"] = "f40,40\nf10,10\nf30,30\nf20,20\nrf,20";
        BFSuperAdUnitConfig format{
            .DefaultId = "d", .BidfloorIds = {"f30", "f10", "f40", "f20"}, .BidFloorLoadCount = window};
        bidfloor = std::make_unique<AdMaxBidfloorSuper>();
        bidfloor->Configure({.Interstitial = format, .Rewarded = std::move(rewarded), .Banner = "b"});
        bidfloor->Init();
        // Gives the provider time to ask for several floors one after another.
        RunSeconds(3);
        return *bidfloor;
    }

    std::unique_ptr<AdMaxBidfloorSuper> bidfloor;
};

TEST_F(BidFloors, TriesTheWindowFromTheHighestFloorDownAndStopsAtTheFirstFill) {
    Fill({{"d", 0.015}, {"r", 0.01}, {"f30", 0.032}, {"f20", 0.021}});
    AdMaxBidfloorSuper& ads = Start();
    // The window of 3 holds f40, f30 and f20. f40 has no fill and f30 has one, so f20 is not
    // requested although it would fill.
    EXPECT_THAT(loads, ElementsAre("d", "r", "f40", "f30"));
    // This list keeps the configured order, default first, unlike the rows below, which run from
    // the lowest floor to the highest. The banner is not in it.
    EXPECT_EQ(mediation->ExtraParameter("disable_b2b_ad_unit_ids"), "d,f30,f10,f40,f20,r");
    EXPECT_EQ(mediation->UnitParameter(AdKind::Interstitial, "f40", "disable_auto_retries"), "true");

    std::vector<std::string> rows;
    for (AdUnit* unit : ads.InterstitialIds())
        rows.push_back(unit->Identifier + " " + unit->AdId);
    EXPECT_THAT(rows,
                ElementsAre("InterstitialDefault d", "InterstitialBidfloor0_10 f10", "InterstitialBidfloor1_20 f20",
                            "InterstitialBidfloor2_30 f30", "InterstitialBidfloor3_40 f40"));

    // The dearest ready unit plays.
    ads.ShowInterstitial({});
    // Index 2 is f30, as the floors are in ascending order. It was loaded at 0.032 and so goes
    // ahead of the default at 0.015. The state is read without running a frame, while the ad is
    // still up.
    EXPECT_EQ(ads.Interstitial()->BidfloorAdUnits()[2]->State, EAdUnitState::Showing);
}

TEST_F(BidFloors, WalksTheWholeWindowAndLoadsNothingAboveAnExpensiveDefault) {
    Fill({{"d", 0.015}, {"r", 0.01}});
    Start();
    // No floor fills, so all three in the window are asked for. f10 is the fourth and stays out.
    EXPECT_THAT(loads, ElementsAre("d", "r", "f40", "f30", "f20"));
    loads.clear();
    // Revenue is per impression and floors are per thousand: 0.045 is 45, above the highest floor
    // of 40, so no floor could do better than the default.
    Fill({{"d", 0.045}, {"r", 0.01}});
    AdCallback::Reset();
    Start();
    EXPECT_THAT(loads, ElementsAre("d", "r"));
}

TEST_F(BidFloors, AnEmptyWindowStillHoldsFloorsBackUntilAnAdCloses) {
    Fill({{"d", 0.015}, {"r", 0.01}, {"f40", 0.05}});
    // A window of 0 requests no floor at all, even though f40 would fill at 0.05.
    AdMaxBidfloorSuper& ads = Start(0);
    EXPECT_THAT(loads, ElementsAre("d", "r"));
    // Having nothing to load does not count as being done: the permission is still withheld after
    // the start.
    EXPECT_FALSE(ads.Interstitial()->HasBidfloorPermission());
}

// Ads on screens that the player closes at once, before a rewarded ad has been watched to its end.
struct ClosedAtOnce final : Services::AdScreens {
    // The first callback is left unnamed and is never called; the second is answered within the
    // call, with a default AdViewing.
    void ShowFullscreen(AdKind, const Services::AdInfo&, std::function<void()>,
                        std::function<void(const Services::AdViewing&)> closed) override {
        closed({});
    }
    void ShowBanner(const Services::AdInfo&, std::function<void()>) override {}
    void HideBanner() override {}
};

// However a rewarded ad goes, with either provider, its caller hears once that it is over, after the reward when there
// is one: the screens that wait for the ad's answer depend on it.
TEST_F(BidFloors, ARewardedAdTellsItsEndOnceHoweverItGoes) {
    enum class Way { Watched, ClosedEarly, FailsToDisplay, NoneLoaded };
    const std::pair<const char*, Way> ways[] = {{"watched", Way::Watched},
                                                {"closed early", Way::ClosedEarly},
                                                {"failing to display", Way::FailsToDisplay},
                                                {"none loaded", Way::NoneLoaded}};
    for (const bool withFloors : {false, true}) {
        for (const auto& [name, way] : ways) {
            SCOPED_TRACE(std::string(withFloors ? "bid floors, " : "default, ") + name);
            // Each of the eight rounds gets a new mediation, so the fill, screens and failures of
            // the round before do not carry over. It has to be installed before the provider is
            // built.
            mediation = std::make_shared<Services::LocalAdMediation>();
            Services::Install<Services::AdMediationService>(mediation);
            AdCallback::Reset();
            // The other ways keep the new mediation's own fill, which has a rewarded ad ready, as
            // the check below confirms.
            if (way == Way::NoneLoaded) Fill({});
            if (way == Way::ClosedEarly) mediation->SetScreens(std::make_shared<ClosedAtOnce>());
            // The two providers are different types, so one side is cast to the interface to give
            // the conditional a common type.
            IAdProvider& ads = withFloors ? static_cast<IAdProvider&>(Start()) : StartDefault();
            EXPECT_EQ(ads.IsRewardedVideoReady(), way != Way::NoneLoaded);
            // Switched on after the ready check, so the ad is loaded and only its display fails.
            mediation->conditions.failing = way == Way::FailsToDisplay;
            int rewards = 0;
            // Holds the number of rewards at the moment of each end. Its length tells how often
            // the end came and its value whether the reward came first: a single 1 when watched, a
            // single 0 otherwise.
            std::vector<int> ends;
            ads.ShowRewardedVideo([&] { ++rewards; }, [&] { ends.push_back(rewards); });
            RunFrames(3);
            const int earned = way == Way::Watched ? 1 : 0;
            EXPECT_EQ(rewards, earned);
            EXPECT_THAT(ends, ElementsAre(earned));
            mediation->conditions.failing = false;
        }
    }
}

// A second request before the first ad is on screen, while the service still holds that ad, is refused or fails on
// its own: it never takes over the first one's reward or end. With bid floors it may take another ready unit, whose
// show then fails while the first is on screen.
TEST_F(BidFloors, ASecondRewardedRequestBeforeTheFirstIsOnScreenLeavesTheFirstItsRewardAndEnd) {
    for (const bool withFloors : {false, true}) {
        SCOPED_TRACE(withFloors ? "bid floors" : "default");
        mediation = std::make_shared<Services::LocalAdMediation>();
        Services::Install<Services::AdMediationService>(mediation);
        AdCallback::Reset();
        // Covers the units of both providers. At 0.03, or 30 per thousand, rf is above its floor
        // of 20 and above r at 10, so the provider with floors can have two rewarded units ready.
        Fill({{"inter", 0.01}, {"reward", 0.01}, {"d", 0.01}, {"r", 0.01}, {"rf", 0.03}});
        IAdProvider& ads = withFloors ? static_cast<IAdProvider&>(Start(3, {.DefaultId = "r", .BidfloorIds = {"rf"}}))
                                      : StartDefault();
        int firstRewards = 0;
        int secondRewards = 0;
        std::vector<int> firstEnds;
        std::vector<int> secondEnds;
        ads.ShowRewardedVideo([&] { ++firstRewards; }, [&] { firstEnds.push_back(firstRewards); });
        // No frame runs between the two requests, so the second one arrives before the first ad is
        // on screen.
        ads.ShowRewardedVideo([&] { ++secondRewards; }, [&] { secondEnds.push_back(secondRewards); });
        RunFrames(3);
        EXPECT_EQ(firstRewards, 1);
        EXPECT_THAT(firstEnds, ElementsAre(1));
        EXPECT_EQ(secondRewards, 0);
        // The refused or failed request still hears its end, once and without a reward.
        EXPECT_THAT(secondEnds, ElementsAre(0));
    }
}

TEST(AdUnitEcpmDictionary, KeepsOnlyWellFormedLinesAndTheLastOfAnId) {
    // The first idA loses its blanks and the carriage return, then gives way to the later 20. The
    // rest is dropped: a word or nan as the floor, no comma, an empty line, a blank id, and a
    // third field.
    const auto floors = AdUnitEcpmDictionary::Parse("idA, 12.5\r\nidB,abc\nidC\n\n , 3\nidD,nan\nidA,20\nidE,1,2");
    EXPECT_THAT(floors, ElementsAre(std::pair(std::string("idA"), 20.0)));
}

TEST(AdProviderChoice, TakesExactNamesAndNumbers) {
    EXPECT_EQ(NobrinAd_MaxMaster::ParseProvider("MaxBidfloorSuper"), EAdProvider::MaxBidfloorSuper);
    // A number is taken as the enumerator's value. Names must match in case, and text that fits
    // neither gives no provider, not a default one.
    EXPECT_EQ(NobrinAd_MaxMaster::ParseProvider("4"), EAdProvider::MaxBidfloorSuper);
    EXPECT_EQ(NobrinAd_MaxMaster::ParseProvider("maxbidfloorsuper"), std::nullopt);
    EXPECT_EQ(NobrinAd_MaxMaster::ParseProvider(""), std::nullopt);
}

class Revenue : public Testing::AdFixture {};

TEST_F(Revenue, CountsAnImpressionOfTheListedNetworksOnlyForAListedPlacement) {
    AdRevenueTracking tracking;
    IAdmobBiddingIdsProvider::Register(std::make_shared<AdmobBiddingIdsProvider>());
    // Ids are separated by bars. The blanks around them are ignored, as is their case, so this
    // list matches CA-pub-1 in the first case below.
    remote.values["id_Admob_Bidding"] = " idX | ca-PUB-1 |";
    AdStatic::SetCurrentAdPosition("online_bonus", EAdFormat::RewardedVideo);
    struct Case {
        std::string network, placement;
        bool impression;
    };
    // Only the network named exactly Google AdMob is held to the list. The others count with an
    // unlisted placement, and so does the lower-case admob.
    for (const Case& c : {Case{"Google AdMob", "CA-pub-1", true}, Case{"Google AdMob", "other", false},
                          Case{"AppLovin", "other", true}, Case{"admob", "other", true}}) {
        analytics->events.clear();
        const Services::AdInfo ad{
            .unitId = "u", .networkName = c.network, .networkPlacement = c.placement, .revenue = 0.5};
        tracking.ImpressionSuccessEvent(&ad, "Banner");
        ASSERT_FALSE(analytics->events.empty());
        // The paid event goes out in each case; the impression is the second event and is left out
        // for an unlisted placement.
        EXPECT_EQ(analytics->events.size(), c.impression ? 2u : 1u) << c.network << " " << c.placement;
    }
    // The events are cleared in each round, so this is the paid event of the last case.
    const Testing::SentEvent& paid = analytics->events.front();
    EXPECT_EQ(paid.name, "paid_ad_impression");
    std::vector<std::string> names;
    for (const auto& parameter : paid.parameters)
        names.push_back(parameter.name);
    EXPECT_THAT(names, ElementsAre("ad_platform", "currency", "value", "ad_unit_name", "ad_network", "ad_format",
                                   "placement", "ad_unit_network_id"));
    EXPECT_EQ(std::get<double>(paid.parameters[2].value), 0.5);
    // The placement is the current ad position, not the network's own placement, which was
    // "other".
    EXPECT_EQ(paid.Text("placement"), "online_bonus");
    // Unlike the analytics events these are not cleared between rounds: four cases give four
    // revenues, including the one without an impression.
    EXPECT_EQ(attribution->revenues.size(), 4u);
    EXPECT_EQ(attribution->revenues.back().source, "applovin_max_sdk");
}

TEST(AdEnc, DecryptsAKnownTextAndRefusesShortOnes) {
    const std::string known = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh/FlCsqWNTvsuDFIosCcgGN";
    EXPECT_EQ(AdEnc::Decrypt(known, "password"), "hello");
    std::string salt, iv;
    // A fixed salt of bytes 0 to 15 and a fixed iv of bytes 16 to 31 make the result repeatable,
    // so it can be compared with the known text.
    for (char i = 0; i < 16; ++i)
        salt += i, iv += char(i + 16);
    EXPECT_EQ(AdEnc::EncryptWith("hello", "password", salt, iv), known);

    const std::string first = AdEnc::Encrypt("text", "pw");
    // Encrypting the same text with the same password gives another result each time, so results
    // cannot be compared to tell whether texts are equal.
    EXPECT_NE(first, AdEnc::Encrypt("text", "pw"));
    EXPECT_EQ(AdEnc::Decrypt(first, "pw"), "text");

    // Joins the message and the parameter name so that one comparison checks both. A call that
    // does not throw gives "no error", and an exception of another type escapes and fails the
    // test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const AdEncArgumentError& error) {
            return std::string(error.what()) + " / " + error.ParamName();
        }
        return std::string("no error");
    };
    // Valid base64, but its 31 bytes are one fewer than a salt and an iv of 16 bytes each. Text
    // that is not base64 gets the format message instead.
    EXPECT_EQ(message([] { AdEnc::Decrypt(Engine::Crypto::ToBase64(std::string(31, 'x')), "pw"); }),
              "Invalid cipher text length / cipherText");
    EXPECT_EQ(message([] { AdEnc::Decrypt("not base64!", "pw"); }), "Invalid cipher text format / cipherText");
    EXPECT_EQ(message([] { AdEnc::Encrypt("", "pw"); }), "Plain text cannot be null or empty / plainText");
    EXPECT_EQ(message([] { AdEnc::Encrypt("a", ""); }), "Password cannot be null or empty / password");
}

}  // namespace
}  // namespace Nobrin::Advertisement::Max
