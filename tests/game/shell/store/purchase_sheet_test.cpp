/*
 * Drives a purchase of coins_1 through the sheet that the local store puts up, from Purchases::Buy
 * to the coins, the store's unconfirmed ids and the logged events. The fixture opens one purchase
 * in advance, so a test begins with a sheet at rest that is asking. Tests that need a slow store,
 * or a sheet that is just opening, cancel that purchase first, wait until the sheet has gone and
 * buy again.
 */
#include <gmock/gmock.h>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "framework/services/purchases/iap_manager.h"
#include "game/data/local_data_manager.h"
#include "game/monetization/purchases.h"
#include "game/shell/store/purchase_sheet_panel.h"
#include "game/shell/store/store_purchase_sheet.h"
#include "services/local/event_log.h"
#include "support/pointer.h"
#include "support/screenshot.h"
#include "support/whole_game.h"

namespace Game {
namespace {

using Quendel::IAPManager;

class PurchaseSheetTest : public Testing::WholeGame {
protected:
    void SetUp() override {
        services.store->SetSheet(std::make_shared<StorePurchaseSheet>());
        Boot();
        // The products become known while the game plays, so the purchase waits until coins_1 can
        // be looked up.
        ASSERT_TRUE(PlayUntil([] { return IAPManager::Instance().GetProduct("coins_1") != nullptr; }));
        // Read before the purchase, so that the tests check the difference and not what a new
        // player owns.
        coinsBefore = LocalDataManager::Instance()->CurrentCoins();
        // As the shop's coin card buys it.
        Purchases::Buy("coins_1", {.shopItemId = 1}, {});
        // The panel may not exist yet, so it is looked up again on each try. It must also have
        // stopped moving, so that the first tap of a test meets a sheet at rest.
        ASSERT_TRUE(PlayUntil([&] {
            sheet = Engine::Scenes::FindFirst<PurchaseSheetPanel>();
            return sheet && sheet->Displayed() && !sheet->Transiting();
        }));
    }

    // The panel found in SetUp also serves the later purchases of a test: the sheet that shows for
    // a second Buy is expected to be this same one.
    PurchaseSheetPanel* Sheet() const { return sheet.Get(); }
    // Throws instead of returning null, so a renamed button fails the test by its name. Whether
    // the button can be tapped is not checked; for that the tests use the result of TapNamed.
    Engine::Node& Find(std::string_view name) const {
        for (Engine::Button* button : sheet->GetNode().GetAllInChildren<Engine::Button>()) {
            if (button->GetNode().Name() == name) return button->GetNode();
        }
        throw std::logic_error("The sheet has no " + std::string(name));
    }

