#include "game/monetization/purchases.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/services/purchases/iap_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_events.h"
#include "game/home/home_ui_root.h"
#include "game/home/reward/popup_reward.h"
#include "game/home/shop/shop_item_currency.h"
#include "game/liveops/local_time.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"
#include "services/local/event_log.h"
#include "services/registry.h"
#include "support/saved_game.h"
#include "support/whole_game.h"

namespace Game {
namespace {

using Quendel::IAPManager;
using Services::LocalStore;
using testing::IsEmpty;

// Where a kill falls, from the payment to the store hearing that the goods are saved.
enum class Step { AfterPayment, AfterGrant, AfterSave, SaveFails, AnsweredTwice, AfterConfirmation };

class PaymentsTest : public Testing::SavedGame {
protected:
    PaymentsTest() {
        Quendel::EventDispatcher::AddListener<ClaimRewardsEvent>([this](const ClaimRewardsEvent&) {
            if (freezeAt == Step::AfterGrant) Freeze();
        });
        IAPManager::OnIAPSucceed().Add([this](const Services::PurchaseRecord&) {
            if (freezeAt == Step::AfterSave) Freeze();
        });
        Start();
    }

    // A run of the game up to a store that has handed over what it held.
    void Start() {
        Launch();
        Purchases::Install();
        IAPManager::Products products;
        for (const ShopItemConfig& item : DataConfigCollection::Instance().shopItems) {
            if (!item.PackId().empty()) products.try_emplace(item.PackId(), Services::ProductType::Consumable);
        }
        IAPManager::Instance().Init(products);
        IAPManager::OnIAPSucceed().Add(&IAPManager::Instance(),
                                       [this](const Services::PurchaseRecord&) { ++reported; });
        for (int frame = 0; frame < 120 && !IAPManager::Instance().IsSettled(); ++frame) {
            Play(1.0 / 60);
        }
        ASSERT_TRUE(IAPManager::Instance().IsSettled());
        Play(0.5);
    }

    // Ends the process at once: nothing more is saved, and the store reads again what it keeps.
    void KillAndStart() {
        IAPManager::Instance().GetNode().DestroyNow();
        Kill();
        services.store = std::make_shared<LocalStore>();
        Services::Install<Services::StoreService>(services.store);
        reported = 0;
        Start();
    }

    // What a kill at this moment would leave behind: the flushed preferences and the store's file.
    void Freeze() {
        freezeAt.reset();
        frozen = {disk->values, Engine::Files::Read(LocalStore::kPendingFile).value_or("")};
    }
    void Thaw() {
        if (!frozen) return;
        disk->values = frozen->first;
        Engine::Files::Write(LocalStore::kPendingFile, frozen->second);
        frozen.reset();
    }

    // Buys and plays until the step, or through.
    void BuyUntil(const std::string& productId, const Purchases::Grant& grant, Step step) {
        // Right after another save, which a purchase's save may not wait for.
        ASSERT_TRUE(Local().Save(true));
        freezeAt = step;
        Purchases::Buy(productId, grant, [this](const Purchases::Rewards&) { ++shown; });
        disk->failCommits = step == Step::SaveFails;
        services.store->conditions.doubleAnswers = step == Step::AnsweredTwice;
        PayNow();
        if (step == Step::AfterPayment) return;
        Play(1);
        freezeAt.reset();
        disk->failCommits = false;
        services.store->conditions.doubleAnswers = false;
        Thaw();
    }

    // Until the store has taken the payment, which it hands over a frame later.
    void PayNow() {
        for (int frame = 0; frame < 60 && services.store->UnconfirmedIds().empty(); ++frame) {
            Play(1.0 / 60);
        }
        ASSERT_FALSE(services.store->UnconfirmedIds().empty()) << "The store took no payment.";
    }

    int Bought(int shopItemId) { return int(std::ranges::count(Player().iapIdsBought, shopItemId)); }
    static int OfferBought() {
        const OfferData* offer = Local().StoreModel().GetOffer(IDs::Offer::OFFER_NO_ADS);
        return offer == nullptr ? 0 : offer->totalBuy;
    }

