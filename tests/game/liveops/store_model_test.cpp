/*
 * Checks which special offers are on show as time passes, as the game closes and reopens, and as
 * the player buys things. Each test works on the store model of a launched saved game: it edits
 * live config rows or clears the saved offers, runs an activation pass, then compares the saved
 * offer data with what is shown. Clock moves close windows and run cooldowns down, and the tests
 * start a pass themselves wherever they expect a new offer.
 */
#include "game/liveops/store/store_model.h"

#include <gmock/gmock.h>

#include "game/config/ab_test_manager.h"
#include "game/config/remote/special_offers_config.h"
#include "game/data/data_events.h"
#include "game/liveops/rewards/reward_model.h"
#include "support/saved_game.h"
#include "support/time_zone.h"

namespace Game {
namespace {

using enum IDs::Offer;

class Offers : public Testing::SavedGame {
protected:
    Offers() {
        Launch();
        Player().CurrentLevel = 40;
    }

    static StoreModel& Model() { return Local().StoreModel(); }
    // Hands out the row inside the loaded config, so a test's change to it reaches the passes that
    // follow. The id must have a row, because the search result is dereferenced directly.
    static OfferConfig& Row(IDs::Offer id) {
        auto& rows = ABTestManager::Instance().SpecialOffersConfig().Value()->offers;
        return *std::ranges::find(rows, id, &OfferConfig::id);
    }
    static bool Shows(IDs::Offer id) { return Model().IsOfferAvailable(id); }
};

TEST_F(Offers, ACooldownThatRunsOutLeavesThePairToTheController) {
    Row(OFFER_NO_ADS).duration = 100;
    Row(OFFER_NO_ADS).cooldown = 50;
    Row(OFFER_ADS_SALE_1).duration = 1000;
    Row(OFFER_ADS_SALE_1).cooldown = 50;
    Model().AutoActiveOffers();
    EXPECT_TRUE(Shows(OFFER_NO_ADS));
    EXPECT_EQ(Model().GetOffer(OFFER_ADS_SALE_1), nullptr);

    // The base's window of 100 s closes 5 s before this ends, which leaves about 45 s of its 50 s
    // cooldown.
    Play(105, 0.25);
    EXPECT_FALSE(Shows(OFFER_NO_ADS));
    EXPECT_GT(Model().GetOffer(OFFER_NO_ADS)->cooldown, 0);
    Model().AutoActiveOffers();
    EXPECT_TRUE(Shows(OFFER_ADS_SALE_1));

    // The sale is on, so the base's cooldown running out brings the base back neither in its window nor on screen.
    Play(60, 0.25);
    EXPECT_EQ(Model().GetOffer(OFFER_NO_ADS)->cooldown, 0);
    EXPECT_EQ(Model().GetOffer(OFFER_NO_ADS)->activations, 1);
    EXPECT_FALSE(Shows(OFFER_NO_ADS));
    EXPECT_TRUE(Shows(OFFER_ADS_SALE_1));

    // Ads removed in the shop: after the sale, its cooldown and another pass, neither shows again.
    Player().noAds = true;
    // The sale needs 1000 s of window and 50 s of cooldown. With the 60 s played above, 1160 s
    // have passed since it came on, so both are over.
    Play(1100, 0.25);
    Model().AutoActiveOffers();
    Play(60, 0.25);
    EXPECT_FALSE(Shows(OFFER_NO_ADS));
    EXPECT_FALSE(Shows(OFFER_ADS_SALE_1));
}

TEST_F(Offers, AWeekendOfferRunsFromFridayToSundayOnTheLocalCalendar) {
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        Testing::TimeZone local(clock, zone);
        local.SetLocalNow({2026, 3, 7, 12});
        // Without this, the weekly entry made for the previous zone would still be there and its
        // stamps would be compared again.
        Model().Data().offers.clear();
        Model().AutoActiveOffers();
        const OfferData* weekly = Model().GetOffer(OFFER_WEEKLY);
        ASSERT_NE(weekly, nullptr);
        // The stamps hold local wall time counted as if it were UTC: Friday 6 March 00:00:00 and
        // Sunday 8 March 23:59:59, 259199 s apart. That is why one pair of numbers fits all three
        // zones, even Los Angeles, whose clocks go forward on that Sunday.
        EXPECT_EQ(weekly->startAt, 1772755200);
        EXPECT_EQ(weekly->endAt, 1773014399);
        EXPECT_TRUE(Shows(OFFER_WEEKLY));

        local.SetLocalNow({2026, 3, 9, 0, 0, 1});
        EXPECT_FALSE(Shows(OFFER_WEEKLY));
        EXPECT_FALSE(Model().CanActiveOffer(Row(OFFER_WEEKLY)));
    }

