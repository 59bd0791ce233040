/*
 * Checks the shared coin-or-ad panel through a small subclass that counts the choices reaching it.
 * Its ad handler also goes back, so the panel is already closing when the coin tap of the same
 * moment arrives, and that tap must be dropped.
 */
#include "game/kit/buy_with_coin_panel.h"

#include "game/kit/popup.h"
#include "support/panel_screen.h"
#include "support/pointer.h"
#include "support/saved_game.h"

namespace Game {
namespace {

using namespace Testing;

struct Sale : BuyWithCoinPanel {
    static Sale& Build(Engine::Node& root) {
        auto& panel = root.Add<Sale>();
        panel.BuildPurchaseButtons(Kit::Popup(panel, {.title = "Sale"}).actions);
        return panel;
    }

    int BuyPriceConfig() const override { return price; }
    void OnBuyWithCoinButtonClicked() override { ++purchases; }
    void OnWatchAdButtonClicked() override {
        ++ads;
        Back();
    }
    using BuyWithCoinPanel::_priceText;

    int price = 900;
    int purchases = 0;
    int ads = 0;
};

using BuyWithCoinPanelTest = SavedGame;

TEST_F(BuyWithCoinPanelTest, TakesNoSecondChoiceOnceItIsClosingAndReadsThePriceAtEveryShow) {
    Launch();
    PanelScreen& screen = PanelScreen::Create();
    Sale& sale = screen.Open<Sale>();
    EXPECT_EQ(sale._priceText->Text(), "900");
    ASSERT_TRUE(TapNamed("AdButton"));
    ASSERT_TRUE(TapNamed("CoinButton"));
    RunSeconds(1);
    EXPECT_EQ(sale.ads, 1);
    EXPECT_EQ(sale.purchases, 0);

    // Opening Sale again shows the object already built, so the label follows this change only if
    // the price is read from BuyPriceConfig at each show.
    sale.price = 450;
    EXPECT_EQ(screen.Open<Sale>()._priceText->Text(), "450");
    ASSERT_TRUE(TapNamed("CoinButton"));
    RunSeconds(1);
    EXPECT_EQ(sale.purchases, 1);
}

}  // namespace
}  // namespace Game
