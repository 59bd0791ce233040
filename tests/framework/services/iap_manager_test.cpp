/*
 * Runs IAPManager against the local store, with a scripted sheet that holds each question until
 * the test answers for the player. A purchase spreads over frames: the store asks, takes the
 * answer, the manager runs the grant in a later frame and then confirms the purchase to the store.
 * What is paid but not confirmed outlasts a restart. The fixture gathers the outcomes in lists, so
 * a test runs frames first and compares afterwards.
 */
#include "framework/services/purchases/iap_manager.h"

#include <deque>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/services/purchases/iap_control.h"
#include "services/local/event_log.h"
#include "services/local/local_store.h"
#include "services/registry.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using Services::LocalStore;
using Services::Product;
using testing::ElementsAre;
using testing::IsEmpty;

// The player's side of the local store: each question waits until the test answers it.
struct ScriptedSheet final : Services::PurchaseSheet {
    struct Question {
        std::string productId;
        std::function<void(bool)> answer;
    };

    void Ask(const Product& product, std::function<void(bool buy)> answer) override {
        // The product is a reference made for the call, while the question waits longer, so the id
        // is copied.
        questions.push_back({product.id, std::move(answer)});
    }
    // False when nobody asked.
    bool Answer(bool buy) {
        if (questions.empty()) return false;
        // The question leaves the queue before its answer runs, because the answer may lead to
        // another Ask, which adds to the same queue.
        const Question question = std::move(questions.front());
        questions.pop_front();
        question.answer(buy);
        return true;
    }

    std::deque<Question> questions;
};

class IAPManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The catalogue lacks "unlisted", which Start still asks for, so that there is a product
        // the store does not know.
        Engine::Assets::OverrideText("config/StoreCatalogue", R"([
            {"id": "coins_1", "price": "1.99", "currency": "USD", "symbol": "$"},
            {"id": "coins_2", "price": "4.99", "currency": "USD", "symbol": "$"}])");
        Start();
    }

    // A fresh run: a new store and a new manager over the same preferences and files.
    void Start(bool waitForStore = true, Services::Conditions conditions = {}) {
        if (manager) {
            manager->GetNode().Destroy();
            // The frame lets Destroy take effect. If the old manager were still there, Instance
            // could hand it back, and a second Init on it would count for nothing.
            Testing::RunFrames();
        }
        // The wait at the end looks for a first entry, so old ones have to go. The grants and
        // failures stay and add up across a restart.
        readiness.clear();
        store = std::make_shared<LocalStore>();
        store->SetSheet(sheet);
        store->conditions = conditions;
        Services::Install<Services::StoreService>(store);
        manager = IAPManager::Instance();
        manager->Init({{"coins_1", Services::ProductType::Consumable},
                       {"coins_2", Services::ProductType::Consumable},
                       {"unlisted", Services::ProductType::Consumable}},
                      [this](bool ready) { readiness.push_back(ready); });
        // A failed ASSERT leaves Start but not the test that called it. Passing false skips the
        // wait and lets a test look at the manager before the store is ready.
        if (waitForStore) ASSERT_TRUE(Testing::RunUntil([&] { return !readiness.empty(); }));
    }

    // Buys with callbacks that count the grants of each id.
    void Buy(const std::string& id) {
        // A failure can come without a product; it is noted as the word "null".
        manager->Purchase(
            id, [this](const Product& product) { granted.push_back(product.id); },
            [this](const Product* product) { failed.push_back(product ? product->id : "null"); });
    }

    std::shared_ptr<ScriptedSheet> sheet = std::make_shared<ScriptedSheet>();
    std::shared_ptr<LocalStore> store;
    Engine::Ref<IAPManager> manager;
    std::vector<bool> readiness;
    std::vector<std::string> granted;
    std::vector<std::string> failed;
};

TEST_F(IAPManagerTest, ABoughtProductIsGrantedOnceAndConfirmedOnlyAfterTheGrant) {
    int succeedEvents = 0;
    // Listeners run between the grant and the confirmation, and this one checks both sides of that
    // moment.
    IAPManager::OnIAPSucceed().Add([&](const Services::PurchaseRecord& purchase) {
        ++succeedEvents;
        EXPECT_THAT(granted, ElementsAre("coins_1"));
        // The grant has run, but the store has not heard of it yet.
        EXPECT_THAT(store->UnconfirmedIds(), ElementsAre("coins_1"));
        EXPECT_FALSE(purchase.product.transactionId.empty());
    });
    EXPECT_THAT(readiness, ElementsAre(true));
    Buy("coins_1");
    EXPECT_THAT(sheet->questions, IsEmpty()) << "The store asked inside the call.";
    ASSERT_TRUE(Testing::RunUntil([&] { return !sheet->questions.empty(); }));
    ASSERT_TRUE(sheet->Answer(true));
    EXPECT_THAT(granted, IsEmpty()) << "The grant ran inside the store's callback.";
    // Answering does not run the grant itself. The grant and then the confirmation follow in these
    // frames.
    Testing::RunFrames(2);

    EXPECT_THAT(granted, ElementsAre("coins_1"));
    EXPECT_EQ(succeedEvents, 1);
    EXPECT_THAT(store->UnconfirmedIds(), IsEmpty());
    EXPECT_THAT(failed, IsEmpty());
    EXPECT_EQ(Services::EventLog::Read("store_confirm").size(), 1u);
}