    Engine::Ref<PurchaseSheetPanel> sheet;
    int coinsBefore = 0;
};

TEST_F(PurchaseSheetTest, BuyingGrantsAndSavesOnceAndClosesTheSheet) {
    Testing::OfferScreenshot("purchase_sheet");
    Testing::Tap(Find("BuyButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed(); }));
    // The condition never holds, so this plays for the full second and its false result is
    // ignored. A second grant would have come by then and would show in the coins.
    PlayUntil([] { return false; }, 1);

    EXPECT_EQ(LocalDataManager::Instance()->CurrentCoins(), coinsBefore + 250);
    // An id left here would mean coins granted for a purchase that was never confirmed to the
    // store.
    EXPECT_THAT(services.store->UnconfirmedIds(), testing::IsEmpty());
    const auto attribution = Services::EventLog::Read("attribution_event");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["product_id"].AsString(), "coins_1");
    // The factor is a float widened to double, about 0.649999976. With a plain 0.65 the product
    // would be off by some 0.00000002, far more than EXPECT_DOUBLE_EQ lets pass.
    EXPECT_DOUBLE_EQ(attribution[0]["revenue"].AsDouble(), 0.99 * double(0.65f));
    EXPECT_EQ(attribution[0]["callback_parameters"].Dump(), R"({"tax_included":"TRUE","tax_amount":"0.65"})");
}

TEST_F(PurchaseSheetTest, CancellingGrantsNothingAndReportsTheFailure) {
    Testing::Tap(Find("CancelButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed(); }));
    PlayUntil([] { return false; }, 1);

    EXPECT_EQ(LocalDataManager::Instance()->CurrentCoins(), coinsBefore);
    // ElementsAre wants exactly this one entry, so a second error or a success beside it fails
    // too.
    EXPECT_THAT(Sent("iap_track", "action_name"), testing::ElementsAre("_purchase_error"));
    EXPECT_THAT(Services::EventLog::Read("attribution_event"), testing::IsEmpty());
}

TEST_F(PurchaseSheetTest, ABackPressWhileTheSheetOpensLeavesItAskingAndBuyingStillPays) {
    Testing::Tap(Find("CancelButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed() && !Sheet()->Transiting(); }));
    Purchases::Buy("coins_1", {.shopItemId = 1}, {});
    // Stops while the sheet is still moving, so that the key arrives in the middle of the opening.
    ASSERT_TRUE(PlayUntil([&] { return Sheet()->Transiting(); }));
    Testing::PressKey(Engine::Key::Escape);
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Transiting(); }));
    // Had the key cancelled the purchase, the sheet would be gone once the movement ended.
    ASSERT_TRUE(Sheet()->Displayed());

    Testing::Tap(Find("BuyButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed(); }));
    PlayUntil([] { return false; }, 1);
    EXPECT_EQ(LocalDataManager::Instance()->CurrentCoins(), coinsBefore + 250);
    EXPECT_THAT(services.store->UnconfirmedIds(), testing::IsEmpty());
}

TEST_F(PurchaseSheetTest, ASlowStoreHasTheSheetHoldEveryInputFromTheRequestUntilItAsks) {
    Testing::Tap(Find("CancelButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed() && !Sheet()->Transiting(); }));
    // Two seconds outlast the opening, so the sheet can be met at rest and still waiting.
    services.store->conditions.delaySeconds = 2;
    Purchases::Buy("coins_1", {.shopItemId = 1}, {});
    // Inside the request: nothing beneath takes the back key, nor acts on a tap of this moment.
    EXPECT_TRUE(Engine::Input::IsKeyboardCaptured());
    ASSERT_TRUE(PlayUntil([&] { return Sheet()->Displayed() && !Sheet()->Transiting(); }));
    EXPECT_TRUE(Sheet()->IsWaiting());
    Testing::OfferScreenshot("purchase_sheet_waiting");
    Testing::PressKey(Engine::Key::Escape);
    Testing::Tap(Engine::Vec2(40, 40));
    EXPECT_FALSE(Testing::TapNamed("BuyButton"));
    EXPECT_FALSE(Testing::TapNamed("CloseButton"));
    // Still within the store's delay, and long enough for a wrong close to show.
    PlayUntil([] { return false; }, 0.5);
    EXPECT_TRUE(Sheet()->Displayed());

    // Three seconds cover what is left of the delay of two.
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->IsWaiting(); }, 3));
    ASSERT_TRUE(Testing::TapNamed("BuyButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed(); }));
    PlayUntil([] { return false; }, 1);
    EXPECT_EQ(LocalDataManager::Instance()->CurrentCoins(), coinsBefore + 250);
    EXPECT_FALSE(Engine::Input::IsKeyboardCaptured());
}

TEST_F(PurchaseSheetTest, ASlowStoreThatAnswersWithoutAskingClosesTheWaitingSheetAfterTheCallerHeard) {
    Testing::Tap(Find("CancelButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed() && !Sheet()->Transiting(); }));
    services.store->conditions.delaySeconds = 2;
    // With both conditions set, the store fails the purchase only after the delay, and the sheet
    // never gets to ask.
    services.store->conditions.offline = true;
    int failures = 0;
    Purchases::Buy("coins_1", {.shopItemId = 1}, {}, [&](const Services::Product*) { ++failures; });
    ASSERT_TRUE(PlayUntil([&] { return Sheet()->Displayed() && !Sheet()->Transiting(); }));
    EXPECT_TRUE(Sheet()->IsWaiting());
    ASSERT_TRUE(PlayUntil([&] { return failures > 0; }, 3));
    // The order matters: the caller hears of the failure while the sheet still holds the keyboard,
    // and the hold ends only after the sheet has gone.
    EXPECT_TRUE(Engine::Input::IsKeyboardCaptured()) << "The sheet let go before it had gone.";
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed(); }));
    PlayUntil([] { return false; }, 0.5);
    EXPECT_FALSE(Engine::Input::IsKeyboardCaptured());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(LocalDataManager::Instance()->CurrentCoins(), coinsBefore);
}

TEST_F(PurchaseSheetTest, TheCrossCancelsToo) {
    Testing::Tap(Find("CloseButton"));
    ASSERT_TRUE(PlayUntil([&] { return !Sheet()->Displayed(); }));
    EXPECT_THAT(Sent("iap_track", "action_name"), testing::ElementsAre("_purchase_error"));
}

}  // namespace
}  // namespace Game
