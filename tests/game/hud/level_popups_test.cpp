/*
 * Plays a real level and drives its popups as a player would, by named buttons and the back key,
 * then checks the open panel list, the player's lives, streak and coins, the tracked events and
 * the time scale. The fixture starts a small level before each test and fails the test if a
 * failure was logged by its end. Tests push a first panel directly, and later ones come from
 * presses. Order matters within a test, since player data, open panels and the scene carry over
 * from one step, or one loop round, to the next.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/ui/panel_root.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/board/counters/star_display.h"
#include "game/data/data_manager.h"
#include "game/hud/lives/out_of_live_panel.h"
#include "game/hud/lose/continue_panel.h"
#include "game/hud/lose/iap_suggest_view.h"
#include "game/hud/lose/result_fail_panel.h"
#include "game/hud/main_screen.h"
#include "game/hud/pause/pause_panel.h"
#include "game/hud/purchase/add_box_panel.h"
#include "game/hud/shop/shop_panel.h"
#include "game/hud/warning/warning_panel.h"
#include "game/hud/widgets/snap_scroll_offer_iap.h"
#include "game/liveops/rewards/reward_model.h"
#include "support/find_named.h"
#include "support/level_play.h"
#include "support/pointer.h"

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Tests that do not set the life count rely on the level starting with 5 lives, so 4 afterwards
// means that exactly one was paid.
class LevelPopups : public LevelPlay {
protected:
    void SetUp() override { Start(Shelves({{{1, 1, 1}}, {{2, 2, 2}}, {{3, 3, 3}}})); }
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // Pushes the panel over the main screen without any button, so a test can reach a popup
    // without playing up to it. It returns only after the panel's transition has ended or the wait
    // of 5 has run out.
    template <class T>
    Engine::Ref<T> Open() {
        const auto panel = Quendel::PanelRoot::PushOuterPanel<MainScreen>(Quendel::PanelTemplate<T>().Get());
        Settle(*panel);
        return panel;
    }
    // This overload hides the base class's Settle that takes no argument, so tests that want that
    // one must write LevelPlay::Settle().
    void Settle(const Quendel::PanelController& panel) {
        PlayUntil([&] { return !panel.Transiting(); }, 5);
    }
    // Taps the button and lets the panels that it opens come in.
    bool Press(std::string_view name) {
        if (!TapNamed(name)) return false;
        Play(1);
        return true;
    }
    static std::vector<std::string> Panels() { return Quendel::PanelRoot::OpenPanelNames(); }
    // Presses the back key, and lets what it opens come in.
    void PressBack() {
        PressKey(Engine::Key::Escape);
        Play(1);
    }

    // From the continue panel, through the warning, to the end of the level.
    void GiveUp() {
        Open<ContinuePanel>();
        ASSERT_TRUE(Press("CloseButton"));
        ASSERT_THAT(Panels(), ElementsAre("WarningPanel"));
        ASSERT_TRUE(Press("QuitButton"));
        ASSERT_THAT(Panels(), ElementsAre("ResultFailPanel"));
    }
};

TEST_F(LevelPopups, GivingUpCostsOneLifeAndTheStreakAndTryingAgainReplays) {
    Player().winStreak = 2;
    GiveUp();
    // One life of 5 is gone and the streak of 2 is back to 0. The life is paid on giving up, not
    // on trying again, so the count is still 4 after the replay below.
    EXPECT_EQ(Player().live, 4);
    EXPECT_EQ(Player().winStreak, 0);
    EXPECT_THAT(Sent("level_track", "action_name"), testing::Contains("_end").Times(1));

    // The dimmer cannot close a panel that waits for a choice.
    ASSERT_TRUE(TapNamed("BtnBackBackground"));
    Play(1);
    EXPECT_THAT(Panels(), ElementsAre("ResultFailPanel"));

    ASSERT_TRUE(TapNamed("TryAgainButton"));
    PlayThroughCurtain();
    EXPECT_EQ(Player().live, 4);
    EXPECT_TRUE(Panels().empty());
}

// A popup that was open when the level was lost, such as the box that an ad slot sells, belongs to that level.
TEST_F(LevelPopups, APopupOpenAtTheLossIsGoneFromTheLevelPlayedAgain) {
    // The second round plays on in the level that the first one restarted. With 5 lives giving up
    // leaves 4 and the replay starts at once; with 1 it leaves 0, so the refill panel comes
    // between.
    for (const bool refill : {false, true}) {
        SCOPED_TRACE(refill ? "after a refill of lives" : "with a life left");
        Player().live = refill ? 1 : 5;
        Player().CurrentCoins = 5000;
        Open<AddBoxPanel>();
        GiveUp();
        if (refill) {
            ASSERT_TRUE(Press("TryAgainButton"));
            ASSERT_THAT(Panels(), ElementsAre("OutOfLivePanel"));
            ASSERT_TRUE(TapNamed("CoinButton"));
        } else {
            ASSERT_TRUE(TapNamed("TryAgainButton"));
        }
        PlayThroughCurtain();
        // The check waits until the new level has settled, so a popup that came back late with it
        // would still be caught.
        ASSERT_TRUE(LevelPlay::Settle());
        EXPECT_TRUE(Panels().empty()) << testing::PrintToString(Panels());
    }
}

TEST_F(LevelPopups, TheFailPanelSaysALifeWasLostOnlyWhenOneWas) {
    for (const bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited);
        // The first round's fail panel is still open here, and its button starts the level that
        // the second round gives up. Unlimited lives are set before that, so they hold for the
        // whole replay.
        if (unlimited) {
            Player().SetInfDuration(IDs::InfDuration::inf_Live, 3600, "test");
            ASSERT_TRUE(TapNamed("TryAgainButton"));
            PlayThroughCurtain();
            ASSERT_TRUE(LevelPlay::Settle());
        }
        GiveUp();
        // The same 4 fits both rounds: the first goes from 5 to 4, and the second starts at 4 and
        // pays nothing.
        EXPECT_EQ(Player().live, 4);
        const Engine::Node& panel = Engine::Scenes::FindFirst<ResultFailPanel>()->GetNode();
        EXPECT_EQ(LabelText(panel, "Description").find("lost a life") != std::string::npos, !unlimited);
        EXPECT_EQ(FindNamed(panel, "Amount")->IsActive(), !unlimited);
    }
}

TEST_F(LevelPopups, APopupThatAsksForCoinsLightsOneCoinCounterOverWhatItHides) {
    const Engine::Node& screen = Engine::Scenes::FindFirst<MainScreen>()->GetNode();
    // The coin counter above the dimmer, the top bar's own and the board's star counter.
    const auto shown = [&] {
        return std::array{FindNamed(screen, "CoinView")->Children()[0]->IsActive(),
                          FindNamed(screen, "Coins")->IsActive(), Engine::Scenes::FindFirst<StarDisplay>() != nullptr};
    };
    EXPECT_EQ(shown(), (std::array{false, true, true}));
    Open<AddBoxPanel>();
    EXPECT_EQ(shown(), (std::array{true, false, false}));

    // The shop shows a balance of its own over it, and the one above the dimmer steps down meanwhile.
    Open<ShopPanel>();
    EXPECT_EQ(shown(), (std::array{false, true, true}));
    ASSERT_TRUE(Press("CloseButton"));
    ASSERT_THAT(Panels(), ElementsAre("AddBoxPanel"));
    // Closing the shop must bring back the state that the box panel had set, not the plain
    // level's, since that panel is still open.
    EXPECT_EQ(shown(), (std::array{true, false, false}));

    ASSERT_TRUE(Press("CloseButton"));
    Play(1);
    EXPECT_EQ(shown(), (std::array{false, true, true}));
}

TEST_F(LevelPopups, ResumingFromTheFailWarningOffersTheRevivesAgain) {
    Open<ContinuePanel>();
    ASSERT_TRUE(Press("CloseButton"));
    ASSERT_TRUE(Press("ResumeButton"));
    EXPECT_THAT(Panels(), ElementsAre("ContinuePanel"));
    EXPECT_EQ(Player().live, 5);
    // Either button will do as proof that a revive can be taken; the second is tried only when the
    // first could not be tapped.
    EXPECT_TRUE(TapNamed("ContinueButton") || TapNamed("CoinButton"));
}

TEST_F(LevelPopups, WithoutALifeTryingAgainOffersARefillThatReplays) {
    Player().live = 1;
    Player().liveRegenTime = 600;
    GiveUp();
    ASSERT_EQ(Player().live, 0);
    ASSERT_TRUE(Press("TryAgainButton"));
    ASSERT_THAT(Panels(), ElementsAre("OutOfLivePanel"));

    Player().CurrentCoins = 5000;
    ASSERT_TRUE(TapNamed("CoinButton"));
    PlayThroughCurtain();
    // Giving up took the last life, from 1 to 0. The refill brings the count to 5, and the replay
    // that follows takes none of them.
    EXPECT_EQ(Player().live, 5);
    EXPECT_LT(Player().CurrentCoins, 5000);
}

// The warning asks for its press of quit whatever is at stake; it strikes through only what leaving costs.
TEST_F(LevelPopups, TheWarningShowsTheLifeOnlyWhenLeavingCostsOne) {
    struct Case {
        bool unlimited;
        int stars;
        bool life;
    };
    Player().live = 3;
    Player().liveRegenTime = 3600;
    Open<ContinuePanel>();
    // Unlimited lives go off, on, off, on, so each round has to undo what the one before showed.
    // With 2 stars and unlimited lives, for example, the life is hidden, the stars are shown and
    // the caption still speaks of a loss.
    for (const Case& c : {Case{false, 0, true}, Case{true, 2, false}, Case{false, 2, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "unlimited " << c.unlimited << ", stars " << c.stars);
        // A duration of 0 ends the unlimited lives that an earlier round set.
        Player().SetInfDuration(IDs::InfDuration::inf_Live, c.unlimited ? 3600 : 0, "test");
        DataManager::Transitioned().StarsEarnedInCurrentLevel = c.stars;
        ASSERT_TRUE(Press("CloseButton"));
        ASSERT_THAT(Panels(), ElementsAre("WarningPanel"));
        // Looked up anew in each round, because resuming closes the warning and the next press
        // opens it again.
        const auto* warning = Engine::Scenes::FindFirst<WarningPanel>();
        ASSERT_NE(warning, nullptr);
        const Engine::Node& currency = *warning->GetNode().FindChild("Popup/Card/Warnings/CurrencyWarning");
        EXPECT_TRUE(currency.IsActive());
        const Engine::Node& losses = *currency.FindChild("Losses");
        EXPECT_EQ(losses.FindChild("Life")->IsActive(), c.life);
        EXPECT_EQ(losses.FindChild("Stars")->IsActive(), c.stars > 0);
        EXPECT_EQ(LabelText(currency, "Caption"), c.life || c.stars > 0
                                                      ? "If you leave now, you will lose:"
                                                      : "Your lives are unlimited: leaving costs no life.");
        ASSERT_TRUE(Press("ResumeButton"));
        ASSERT_THAT(Panels(), ElementsAre("ContinuePanel"));
    }

    // Nothing to lose: one press of quit gives the level up, for free.
    ASSERT_TRUE(Press("CloseButton"));
    ASSERT_THAT(Panels(), ElementsAre("WarningPanel"));
    ASSERT_TRUE(Press("QuitButton"));
    EXPECT_THAT(Panels(), ElementsAre("ResultFailPanel"));
    EXPECT_EQ(Player().live, 3);
}

TEST_F(LevelPopups, WithUnlimitedLivesAndNothingEarnedTheQuitFromThePauseStillAsksOnce) {
    Player().live = 3;
    Player().liveRegenTime = 3600;
    Player().SetInfDuration(IDs::InfDuration::inf_Live, 3600, "test");
    Open<PausePanel>();
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_THAT(Panels(), ElementsAre("WarningPanel"));
    // The home button alone must not leave the level; only the quit in the warning does.
    EXPECT_EQ(SceneName(), Constant::SCENE_GAME);
    ASSERT_TRUE(TapNamed("QuitButton"));
    PlayThroughCurtain();
    EXPECT_EQ(SceneName(), Constant::SCENE_HOME_MENU);
    EXPECT_EQ(Player().live, 3);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(LevelPopups, PauseHoldsTheClockUntilItHasClosed) {
    Open<PausePanel>();
    EXPECT_EQ(Engine::Time::Scale(), 0);
    ASSERT_TRUE(Press("ResumeButton"));
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_TRUE(Panels().empty());
}

TEST_F(LevelPopups, TheBackKeyPausesAndDoesWhatEachPopupsCloseButtonDoes) {
    PressBack();
    ASSERT_THAT(Panels(), ElementsAre("PausePanel"));
    EXPECT_EQ(Engine::Time::Scale(), 0);
    PressBack();
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Engine::Time::Scale(), 1);

    // A lost level asks before it is given up, and the key's second press takes the player back to the revives.
    Open<ContinuePanel>();
    PressBack();
    ASSERT_THAT(Panels(), ElementsAre("WarningPanel"));
    // Here the key does what the warning's resume button does, so no life is paid and the count
    // stays at 5.
    PressBack();
    EXPECT_THAT(Panels(), ElementsAre("ContinuePanel"));
    EXPECT_EQ(Player().live, 5);
}

TEST_F(LevelPopups, TheBackKeyReachesNothingUnderTheCurtain) {
    // A pause opened there would hold the curtain's clock, and the game with it.
    Open<PausePanel>();
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_TRUE(TapNamed("QuitButton"));
    // Stops partway through the curtain, so that the key press falls while it is still running.
    // Press would have played a whole second first.
    Play(0.3);
    PressBack();
    PlayThroughCurtain();
    EXPECT_EQ(SceneName(), Constant::SCENE_HOME_MENU);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(LevelPopups, AQuitFromThePauseCostsALifeAndGoesHome) {
    Player().winStreak = 3;
    // Set before the quit, because the event sent on leaving reports it, as the "_1" checked at
    // the end.
    DataManager::Transitioned().HasUsedBoosterBetweenStartEndLevel = true;
    Open<PausePanel>();
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_THAT(Panels(), ElementsAre("WarningPanel"));
    // The warning has taken the pause panel's place, and the clock runs again even before the
    // player has chosen.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    ASSERT_TRUE(TapNamed("QuitButton"));
    PlayThroughCurtain();
    EXPECT_EQ(SceneName(), Constant::SCENE_HOME_MENU);
    EXPECT_EQ(Player().live, 4);
    EXPECT_EQ(Player().winStreak, 0);
    // A quit from the pause is tracked as a surrender, while giving up after a loss sends "_end".
    // Both cost one life and the streak.
    EXPECT_THAT(Sent("level_track", "action_name"), testing::Contains("_surrender").Times(1));
    EXPECT_THAT(Sent("level_track", "is_use_booster"), testing::Contains("_1"));
}

TEST_F(LevelPopups, ARewardClaimedInTheShopClosesItButNotTheLockedRevive) {
    Open<ContinuePanel>();
    Open<ShopPanel>();
    // The list runs from the lowest panel to the topmost, so the shop lies over the revive. The
    // reward must take away the shop alone.
    ASSERT_THAT(Panels(), ElementsAre("ContinuePanel", "ShopPanel"));
    Local().RewardModel().ClaimRewards("test", {RewardConfig(IDs::RwType::r_Currency, 1, 300)});
    Play(1);
    EXPECT_THAT(Panels(), ElementsAre("ContinuePanel"));
}

// Each tab of the offers' strip shows exactly when its page does, also when the page is the only one.
TEST_F(LevelPopups, TheOffersStripShowsTheTabOfEachPageShown) {
    const auto panel = Open<ContinuePanel>();
    Play(0.5);
    const Engine::Node& view = panel->GetNode().GetInChildren<IAPSuggestView>()->GetNode();
    // Without this check a hidden view would make every page and tab inactive, and the comparisons
    // in the loop would agree without showing anything.
    ASSERT_TRUE(view.IsActiveInHierarchy());
    // Inactive ones are counted too, so that pages and tabs pair up by index whichever of them are
    // shown.
    const auto pages = view.GetAllInChildren<SnapScrollOfferIAP>(Engine::Search::IncludeInactive);
    const auto tabs = view.GetAllInChildren<Quendel::JustToggle>(Engine::Search::IncludeInactive);
    ASSERT_EQ(pages.size(), tabs.size());
    int shown = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const bool pageShown = pages[i]->GetNode().IsActiveInHierarchy();
        EXPECT_EQ(tabs[i]->GetNode().IsActiveInHierarchy(), pageShown);
        shown += pageShown;
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Game
