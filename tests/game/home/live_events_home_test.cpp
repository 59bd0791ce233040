/*
 * Plays two live events from the home screen of a fully booted game: a race that is won and
 * claimed, and a win streak that pays its share. The tests open panels through the home panel, let
 * PlayUntil run the game until a condition holds or its limit is reached, and compare the coin
 * counter on screen with the stored balance. SetUp has to reach a quiet home first, since the
 * tests read the top panel and would otherwise find a greeting popup there.
 */
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/visible_texts.h"
#include "framework/ui/buttons/just_button.h"
#include "framework/ui/panel_root.h"
#include "game/data/data_manager.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/home/race/panel_race.h"
#include "game/home/race/popup_race_start.h"
#include "game/home/race/race_lane_ui.h"
#include "game/home/top/currency_view.h"
#include "game/home/win_streak/panel_win_streak_race.h"
#include "game/home/win_streak/popup_win_streak_race_reward.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "support/whole_game.h"

namespace Game {
namespace {

using namespace Testing;

class LiveEventsAtHome : public WholeGame {
protected:
    // Going online comes before the boot, so the game starts with the network there. A fatal
    // failure here keeps the test body from running, so no test starts on a home screen that has
    // not settled.
    void SetUp() override {
        GoOnline();
        Boot(40, [] { Player().userName = "Kim"; });
        ASSERT_TRUE(Settle());
    }
    // A failure counted in the log fails the test even when its own checks have passed.
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // Dereferences without a check, so it is for use once the home screen exists, which SetUp has
    // waited for.
    static PanelHome& Home() { return *HomeUIRoot::PanelHome(); }
    static CompetitionModel& Model() { return Local().CompetitionModel(); }
    static int ShownCoins() { return HomeUIRoot::Instance()->coinView->CurrentValue(); }
    // An empty stack alone is not enough: an effect may still be running after the last popup has
    // closed.
    static bool Idle() { return !HomeUIRoot::Instance()->tweenFXManager->Processing() && Home().TopPanel() == nullptr; }
    template <class T>
    static T* Top() {
        // Null both when nothing is on top and when the top panel is of another type, so a test
        // can wait for one popup to take another's place.
        return dynamic_cast<T*>(Home().TopPanel());
    }
    // Closes the popups on top as a player would, once each can be closed.
    bool CloseAll() {
        const bool closed = PlayUntil(
            [] {
                Quendel::PanelController* top = HomeUIRoot::PanelHome()->TopPanel();
                // The condition acts as well as checks. A panel that cannot be closed yet is left
                // for a later call, and a popup that opens another on closing is followed until
                // the stack is empty.
                if (top != nullptr && top->Displayed() && !top->Transiting() && !top->IsLocked()) top->Back();
                return Idle();
            },
            30);
        // The last one shrinks away.
        Play(1);
        return closed;
    }
    // Closes greeting popups as a player would.
    bool Settle() {
        // Unlike CloseAll, this copes with a home root that does not exist yet, presses Back
        // without asking about a lock, and also waits until tutorial sequences are allowed.
        return PlayUntil(
            [] {
                if (!HomeUIRoot::Instance()) return false;
                Quendel::PanelController* top = HomeUIRoot::PanelHome()->TopPanel();
                if (top != nullptr && top->Displayed() && !top->Transiting()) top->Back();
                return Idle() && HomeUIRoot::Instance()->AllowTutorialSequences();
            },
            120);
    }
};

TEST_F(LiveEventsAtHome, AFirstPlaceIsClaimedFromItsChestAndTheStartPopupFollows) {
    Home().ShowPanelRace("RaceButton", false);
    ASSERT_TRUE(PlayUntil([] { return Top<PanelRace>() != nullptr; }, 5));
    EXPECT_EQ(Top<PanelRace>()->showFrom, "RaceButton");
    ASSERT_TRUE(CloseAll());
    // The whole goal in one step finishes the round with the player first, so the next opening has
    // a prize to claim.
    Model().AddRaceScore(Local().CompetitionData().race.round.goal);

    const int coins = Local().CurrentCoins();
    Home().ShowPanelRace("PopupRaceStart", false);
    ASSERT_TRUE(PlayUntil([] { return Top<PanelRace>() != nullptr && !Top<PanelRace>()->Transiting(); }, 5));
    EXPECT_EQ(Top<PanelRace>()->showFrom, "PopupRaceStart");
    RaceLaneUI& mine = *Top<PanelRace>()->Lanes().at(2);
    ASSERT_TRUE(mine.m_reward.btnClaim->GetNode().IsActiveInHierarchy());
    // Raises the click event itself rather than tapping the screen, which is why the button's
    // being active is asserted first.
    mine.m_reward.btnClaim->onClick.Raise();

    ASSERT_TRUE(PlayUntil([] { return Top<PopupRewardChest>() != nullptr; }, 5));
    // By the time the chest is on top the round is already Rewarded and the coins are in the
    // balance. The taps below only play out the show.
    EXPECT_EQ(Local().CompetitionData().race.round.State(), RaceRoundData::State_::Rewarded);
    const int won = Local().CurrentCoins() - coins;
    EXPECT_GT(won, 0);
    ASSERT_TRUE(PlayUntil(
        [] {
            // Fetched anew on each call, as the chest may have closed since the last one.
            PopupRewardChest* chest = Top<PopupRewardChest>();
            // Taps open the chest, and close it once its rewards have spread.
            if (chest != nullptr && !chest->Transiting()) chest->Back();
            return Top<PopupRaceStart>() != nullptr;
        },
        20));
    ASSERT_TRUE(PlayUntil([] { return !Top<PopupRaceStart>()->Transiting(); }, 5));
    EXPECT_THAT(Engine::VisibleTexts(),
                testing::Contains("You've won the first place!\nYou can start a new Grand Prix!"));
    ASSERT_TRUE(CloseAll());
    // The counter can lag behind the balance, so equality is waited for. The streamed value tells
    // where it stood if the wait fails.
    EXPECT_TRUE(PlayUntil([] { return ShownCoins() == Local().CurrentCoins(); }, 20)) << ShownCoins();
}

TEST_F(LiveEventsAtHome, TheWinStreakShareFliesHomeAndTheCounterEndsOnTheBalance) {
    // The flow's result is dropped, so the test learns of the opening from the top panel.
    Home().StartFlow(Engine::IgnoreResult(Home().ShowPanelWinStreakRace("WinStreakRaceButton", false)));
    ASSERT_TRUE(PlayUntil([] { return Top<Quendel::PanelController>() != nullptr; }, 5));
    Local().CompetitionData().winStreakRace.completedTut = true;
    for (int i = 0; i < 7; ++i)
        Model().AddWinStreakRaceScore(true);
    // The ready popup gives way to the board, which is closed until the wins are in.
    ASSERT_TRUE(CloseAll());
    ASSERT_TRUE(Home().abPanelWinStreakRace.instance);
    // The instance outlives its closing and still tells the placement of the first opening. The
    // second opening below must replace it.
    EXPECT_EQ(Home().abPanelWinStreakRace.instance->fromPlacement, "WinStreakRaceButton");

    const int coins = Local().CurrentCoins();
    Home().StartFlow(Engine::IgnoreResult(Home().ShowPanelWinStreakRace("PopupWinStreakRaceStart", false)));
    ASSERT_TRUE(PlayUntil([] { return Top<PanelWinStreakRace>() != nullptr; }, 5));
    EXPECT_EQ(Top<PanelWinStreakRace>()->fromPlacement, "PopupWinStreakRaceStart");
    // The board pays as its last step lands, and opens the reward over itself.
    const auto reward = [] {
        // The reward lies on the board's own stack, not on the home panel's. The board therefore
        // stays the home's top panel and is asked for its top in turn.
        PanelWinStreakRace* board = Top<PanelWinStreakRace>();
        return board != nullptr ? dynamic_cast<PopupWinStreakRaceReward*>(board->TopPanel()) : nullptr;
    };
    ASSERT_TRUE(PlayUntil([&reward] { return reward() != nullptr; }, 30));
    // Copied while the popup is up, because CloseAll takes the popup away before the last
    // comparison.
    const int share = reward()->m_coinReward;
    // The balance is paid before the coins fly: with 100 coins and a share of 50 it reads 150
    // here, whatever the counter shows.
    EXPECT_EQ(Local().CurrentCoins(), coins + share);
    ASSERT_TRUE(CloseAll());
    // The share flies from the popup's coin to the counter, which ends on the balance.
    EXPECT_TRUE(PlayUntil([&] { return ShownCoins() == coins + share; }, 20)) << ShownCoins();
    // The counter may reach its value before the last effect ends, so quiet is waited for
    // separately.
    EXPECT_TRUE(PlayUntil([] { return Idle(); }, 20));
}

}  // namespace
}  // namespace Game