TEST_F(IAPManagerTest, CancellingRunsTheFailurePathAndGrantsNothing) {
    std::vector<const Product*> failures;
    IAPManager::OnIAPFailed().Add([&](const Product* product) { failures.push_back(product); });
    int tracked = 0;
    IAPManager::OnTrackIAPFailed().Add([&] { ++tracked; });
    manager->Purchase(
        "coins_2", [this](const Product& product) { granted.push_back(product.id); }, IAPManager::TrackIAPFailed);
    ASSERT_TRUE(Testing::RunUntil([&] { return !sheet->questions.empty(); }));
    sheet->Answer(false);
    Testing::RunFrames(2);

    EXPECT_THAT(granted, IsEmpty());
    ASSERT_EQ(failures.size(), 1u);
    // The pointer is read after the callback has returned, so the product behind it has to outlive
    // that call.
    EXPECT_EQ(failures[0]->id, "coins_2");
    EXPECT_EQ(tracked, 1);
    EXPECT_THAT(store->UnconfirmedIds(), IsEmpty());
    // A cancelled purchase leaves nothing behind: the next one asks again.
    Buy("coins_2");
    EXPECT_TRUE(Testing::RunUntil([&] { return !sheet->questions.empty(); }));
}

TEST_F(IAPManagerTest, WithoutAReadyStoreOrAKnownProductAPurchaseFailsAndStartsNothing) {
    Buy("unlisted");
    EXPECT_THAT(failed, ElementsAre("null"));

    failed.clear();
    // The first tap comes before the store has reported, the second after it has reported that it
    // is not ready. Both fail with no product, and the frames that follow must bring neither a
    // question nor a grant.
    Start(false, {.offline = true});
    Buy("coins_1");
    EXPECT_THAT(failed, ElementsAre("null"));
    ASSERT_TRUE(Testing::RunUntil([&] { return !readiness.empty(); }));
    EXPECT_THAT(readiness, ElementsAre(false));
    Buy("coins_1");
    Testing::RunFrames(5);
    EXPECT_THAT(failed, ElementsAre("null", "null"));
    EXPECT_THAT(sheet->questions, IsEmpty());
    EXPECT_THAT(granted, IsEmpty());
}

TEST_F(IAPManagerTest, EachPurchaseRunsItsOwnCallbacksWhateverTheOrderOfTheirEnds) {
    // With no sheet the store decides by itself from choice. Defer leaves the first purchase open
    // while a second one starts and ends.
    store->choice = LocalStore::Choice::Defer;
    store->SetSheet(nullptr);
    int deferrals = 0;
    manager->Purchase(
        "coins_1", [this](const Product& product) { granted.push_back("A:" + product.id); }, {},
        [&](const Product&) { ++deferrals; });
    ASSERT_TRUE(Testing::RunUntil([&] { return deferrals == 1; }));

    store->choice = LocalStore::Choice::Buy;
    manager->Purchase("coins_2", [this](const Product& product) { granted.push_back("B:" + product.id); });
    ASSERT_TRUE(Testing::RunUntil([&] { return !granted.empty(); }));
    // The first purchase ends last. The prefixes in the grants show that its own callback runs,
    // not that of the latest purchase.
    EXPECT_TRUE(store->ResolveDeferred("coins_1", true));
    Testing::RunFrames(3);

    EXPECT_THAT(granted, ElementsAre("B:coins_2", "A:coins_1"));
    EXPECT_THAT(store->UnconfirmedIds(), IsEmpty());
}

TEST_F(IAPManagerTest, APaidPurchaseWhoseGrantNeverRanIsDeliveredAtTheNextTapWithoutASecondCharge) {
    // The game dies after the payment, in the middle of the grant.
    manager->Purchase("coins_1", [](const Product&) { throw std::runtime_error("killed"); });
    ASSERT_TRUE(Testing::RunUntil([&] { return !sheet->questions.empty(); }));
    sheet->Answer(true);
    // The grant throws in these frames, so the confirmation that comes after it is not reached and
    // the payment stays open for the next run.
    Testing::RunFrames(2);
    Start();
    EXPECT_THAT(store->UnconfirmedIds(), ElementsAre("coins_1"));

    // This tap supplies a working grant for the open payment, which is then delivered and
    // confirmed without a new question. The event log holds one purchase over both runs.
    Buy("coins_1");
    Testing::RunFrames(5);
    EXPECT_THAT(granted, ElementsAre("coins_1"));
    EXPECT_THAT(sheet->questions, IsEmpty()) << "The player was asked to pay again.";
    EXPECT_EQ(Services::EventLog::Read("store_purchase").size(), 1u);
    EXPECT_THAT(store->UnconfirmedIds(), IsEmpty());
}

