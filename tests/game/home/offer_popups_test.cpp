/*
 * Opens the offer popups over a launched saved game and checks their labels, reward rows,
 * countdowns and closing. A test first makes its offer active through the store model's cheats,
 * then opens the popup on the fixture's panel stack and reads what it shows. Changes made in the
 * store afterwards reach a popup as time is run, or through an explicit Refresh in the case of a
 * weekly card.
 */
#include "engine/ui/label.h"
#include "framework/ui/panel_template.h"
#include "game/config/records/shop_item_config.h"
#include "game/home/offers/popup_special_offer.h"
#include "game/home/offers/popup_weekly_sale.h"
#include "game/home/offers/reward_view_inf.h"
#include "game/home/offers/weekly_pack_view.h"
#include "game/liveops/store/store_model.h"
#include "support/find_named.h"
#include "support/panel_screen.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using namespace Testing;

struct OfferPopupsTest : SavedGame {
    void SetUp() override {
        Launch();
        screen = &PanelScreen::Create();
    }

    // The offer is made active before its popup is built, and Variant picks the template for it.
    // Running on until the transition is over lets the caller press Back or read positions on a
    // popup that stands still.
    Engine::Ref<PopupSpecialOffer> Open(IDs::Offer offer) {
        Local().StoreModel().CheatActiveOffer(offer);
        Engine::Ref<PopupSpecialOffer> popup = screen->PushPanelToTop(
            Quendel::PanelTemplate<PopupSpecialOffer>(PopupSpecialOffer::Variant(offer)).Get(), false);
        RunUntil([popup] { return !popup->Transiting(); });
        return popup;
    }

    // Lists the texts of the switched-on cells in child order, so one comparison covers both how
    // many rewards a row shows and their sequence.
    static std::vector<std::string> ShownCells(const Engine::Node& row) {
        std::vector<std::string> texts;
        for (const Engine::Node* cell : row.Children()) {
            if (!cell->IsActive()) continue;
            const RewardViewInf& view = *cell->Get<RewardViewInf>();
            // A timed reward is written to a label of its own, which gives "1h" where a counted
            // one gives "x1".
            texts.push_back(view.reward().type == IDs::RwType::r_InfDuration ? view.m_txtRewardInf->Text()
                                                                             : view.m_txtReward->Text());
        }
        return texts;
    }

    PanelScreen* screen = nullptr;
};

TEST_F(OfferPopupsTest, StarterPackPutsCoinsInTheirLabelAndFillsTheTopRowBeforeTheBottomOne) {
    const auto popup = Open(IDs::Offer::OFFER_BEGINNER);
    const Engine::Node& node = popup->GetNode();
    EXPECT_EQ(LabelText(node, "Coins"), "800");
    // Five rewards come with the coins: four fill the top row and the fifth goes to the bottom
    // one.
    EXPECT_EQ(ShownCells(*FindNamed(node, "Rewards")), (std::vector<std::string>{"x1", "x1", "x1", "x1"}));
    EXPECT_EQ(ShownCells(*FindNamed(node, "BottomRewards")), (std::vector<std::string>{"1h"}));
    // What the top row leaves over shares its row with the coins rather than stand alone on it.
    const auto middle = [&node](std::string_view name) {
        // The two corners lie opposite each other, so their mean is the middle of the node
        // wherever its pivot is: 100 and 140 give 120.
        const auto corners = FindNamed(node, name)->WorldCorners();
        return (corners[0].y + corners[2].y) / 2;
    };
    EXPECT_NEAR(middle("Coins"), middle("BottomRewards"), 1);
    // The local store has no prices until it has started.
    EXPECT_EQ(LabelText(node, "BuyButton"), "$2.99");
}

TEST_F(OfferPopupsTest, AnOfferThatEndsUnderAnotherWaitsUntilItIsUncovered) {
    const auto below = Open(IDs::Offer::OFFER_NO_ADS);
    const auto above = Open(IDs::Offer::OFFER_BEGINNER);
    Local().StoreModel().CheatExpireOffer(IDs::Offer::OFFER_NO_ADS);
    // Well past the end of the offer, which comes about 15 seconds after this cheat. The lower
    // popup is thus still there because it is covered, not because it has time left.
    RunSeconds(20);
    EXPECT_TRUE(above->Displayed());
    EXPECT_TRUE(below->Displayed());

    above->Back();
    RunSeconds(2);
    // Back was pressed only on the upper popup. The lower one has left by itself once uncovered,
    // so the stack is empty after a single press.
    EXPECT_FALSE(below->Displayed());
    EXPECT_EQ(screen->StackCount(), 0);
}

TEST_F(OfferPopupsTest, TheCountdownReadsTheTimeLeftAndTheTopOfferClosesWhenItEnds) {
    const auto popup = Open(IDs::Offer::OFFER_NO_ADS);
    const auto timer = [&] { return LabelText(popup->GetNode(), "Timer"); };
    EXPECT_EQ(timer(), "3d");
    Local().StoreModel().CheatExpireOffer(IDs::Offer::OFFER_NO_ADS);
    RunSeconds(11);
    // The cheat leaves a short rest rather than none: 11 seconds have run and 4 remain. The 6 that
    // follow pass the end, and the popup closes without a press.
    EXPECT_EQ(timer(), "4s");
    RunSeconds(6);
    EXPECT_FALSE(popup->Displayed());
}

TEST_F(OfferPopupsTest, WeeklyCardsCountWhatIsLeftAndACardBoughtUpToItsLimitHides) {
    Local().StoreModel().CheatActiveOffer(IDs::Offer::OFFER_WEEKLY);
    PopupWeeklySale& sale = screen->Open<PopupWeeklySale>();
    const Engine::Node& bronze = *FindNamed(sale.GetNode(), "Bronze");
    WeeklyPackView& card = *bronze.Get<WeeklyPackView>();
    EXPECT_EQ(card.m_txtLimit->Text(), "3/3 Available");
    EXPECT_EQ(card.m_txtCoin->Text(), "500");
    EXPECT_EQ(FindNamed(sale.GetNode(), "Gold")->Get<WeeklyPackView>()->m_txtBoosterValue->Text(), "x3");

    OfferData& offer = *Local().StoreModel().GetOffer(IDs::Offer::OFFER_WEEKLY);
    // The card counts the entries with its pack's id, one for each purchase, so two of them leave
    // 3 - 2 = 1. The list is written directly, without a purchase, and Refresh makes the card read
    // it.
    offer.boughtItemsInSession = {card.Pack()->id, card.Pack()->id};
    card.Refresh();
    EXPECT_EQ(card.m_txtLimit->Text(), "1/3 Available");
    EXPECT_TRUE(bronze.IsActive());
    offer.boughtItemsInSession.push_back(card.Pack()->id);
    card.Refresh();
    EXPECT_EQ(card.m_txtLimit->Text(), "0/3 Available");
    EXPECT_FALSE(bronze.IsActive());
}

}  // namespace
}  // namespace Game
