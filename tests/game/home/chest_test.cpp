/*
 * Plays the reward chest popup as a player meets it: pushed onto a panel screen, tapped open,
 * tapped away. Back() stands for a tap, and what it does depends on the state: it opens a closed
 * chest, is ignored during the opening and closes an opened one. Before tapping a chest away, the
 * tests wait for Opened() and for IsLocked() to turn false.
 */
#include <optional>

#include "engine/ui/label.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/shell/localization/localization_common.h"
#include "support/panel_screen.h"
#include "support/pointer.h"
#include "support/saved_game.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using namespace Testing;

using RewardChest = SavedGame;

const std::vector<RewardConfig> kRewards = {{IDs::RwType::r_Currency, int(IDs::Currency::c_Coin), 50},
                                            {IDs::RwType::r_Booster, int(IDs::Booster::b_Magnet), 1}};

// The look picks the variant of the popup while the type goes to Init, so a test can pair them
// freely. Init comes after the push and hands over the rewards.
PopupRewardChest& OpenChest(PanelScreen& screen, PopupRewardChest::Look look, ChestType type) {
    Quendel::PanelTemplate<PopupRewardChest> chest(PopupRewardChest::Variant(look));
    const Engine::Ref<PopupRewardChest> popup = screen.PushPanelToTop(chest.Get(), false);
    popup->Init(kRewards, type, "");
    return *popup;
}

TEST_F(RewardChest, WaitsForItsTapIgnoresTapsWhileOpeningAndClosesOnTheNextTap) {
    Launch();
    PanelScreen& screen = PanelScreen::Create();
    PopupRewardChest& chest = OpenChest(screen, PopupRewardChest::Look::Gift, ChestType::DefaultGift);
    // A player slow to tap still opens the chest with that tap, rather than closing one that opened meanwhile.
    RunSeconds(10);
    EXPECT_FALSE(chest.Opened() || chest.Opening());
    chest.Back();
    EXPECT_TRUE(chest.Opening());

    // This tap falls into the opening: taken as a closing tap, it would send the popup away before
    // its rewards were seen.
    chest.Back();
    EXPECT_TRUE(chest.Displayed());
    ASSERT_TRUE(RunUntil([&chest] { return chest.Opened() && !chest.IsLocked(); }, 5));
    // The gift variant has no such node at all, not merely a hidden one.
    EXPECT_FALSE(chest.GetNode().FindChild("Stage/Bottom/WatchAdButton"));
    OfferScreenshot("chest_gift_opened");

    chest.Back();
    RunSeconds(1);
    EXPECT_FALSE(chest.Displayed());
}

// The popup is made once and shown again for each grant: every showing pops in with its chest closed, as the first
// did, rather than opened and then closed again by the opening, and asks for the tap that opens it, in the player's
// language, before it asks for the one that goes on.
TEST_F(RewardChest, EachShowingPopsInWithTheChestClosed) {
    LocalizationCommon::SetCurrentLanguage("de");
    Launch();
    PanelScreen& screen = PanelScreen::Create();
    Quendel::PanelTemplate<PopupRewardChest> gift;
    std::optional<Engine::Vec2> closed;
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        const Engine::Ref<PopupRewardChest> chest = screen.PushPanelToTop(gift.Get(), false);
        chest->Init(kRewards, ChestType::DefaultGift, "");
        // So little time passes that the pop-in is still under way, which the scale below 0.9
        // confirms.
        RunFrames();
        const Engine::Node* lid = chest->GetNode().FindChild("Stage/Chest/Body/Lid");
        ASSERT_NE(lid, nullptr);
        EXPECT_LT(chest->GetNode().LocalScale().x, 0.9f);
        EXPECT_TRUE(lid->IsActive());
        // The first showing gives the lid's resting place and the second is compared with it, so a
        // lid left where the opening moved it would be noticed.
        if (!closed) closed = lid->AnchoredPosition();
        EXPECT_EQ(lid->AnchoredPosition(), *closed);
        const auto* hint = chest->GetNode().FindChild("Stage/Chest/Continue/TapToOpen");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->Get<Engine::Label>()->Text(), "Zum Öffnen tippen");

        chest->Back();
        ASSERT_TRUE(RunUntil([&chest] { return chest->Opened() && !chest->IsLocked(); }, 5));
        EXPECT_EQ(hint->Get<Engine::Label>()->Text(), "Zum Fortfahren tippen");
        EXPECT_FALSE(lid->IsActive());
        EXPECT_FLOAT_EQ(chest->GetNode().LocalScale().x, 1);
        chest->Back();
        RunSeconds(1);
        EXPECT_FALSE(chest->Displayed());
    }
    // The language is not part of the fixture, so it is put back for the tests that follow.
    LocalizationCommon::SetCurrentLanguage("en");
}

TEST_F(RewardChest, OnlyALevelOrStarChestOffersTheAdAndOnlyFromItsLevel) {
    Launch();
    PanelScreen& screen = PanelScreen::Create();
    const auto adShown = [&screen](PopupRewardChest::Look look, ChestType type) {
        PopupRewardChest& chest = OpenChest(screen, look, type);
        chest.Back();
        EXPECT_TRUE(RunUntil([&chest] { return chest.Opened() && !chest.IsLocked(); }, 5));
        // A variant without the button and one that hides it both count as not shown.
        const Engine::Node* ad = chest.GetNode().FindChild("Stage/Bottom/WatchAdButton");
        const bool shown = ad != nullptr && ad->IsActive();
        chest.Back();
        RunSeconds(1);
        return shown;
    };
    // Levels 0 and 10 lie on the two sides of the level from which the ad is offered.
    Player().CurrentLevel = 0;
    EXPECT_FALSE(adShown(PopupRewardChest::Look::Level, ChestType::LevelChest));
    Player().CurrentLevel = 10;
    EXPECT_TRUE(adShown(PopupRewardChest::Look::Level, ChestType::LevelChest));
    EXPECT_TRUE(adShown(PopupRewardChest::Look::Star, ChestType::StarChest));
    EXPECT_FALSE(adShown(PopupRewardChest::Look::Race, ChestType::DefaultGift));
}

}  // namespace
}  // namespace Game