TEST_F(IAPManagerTest, ASecondTapDuringAPurchaseDoesNotTakeOverItsGrant) {
    Buy("coins_1");
    manager->Purchase(
        "coins_1", [this](const Product&) { granted.push_back("second"); },
        [this](const Product*) { failed.push_back("second"); });
    // The second tap fails inside its own call and leaves the callbacks of the first in place.
    EXPECT_THAT(failed, ElementsAre("second"));
    ASSERT_TRUE(Testing::RunUntil([&] { return !sheet->questions.empty(); }));
    sheet->Answer(true);
    Testing::RunFrames(2);
    EXPECT_THAT(granted, ElementsAre("coins_1"));
}

TEST_F(IAPManagerTest, PricesComeFromTheStoreAndFromTheCacheUntilItIsReady) {
    EXPECT_EQ(manager->GetProductLocalizedPrice("coins_1"), "$1.99");
    EXPECT_EQ(manager->GetProductLocalizedPrice("unlisted"), std::nullopt);
    // Kept at once, but not as progress: a quit that cannot save it loses nothing that the player would miss.
    EXPECT_TRUE(Engine::Prefs::HasKey("m_cacheLocalizedPrices"));
    EXPECT_FALSE(Engine::Prefs::ProgressUnsaved());
    Engine::Prefs::Save();

    Start(false);
    EXPECT_EQ(manager->GetProductLocalizedPrice("coins_1"), "$1.99");
    // The first run asked for the price of coins_1 but not for this one, so the cache has nothing
    // to offer.
    EXPECT_EQ(manager->GetProductLocalizedPrice("coins_2"), std::nullopt);
    char32_t first = 0;
    char32_t last = 0;
    // Before the store is ready the number is 0, though the symbol is filled in already.
    EXPECT_EQ(manager->GetProductLocalizedPrice("coins_1", first, last), Decimal());
    EXPECT_EQ(first, U'$');
}

TEST_F(IAPManagerTest, TheNumericPriceTakesTheSymbolsBeforeAndAfterTheNumber) {
    Engine::Assets::OverrideText("config/StoreCatalogue", R"([
        {"id": "coins_1", "price": "1.99", "symbol": "$"},
        {"id": "coins_2", "price": "4.50", "symbol": ""}])");
    Start();
    struct Case {
        std::string id;
        std::string expected;
        char32_t first;
        char32_t last;
    };
    for (const Case& c :
         {Case{"coins_1", "1.99", U'$', U' '}, Case{"coins_2", "4.5", U' ', U' '}, Case{"unlisted", "0", U' ', U' '}}) {
        // Both start at 0, so a space afterwards shows that the method wrote it: that is what it
        // gives where there is no symbol.
        char32_t first = 0;
        char32_t last = 0;
        EXPECT_EQ(manager->GetProductLocalizedPrice(c.id, first, last).ToString(), c.expected) << c.id;
        EXPECT_EQ(first, c.first) << c.id;
        EXPECT_EQ(last, c.last) << c.id;
    }
}

// The second controller, wherever a scene holds it, starts the same store with nothing to sell: the store answers that
// it has no products for it, and the game's own purchases go on as before.
TEST_F(IAPManagerTest, ASecondControllerThatStartsTheStoreLeavesTheGamesPurchasesServed) {
    IAPControl& control = IAPControl::Instance();
    Testing::RunFrames(5);
    EXPECT_FALSE(control.IsInitialized());

    ASSERT_NE(manager->GetProduct("coins_1"), nullptr);
    Buy("coins_1");
    ASSERT_TRUE(Testing::RunUntil([&] { return !sheet->questions.empty(); }));
    sheet->Answer(true);
    Testing::RunFrames(2);
    EXPECT_THAT(granted, ElementsAre("coins_1"));
    EXPECT_THAT(store->UnconfirmedIds(), IsEmpty());
    // The fixture does not hold this controller, so the test takes it out of the scene itself.
    control.GetNode().Destroy();
}

TEST_F(IAPManagerTest, OnlyTheFirstInitCounts) {
    int calls = 0;
    // Nothing of a second Init is taken up: the empty list is ignored and the callback does not
    // run, so a caller must not wait for it.
    manager->Init({}, [&](bool) { ++calls; });
    Testing::RunFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(readiness, ElementsAre(true));
}

}  // namespace
}  // namespace Quendel