    std::optional<Step> freezeAt;
    std::optional<std::pair<Engine::PreferenceValues, std::string>> frozen;
    int reported = 0;
    int shown = 0;
};

TEST_F(PaymentsTest, AKillAtAnyStepGrantsEachPaymentExactlyOnceByTheEndOfTheNextStart) {
    struct Product {
        const char* name;
        std::string productId;
        Purchases::Grant grant;
        std::function<void()> prepare;
    };
    const Product products[] = {
        {"coins from the shop", "coins_1", {.shopItemId = 1}, {}},
        {"the ad removal from its offer",
         "removeads",
         {.shopItemId = 7, .offer = IDs::Offer::OFFER_NO_ADS},
         [] { Local().StoreModel().CheatActiveOffer(IDs::Offer::OFFER_NO_ADS); }},
        // The bank fills only until its first purchase, so it is filled by hand here.
        {"the piggy bank", "piggy_bank", {.piggyBank = true}, [] { Local().RewardModel().Data().piggy.value = 1200; }},
    };
    const std::pair<const char*, Step> steps[] = {{"after the payment", Step::AfterPayment},
                                                  {"after the grant", Step::AfterGrant},
                                                  {"after its save", Step::AfterSave},
                                                  {"when its save fails", Step::SaveFails},
                                                  {"when the store hands it over twice", Step::AnsweredTwice},
                                                  {"after the confirmation", Step::AfterConfirmation}};
    for (const auto& [name, productId, grant, prepare] : products) {
        const int shopItemId = DataConfigCollection::Instance().GetShopItem(productId)->id;
        for (const auto& [when, step] : steps) {
            SCOPED_TRACE(std::string(name) + ", killed " + when);
            if (prepare) prepare();
            const int coins = Local().CurrentCoins();
            const int piggy = Local().RewardModel().Data().piggy.value;
            const int bought = Bought(shopItemId);
            const int offerBought = OfferBought();
            const auto payments = Services::EventLog::Read("store_purchase").size();
            BuyUntil(productId, grant, step);
            if (step == Step::AfterPayment) ASSERT_EQ(Bought(shopItemId), bought) << "The kill came too late.";
            KillAndStart();
            Play(1);

            EXPECT_EQ(Services::EventLog::Read("store_purchase").size(), payments + 1);
            EXPECT_EQ(Bought(shopItemId), bought + 1);
            EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
            // The attribution hears of each payment once: what a kill cut off before its report is reported at the
            // next start.
            EXPECT_EQ(reported, step == Step::AfterConfirmation || step == Step::AnsweredTwice ? 0 : 1);
            if (grant.piggyBank) {
                EXPECT_EQ(Local().CurrentCoins(), coins + piggy);
                EXPECT_EQ(Local().RewardModel().Data().piggy.value, 0);
            } else {
                EXPECT_EQ(Local().CurrentCoins(), coins + (grant.offer ? 500 : 250));
            }
            if (grant.offer) {
                EXPECT_TRUE(Player().noAds);
                // Also a payment granted only at the next start goes through the offer that asked for it.
                EXPECT_EQ(OfferBought(), offerBought + 1);
            }
            EXPECT_THAT(Player().purchasesAsked, IsEmpty());
        }
    }
}

TEST_F(PaymentsTest, APaymentHeldAtStartIsGrantedThroughItsShopItemAndShownByTheNextScreen) {
    ASSERT_TRUE(Local().Save(true));
    const int coins = Local().CurrentCoins();
    Engine::Files::Write(LocalStore::kPendingFile,
                         R"({"bundle_basket": {"transaction": "earlier-1", "receipt": "{}"}})");
    KillAndStart();

    EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(Bought(11), 1);
    EXPECT_EQ(Local().CurrentCoins(), coins + 1200);
    EXPECT_THAT(Player().grantedTransactions, testing::ElementsAre("earlier-1"));
    EXPECT_THAT(Stored("Player"), testing::HasSubstr(R"("grantedTransactions":["earlier-1"])"));
    // Nothing is up yet at start, so the screen that comes next shows what arrived.
    EXPECT_FALSE(DataManager::Transitioned().PurchasesToShow.empty());
}

TEST_F(PaymentsTest, APaymentWhoseSaveFailsStaysWithTheStoreUntilASaveHoldsIt) {
    ASSERT_TRUE(Local().Save(true));
    const int coins = Local().CurrentCoins();
    disk->failCommits = true;
    Purchases::Buy("coins_1", {.shopItemId = 1}, [this](const Purchases::Rewards&) { ++shown; });
    PayNow();
    Play(1);
    // A second tap meets the payment that the store still holds, and it hands it over again, for nothing.
    Purchases::Buy("coins_1", {.shopItemId = 1}, [this](const Purchases::Rewards&) { ++shown; });
    Play(1);
    EXPECT_THAT(services.store->UnconfirmedIds(), testing::ElementsAre("coins_1"));
    EXPECT_EQ(Local().CurrentCoins(), coins + 250);

    disk->failCommits = false;
    Purchases::Buy("coins_1", {.shopItemId = 1}, [this](const Purchases::Rewards&) { ++shown; });
    Play(1);
    EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
    EXPECT_EQ(Local().CurrentCoins(), coins + 250);
    EXPECT_EQ(Bought(1), 1);
    EXPECT_THAT(Stored("Player"), testing::HasSubstr(R"("CurrentCoins":)" + std::to_string(coins + 250)));
    EXPECT_EQ(reported, 1);
    // The taps after the first bought nothing new: the goods show as a payment that arrived by itself does.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Services::EventLog::Read("store_purchase").size(), 1u);
}

// On a full disk, or in a folder that may not be written, the store cannot keep its record of a payment any more
// than the game can save the goods, and the next start would know of neither: the store takes no payment then. Once
// it can write again, the purchase goes through, once.
TEST_F(PaymentsTest, APaymentThatTheStoreCannotKeepARecordOfIsNotTaken) {
    ASSERT_TRUE(Local().Save(true));
    const int coins = Local().CurrentCoins();
    // The store's file is written whole through a draft beside it, whose place a folder takes here.
    const std::filesystem::path draft =
        Engine::Files::DataFolder() / (std::string(LocalStore::kPendingFile) + ".writing");
    ASSERT_TRUE(std::filesystem::create_directories(draft));
    disk->failCommits = true;
    int failed = 0;
    const auto buy = [&] {
        Purchases::Buy(
            "coins_1", {.shopItemId = 1}, [this](const Purchases::Rewards&) { ++shown; },
            [&](const Services::Product*) { ++failed; });
        Play(1);
    };
    buy();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
    EXPECT_THAT(Services::EventLog::Read("store_purchase"), IsEmpty());
    EXPECT_EQ(Local().CurrentCoins(), coins);
    KillAndStart();
    EXPECT_EQ(Local().CurrentCoins(), coins);
    EXPECT_EQ(Bought(1), 0);

    std::filesystem::remove(draft);
    disk->failCommits = false;
    buy();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(shown, 1);
    KillAndStart();
    EXPECT_EQ(Local().CurrentCoins(), coins + 250);
    EXPECT_EQ(Bought(1), 1);
    EXPECT_EQ(Services::EventLog::Read("store_purchase").size(), 1u);
}

TEST_F(PaymentsTest, APaymentWithoutATransactionWhoseSaveFailsIsGrantedOnceWhenTheStoreHandsItOverAgain) {
    ASSERT_TRUE(Local().Save(true));
    const int coins = Local().CurrentCoins();
    // Held from before, by a store that gives no transaction: the payment is known by its product.
    Engine::Files::Write(LocalStore::kPendingFile, R"({"coins_1": {"transaction": "", "receipt": "{}"}})");
    disk->failCommits = true;
    KillAndStart();
    // A tap meets it while the writes still fail, and another once they go through.
    for (const bool fails : {true, false}) {
        disk->failCommits = fails;
        Purchases::Buy("coins_1", {.shopItemId = 1}, {});
        Play(1);
        EXPECT_EQ(Local().CurrentCoins(), coins + 250);
        EXPECT_EQ(Local().IsFailing(), fails);
    }
    EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
    EXPECT_THAT(Stored("Player"), testing::HasSubstr(R"("CurrentCoins":)" + std::to_string(coins + 250)));
    EXPECT_EQ(Bought(1), 1);
    EXPECT_EQ(reported, 1);
}

TEST_F(PaymentsTest, APaymentThatNoPurchaseOnRecordAskedForGoesThroughTheOfferThatSellsIt) {
    const struct {
        const char* productId;
        std::optional<IDs::Offer> offer;
        // Whether its screen sends a purchase record.
        bool tracked;
    } payments[] = {{"starter_pack", IDs::Offer::OFFER_BEGINNER, true},
                    {"removeads_sale", IDs::Offer::OFFER_ADS_SALE_1, false},
                    {"weekly_gold", IDs::Offer::OFFER_WEEKLY, false},
                    {"piggy_bank", std::nullopt, false},
                    {"coins_2", std::nullopt, true}};
    int number = 0;
    for (const auto& [productId, offer, tracked] : payments) {
        SCOPED_TRACE(productId);
        if (offer) Local().StoreModel().CheatActiveOffer(*offer);
        ASSERT_TRUE(Local().Save(true));
        const OfferData* before = offer ? Local().StoreModel().GetOffer(*offer) : nullptr;
        const int bought = before == nullptr ? 0 : before->totalBuy;
        const auto grant = Purchases::GrantOf(productId);
        ASSERT_TRUE(grant);
        EXPECT_EQ(grant->offer, offer);
        EXPECT_EQ(grant->tracked, tracked);
        Engine::Files::Write(LocalStore::kPendingFile, std::string(R"({")") + productId +
                                                           R"(": {"transaction": "held-)" + std::to_string(++number) +
                                                           R"(", "receipt": "{}"}})");
        KillAndStart();

        EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
        if (offer) EXPECT_EQ(Local().StoreModel().GetOffer(*offer)->totalBuy, bought + 1);
    }
}

// Only an offer that the player could buy from now takes a payment that no purchase on record asked for.
TEST_F(PaymentsTest, APaymentGoesThroughAnOfferOnlyWhileItsScreenCouldSellIt) {
    OfferData* offer = Local().StoreModel().CheatActiveOffer(IDs::Offer::OFFER_BEGINNER);
    ASSERT_NE(offer, nullptr);
    const OfferData opened = *offer;
    const struct {
        const char* name;
        std::function<void(OfferData&)> change;
        bool throughOffer;
    } cases[] = {
        {"open", [](OfferData&) {}, true},
        {"its window over", [](OfferData& data) { data.endAt = LocalTime::Timestamp(); }, false},
        {"sold out for this activation", [](OfferData& data) { data.boughtItemsInSession = {9}; }, false},
        {"ruled out", [](OfferData& data) { data.available = false; }, false},
    };
    for (const auto& [name, change, throughOffer] : cases) {
        SCOPED_TRACE(name);
        *offer = opened;
        change(*offer);
        const auto grant = Purchases::GrantOf("starter_pack");
        ASSERT_TRUE(grant);
        EXPECT_EQ(grant->offer.has_value(), throughOffer);
    }
}

class PaymentsAtHome : public Testing::WholeGame {
protected:
    void SetUp() override { services.store->SetSheet(nullptr); }
};

TEST_F(PaymentsAtHome, AShopCardThatIsGoneBeforeThePaymentLandsLeavesOnlyItsShowingUndone) {
    Boot(5);
    HomeUIRoot::Instance()->SetPage(SnapScrollPage::Tab::Shop, false);
    PlayUntil([] { return false; }, 1);
    ShopItemCurrency* card = nullptr;
    for (ShopItemCurrency* each : Engine::Scenes::FindAll<ShopItemCurrency>()) {
        if (each->LoadShopConfig()->PackId() == "coins_1") card = each;
    }
    ASSERT_NE(card, nullptr);
    const int coins = Local().CurrentCoins();
    card->BtnBuy_Pressed();
    ASSERT_TRUE(PlayUntil([&] { return !services.store->UnconfirmedIds().empty(); }));
    card->GetNode().DestroyNow();
    PlayUntil([] { return false; }, 1);

    EXPECT_EQ(Local().CurrentCoins(), coins + 250);
    EXPECT_THAT(Stored("Player"), testing::HasSubstr(R"("CurrentCoins":)" + std::to_string(coins + 250)));
    EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
    EXPECT_THAT(Sent("iap_track", "action_name"), testing::Contains("_purchase_success"));
    EXPECT_EQ(Services::EventLog::Read("attribution_event").size(), 1u);
}

// Nobody outside hears of a grant that no write holds: the analytics hear of the purchase and of its coins once a save
// holds them, and once.
TEST_F(PaymentsAtHome, APurchaseIsReportedOnlyOnceASaveHoldsItsGoods) {
    Boot(5);
    const auto successes = [] { return std::ranges::count(Sent("iap_track", "action_name"), "_purchase_success"); };
    const auto coinsIn = [] { return std::ranges::count(Sent("hard_currency", "value"), "250"); };
    disk->failCommits = true;
    Purchases::Buy("coins_1", {.shopItemId = 1}, {});
    ASSERT_TRUE(PlayUntil([&] { return Local().IsFailing(); }, 5));
    PlayUntil([] { return false; }, 1);
    EXPECT_EQ(successes(), 0);
    EXPECT_EQ(coinsIn(), 0);

    disk->failCommits = false;
    ASSERT_TRUE(PlayUntil([&] { return !Local().IsFailing(); }, 5));
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(coinsIn(), 1);
    EXPECT_THAT(Stored("Player"), testing::HasSubstr(R"("grantedTransactions":["local-)"));
}

TEST_F(PaymentsAtHome, WhatTheStoreHeldAtStartIsGrantedBeforeTheHomeScreenOpensAndShownThere) {
    Engine::Files::Write(LocalStore::kPendingFile, R"({"removeads": {"transaction": "earlier-1", "receipt": "{}"}})");
    Boot(5);

    EXPECT_TRUE(Player().noAds);
    EXPECT_THAT(services.store->UnconfirmedIds(), IsEmpty());
    const Engine::Ref<PopupReward> popup = Engine::Scenes::FindFirst<PopupReward>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Displayed());
    EXPECT_EQ(Services::EventLog::Read("attribution_event").size(), 1u);
}

}  // namespace
}  // namespace Game