    // A day that is no day skips the offer instead of failing the pass.
    Model().Data().offers.clear();
    Row(OFFER_WEEKLY).daysOfWeek = {"Saturday", "Sonday"};
    // The pass is started through the event here. The offers were just cleared, so the beginner
    // entry found below shows that the pass ran on past the bad row.
    EXPECT_NO_THROW(Quendel::EventDispatcher::Raise(LevelChangedEvent{}));
    EXPECT_EQ(Model().GetOffer(OFFER_WEEKLY), nullptr);
    EXPECT_NE(Model().GetOffer(OFFER_BEGINNER), nullptr);
}

TEST_F(Offers, CooldownsCatchUpOnResumeAndAtLaunchWhileWindowsDoNot) {
    Model().AutoActiveOffers();
    OfferData* starter = Model().GetOffer(OFFER_BEGINNER);
    ASSERT_NE(starter, nullptr);
    starter->cooldown = 5000;
    const int endAt = starter->endAt;

    Away(3600);
    EXPECT_EQ(Model().GetOffer(OFFER_BEGINNER)->cooldown, 1400);
    // The end stamp stays put and only the distance to it shrinks: 172800 s of window less the
    // hour away leaves 169200.
    EXPECT_EQ(Model().GetOffer(OFFER_BEGINNER)->GetEndCountdown(), float(endAt - (1772884800 + 3600)));
    Restart(1000);
    EXPECT_EQ(Model().GetOffer(OFFER_BEGINNER)->cooldown, 400);
    Close();
    // Compares the saved text itself, so renaming or reordering a saved field fails here. The
    // cooldown is 5000 - 3600 - 1000 = 400, while both window stamps are as first written.
    EXPECT_THAT(Stored("Store"), testing::HasSubstr(R"({"offers":[{"startAt":1772884800,"endAt":1773057600,"id":1,)"
                                                    R"("activations":1,"cooldown":400,"totalBuy":0,"available":true,)"
                                                    R"("boughtItemsInSession":[]},)"));
    Launch();
    // Three days are 259200 s, more than the 400 s of cooldown left, which stops at 0 instead of
    // going negative, and more than the whole 172800 s window.
    Restart(3 * 86400);
    EXPECT_EQ(Model().GetOffer(OFFER_BEGINNER)->cooldown, 0);
    // Its window closed while the game was away, which starts no cooldown.
    EXPECT_FALSE(Shows(OFFER_BEGINNER));
}

TEST_F(Offers, APackBoughtInTheShopTakesItsOfferOffAtOnce) {
    struct Case {
        int shopItem;
        IDs::Offer offer;
    };
    for (const Case& bought : {Case{9, OFFER_BEGINNER}, Case{7, OFFER_NO_ADS}}) {
        SCOPED_TRACE(bought.shopItem);
        Player().iapIdsBought.clear();
        Player().noAds = false;
        Model().Data().offers.clear();
        Model().AutoActiveOffers();
        ASSERT_TRUE(Shows(bought.offer));
        int updates = 0;
        // An update may carry no offer, hence the null check before the id. The lambda refers to
        // locals of this loop pass, so the listener has to be removed before the pass ends.
        const auto listener = Quendel::EventDispatcher::AddListener<SpecialOfferUpdatedEvent>(
            [&](const SpecialOfferUpdatedEvent& event) { updates += event.offer && event.offer->id == bought.offer; });
        Local().RewardModel().ClaimIAPRewards(bought.shopItem, "shop");
        Quendel::EventDispatcher::RemoveListener<SpecialOfferUpdatedEvent>(listener);
        // Not only hidden from the next look: the button on the home screen hears of it.
        EXPECT_FALSE(Shows(bought.offer));
        EXPECT_EQ(updates, 1);
    }
    // Coins bought leave the offers as they were.
    Player().iapIdsBought.clear();
    // The last case bought the removal of ads, which would keep that offer hidden whatever the
    // coins do.
    Player().noAds = false;
    Model().Data().offers.clear();
    Model().AutoActiveOffers();
    Local().RewardModel().ClaimIAPRewards(1, "shop");
    EXPECT_TRUE(Shows(OFFER_BEGINNER));
    EXPECT_TRUE(Shows(OFFER_NO_ADS));
}

}  // namespace
}  // namespace Game
