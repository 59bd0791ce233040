/*
 * Opens the small popups of the home screen one at a time on a launched game with a saved player,
 * and checks what they show against what the stored models hold. A test usually writes the stored
 * state first, opens the popup through the fixture's screen, and then taps a named button or calls
 * the popup's own method. Popups close, count down and pay over game time, so the seconds run
 * between an act and its check belong to the test. Where an ad is involved, a scripted ad service
 * holds its end back until the test asks for the reward.
 */
#include "engine/core/format.h"
#include "engine/runtime.h"
#include "engine/ui/label.h"
#include "framework/ui/bars/progress_bar.h"
#include "game/data/data_manager.h"
#include "game/home/daily/daily_reward_view.h"
#include "game/home/daily/popup_daily_reward.h"
#include "game/home/online/popup_online_rewards.h"
#include "game/home/piggy/popup_piggy_bank.h"
#include "game/home/popups/popup_level_chest_info.h"
#include "game/home/popups/popup_message.h"
#include "game/home/rating/popup_rating.h"
#include "game/home/settings/panel_setting.h"
#include "game/hud/lives/buy_live_panel.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"
#include "game/shell/localization/localization_common.h"
#include "game/shell/localization/localizations_manager.h"
#include "support/find_named.h"
#include "support/panel_screen.h"
#include "support/pointer.h"
#include "support/saved_game.h"
#include "support/scripted_ads.h"

namespace Game {
namespace {

using namespace Testing;

// Each test starts at level 30 with no popup opened yet. The screen is created after the launch
// and after the level is set, so whatever a test opens already finds that level.
struct SmallPopupsTest : SavedGame {
    void SetUp() override {
        Launch();
        Local().SetCurrentLevel(30);
        screen = &PanelScreen::Create();
    }

    // A reference into the live model, not a copy: a test that writes through it changes what the
    // next opened or refreshed popup reads.
    RewardData& Rewards() { return Local().RewardModel().Data(); }

    // Null until SetUp has run. The fixture only points at the screen and never deletes it.
    PanelScreen* screen = nullptr;
};

TEST_F(SmallPopupsTest, DailyClaimStoresTheDayShowsWhatItGaveAndIsNotGrantedTwice) {
    const auto week = Local().RewardModel().GetDailyRewards();
    ASSERT_TRUE(week && week->today);
    PopupDailyReward& popup = screen->Open<PopupDailyReward>();
    // Init gets the week's rewards, a list of claimed flags with one entry for each reward, and
    // the reward that is due today.
    popup.Init(week->rewards, week->claimed, week->today);
    const DailyRewardView& first = *popup.DayViews().front();
    ASSERT_EQ(first.CurrentState(), DailyRewardView::State::Claimable);
    EXPECT_EQ(popup.DayViews()[1]->CurrentState(), DailyRewardView::State::Waiting);
    EXPECT_THAT(LabelText(popup.GetNode(), "RefreshIn"), testing::StartsWith("Refresh in: "));

    // Read before the claim, so that the check is on the gain and does not depend on the balance
    // that a new save starts with.
    const int coins = Local().CurrentCoins();
    // Called, not tapped: the first claim's tutorial lies over the calendar.
    popup.DayViews().front()->BtnClaim_Pressed();
    // The claim also closes the popup, and the hide takes time: Displayed is read only after a
    // second has run.
    RunSeconds(1);
    EXPECT_FALSE(popup.Displayed());
    EXPECT_EQ(Rewards().dailyRw.days, 1);
    // The claim is stored under the session's own day count. Comparing with that count, not with a
    // number, keeps the check true whatever day the session is on.
    EXPECT_EQ(Rewards().dailyRw.dayClaimed, Local().SessionModel().Data().days);
    EXPECT_EQ(Local().CurrentCoins(), coins + 20);

    // The same week once more, as the home screen would show it now.
    PopupDailyReward& reopened = screen->Open<PopupDailyReward>();
    // Read again, since `week` was taken before the claim and the first day's flag has changed
    // since then.
    const auto claimed = Local().RewardModel().GetDailyRewards();
    reopened.Init(claimed->rewards, claimed->claimed, claimed->today);
    const DailyRewardView& day1 = *reopened.DayViews().front();
    EXPECT_EQ(day1.CurrentState(), DailyRewardView::State::Claimed);
    EXPECT_EQ(LabelText(day1.GetNode(), "Single"), "x20");
    // Goes past the day's button straight to the popup with a reward already taken. The popup
    // itself has to refuse it: the balance stays at 20 above the start and does not reach 40.
    reopened.OnClaim(day1.Reward());
    EXPECT_EQ(Local().CurrentCoins(), coins + 20);

    // The next week in the same popup: day 1 is a closed box again, not last week's coins.
    PopupDailyReward& nextWeek = screen->Open<PopupDailyReward>();
    // A new week made by hand, without waiting for days to pass: the flags are all false, one for
    // each reward, and the first reward is today's.
    nextWeek.Init(claimed->rewards, std::vector<bool>(claimed->rewards.size(), false), claimed->rewards.front());
    const DailyRewardView& fresh = *nextWeek.DayViews().front();
    EXPECT_EQ(fresh.CurrentState(), DailyRewardView::State::Claimable);
    EXPECT_FALSE(FindNamed(fresh.GetNode(), "Single")->GetInChildren<Engine::Image>());
}

// The daily popup's title is the texts table's, so that it reads in the player's language as its day labels do.
TEST_F(SmallPopupsTest, DailyTitleIsInEveryLanguageOfTheGame) {
    const auto week = Local().RewardModel().GetDailyRewards();
    ASSERT_TRUE(week);
    for (const std::string_view language : LocalizationsManager::languages) {
        SCOPED_TRACE(language);
        // The language is switched before the popup opens, so that title and expected text both
        // come from the table of the same language.
        LocalizationsManager::Init(language);
        PopupDailyReward& popup = screen->Open<PopupDailyReward>();
        popup.Init(week->rewards, week->claimed, week->today);
        const std::string title = LabelText(popup.GetNode(), "Title");
        EXPECT_EQ(title, LocalizationCommon::Get(LocalizationCommon::Daily_Bonus));
        // The comparison with the table alone would also pass if the table gave one text for every
        // language. The two fixed titles rule that out.
        if (language == "en") EXPECT_EQ(title, "Daily Reward");
        if (language == "de") EXPECT_EQ(title, "Tagesbonus");
        popup.Back();
        RunSeconds(1);
    }
    // The language is set through a static call and is not part of the fixture, so English is put
    // back for whatever runs afterwards.
    LocalizationsManager::Init("en");
}

// The text depends on the id as well as on the type: both durations below have the same type, but
// only the one for lives is written as time. 5400 s are one hour and 1800 s over, hence 1h 30m,
// while the hammer's 60 stays a plain count.
TEST_F(SmallPopupsTest, DailyAmountsAreCountsExceptForUnlimitedLives) {
    EXPECT_EQ(DailyRewardAmountText({IDs::RwType::r_Currency, 1, 100}), "x100");
    EXPECT_EQ(DailyRewardAmountText({IDs::RwType::r_InfDuration, int(IDs::InfDuration::inf_Live), 5400}), "1h 30m");
    EXPECT_EQ(DailyRewardAmountText({IDs::RwType::r_InfDuration, int(IDs::InfDuration::inf_Hammer), 60}), "x60");
}

TEST_F(SmallPopupsTest, TheFreeOnlineGiftCoolsDownForAnHourAndTheNextAdSlotOpens) {
    Play(2);
    PopupOnlineRewards& popup = screen->Open<PopupOnlineRewards>();
    const Engine::Node& node = popup.GetNode();
    EXPECT_TRUE(FindNamed(node, "CollectFreeButton")->IsActive());
    // The lambda below reads through this pointer, captured by reference. Pointing it at the
    // reopened popup later makes the same lambda read that one.
    const Engine::Node* shown = &node;
    // Joins the names of the markers that are active in a slot's tile, in a fixed order, and gives
    // an empty string when none is. The markers carry the same names in every slot, so they are
    // looked up inside the one tile.
    const auto slotState = [&](int slot) {
        const Engine::Node& tile = *FindNamed(*FindNamed(*shown, "AdSlot" + std::to_string(slot)), "Tile");
        return std::string(FindNamed(tile, "Claimed")->IsActive() ? "claimed" : "") +
               (FindNamed(tile, "Available")->IsActive() ? "available" : "") +
               (FindNamed(tile, "Waiting")->IsActive() ? "waiting" : "");
    };
    // The slot whose turn it is has two markers active at once; a slot further on has only the
    // waiting one.
    EXPECT_EQ(slotState(1), "availablewaiting");
    EXPECT_EQ(slotState(2), "waiting");

    const int coins = Local().CurrentCoins();
    // Index 0 is the free gift, and the ad slots count from 1.
    popup.CollectReward(0);
    RunSeconds(1);
    EXPECT_FALSE(popup.Displayed());
    EXPECT_EQ(Local().CurrentCoins(), coins + 10);
    // The countdown starts at 3600 s, and about one second has run since the claim. The bound of
    // 3598 leaves a further second of slack.
    EXPECT_GE(Rewards().onlineRw.CountdownFree(), 3598);

    const Engine::Node& reopened = screen->Open<PopupOnlineRewards>().GetNode();
    EXPECT_FALSE(FindNamed(reopened, "CollectFreeButton")->IsActive());
    EXPECT_TRUE(FindNamed(reopened, "Cooling")->IsActive());
    const std::string before = LabelText(reopened, "Countdown");
    // A little over one second, so that a label in whole seconds has to change at least once, at
    // whatever fraction it was first read.
    RunSeconds(1.05);
    EXPECT_NE(LabelText(reopened, "Countdown"), before);

    // Writing the index marks slot 1 as taken without playing an ad. The open popup does not have
    // to be reopened for this: Refresh reads the state again.
    Rewards().onlineRw.lastRwIdx = 1;
    reopened.Get<PopupOnlineRewards>()->Refresh();
    shown = &reopened;
    EXPECT_EQ(slotState(1), "claimed");
    EXPECT_EQ(slotState(2), "availablewaiting");
    EXPECT_TRUE(FindNamed(*FindNamed(reopened, "AdSlot3"), "LockButton")->IsActive());
}

TEST_F(SmallPopupsTest, AnOnlineGiftsAdGivesWhatWasOnShowEvenWhenTheCycleStartsOverWhileItPlays) {
    // The scripted ad does not end by itself. Reward is called by the test, which decides how much
    // game time passes while the ad is on show.
    ScriptedAds ads;
    Nobrin::IAdService::Register(ads);
    Engine::Node::Create("Ads").Add<AdsManager>();
    Play(2);
    RewardData::OnlineReward& state = Rewards().onlineRw;
    // Two slots count as taken, so slot 3 is the next, and the cycle has three seconds left.
    state.lastRwIdx = 2;
    state.SetCountdown(3);

    // Slot 3 is next, and the cycle ends while its ad plays: the gift comes all the same, and the new cycle is whole.
    PopupOnlineRewards& popup = screen->Open<PopupOnlineRewards>();
    int coins = Local().CurrentCoins();
    popup.CollectReward(3);
    // Five seconds outlast the three of the countdown. The index being 0 again proves that the new
    // cycle began before the ad paid.
    RunSeconds(5);
    ASSERT_EQ(state.lastRwIdx, 0);
    ads.Reward();
    RunSeconds(1);
    EXPECT_FALSE(popup.Displayed());
    EXPECT_EQ(Local().CurrentCoins(), coins + 40);
    // Had the late reward written its own slot number here, slots 1 to 3 of the new cycle would
    // count as taken without having been watched.
    EXPECT_EQ(state.lastRwIdx, 0);

    // Within one cycle the slot is taken as well.
    coins = Local().CurrentCoins();
    screen->Open<PopupOnlineRewards>().CollectReward(1);
    // The same five seconds of ad, but this time the cycle does not end within them, so the index
    // moves on to 1.
    RunSeconds(5);
    ads.Reward();
    EXPECT_EQ(Local().CurrentCoins(), coins + 25);
    EXPECT_EQ(state.lastRwIdx, 1);
    EXPECT_THAT(ads.shown, testing::ElementsAre("online_bonus", "online_bonus"));
}

TEST_F(SmallPopupsTest, LivesWatchedForAreGivenWhenTheirPanelIsGoneByTheEndOfTheAd) {
    ScriptedAds ads;
    Nobrin::IAdService::Register(ads);
    Engine::Node::Create("Ads").Add<AdsManager>();
    Player().live = 1;
    BuyLivePanel& panel = screen->Open<BuyLivePanel>();
    ASSERT_TRUE(TapNamed("AdButton"));
    RunSeconds(0.5);
    ASSERT_THAT(ads.shown, testing::ElementsAre("Buy lives"));

    // The panel is destroyed outright, not closed, while its ad still plays. The reward that
    // follows must therefore reach the player's lives without any help from the panel.
    panel.GetNode().Destroy();
    RunFrames();
    ads.Reward();
    EXPECT_EQ(Local().CurrentLives(), 5);
}

TEST_F(SmallPopupsTest, LivesNameTheWaitForTheNextLifeOnlyWhenOneIsMissing) {
    // Five lives are the full count, and with three there is a next life to wait for.
    for (const int lives : {5, 3}) {
        Player().live = lives;
        BuyLivePanel& panel = screen->Open<BuyLivePanel>();
        const Engine::Node& wait = *FindNamed(panel.GetNode(), "NextLife");
        EXPECT_EQ(FindNamed(wait, "Caption")->IsActiveInHierarchy(), lives < 5) << lives;
        // Compares two truths: the countdown must read FULL with five lives, and must read
        // anything else with three.
        EXPECT_EQ(LabelText(wait, "Countdown") == "FULL", lives == 5) << lives;
        panel.Back();
        RunSeconds(1);
    }
}

TEST_F(SmallPopupsTest, PiggyBankOffersItsCoinsFromTheFirstMarkAndKeepsItsMarksLitAtEveryShow) {
    // A stored amount, with the state that the purchase button and the two marks should have at
    // that amount.
    struct Case {
        int value;
        bool purchase;
        bool firstMark;
        bool secondMark;
    };
    // 999 is one short of the first mark, while 1000 and 1500 hit a mark exactly: reaching a mark
    // is enough to light it, and the purchase opens together with the first.
    for (const Case& c :
         {Case{999, false, false, false}, Case{1000, true, true, false}, Case{1500, true, true, true}}) {
        SCOPED_TRACE(c.value);
        Rewards().piggy.value = c.value;
        PopupPiggyBank& popup = screen->Open<PopupPiggyBank>();
        const Engine::Node& node = popup.GetNode();
        EXPECT_EQ(FindNamed(node, "PurchaseButton")->IsActive(), c.purchase);
        EXPECT_EQ(FindNamed(node, "ContinueButton")->IsActive(), !c.purchase);
        // Both marks hold a node named Effect, so each is looked up under its own mark.
        EXPECT_EQ(FindNamed(*FindNamed(node, "Mark1000"), "Effect")->IsActive(), c.firstMark);
        EXPECT_EQ(FindNamed(*FindNamed(node, "Mark1500"), "Effect")->IsActive(), c.secondMark);
        EXPECT_EQ(LabelText(node, "Amount"), std::to_string(c.value));
        EXPECT_FALSE(popup.btnBack->GetNode().IsActive());
        RunSeconds(2.1);
        // The back button is hidden at first in all three cases. It comes within 2.1 s only where
        // a purchase is offered; below the first mark the Continue button is the one on show.
        EXPECT_EQ(popup.btnBack->GetNode().IsActive(), c.purchase);
        popup.Back();
        RunSeconds(1);
    }
}

TEST_F(SmallPopupsTest, SettingsShowTheStoredSwitchesAndVibrationPulsesOnlyWhenTurnedOn) {
    // Stored before the panel opens. One tap then turns music on, which shows that the switch
    // started from the stored value.
    Local().SettingsModel().Data().isMusicEnabled = false;
    PanelSetting& panel = screen->Open<PanelSetting>();
    const auto tapSwitch = [&](std::string_view name) { Tap(*FindNamed(panel.GetNode(), name)); };
    tapSwitch("MusicSwitch");
    EXPECT_TRUE(Local().SettingsModel().Data().isMusicEnabled);
    tapSwitch("VibrationSwitch");
    EXPECT_FALSE(Local().SettingsModel().Data().isVibrationEnabled);
    // The tap turned vibration off, and that must not pulse. The single pulse counted further down
    // comes from turning it on again.
    EXPECT_TRUE(device->haptics.empty());
    panel.Back();
    RunSeconds(1);

    PanelSetting& again = screen->Open<PanelSetting>();
    Tap(*FindNamed(again.GetNode(), "VibrationSwitch"));
    EXPECT_TRUE(Local().SettingsModel().Data().isVibrationEnabled);
    EXPECT_EQ(device->haptics.size(), 1u);

    again.OnClickHelpAndSupportButton();
    EXPECT_EQ(device->openedUrls, (std::vector<std::string>{"https://parcelpantry.example/support"}));

    // Where nothing can open a page, each of the three links says so.
    const Engine::Node& toasts = ToastManager::Build(Engine::Node::Create("Toasts")).GetNode();
    device->opensUrls = false;
    for (const char* button : {"SupportButton", "PolicyButton", "TermsButton"}) {
        SCOPED_TRACE(button);
        // Replaces the text of the toast before each tap. Otherwise the message from the first
        // button would still be there and would pass for the answer of the next two.
        ToastManager::Show("-");
        RunSeconds(0.2);
        Tap(*FindNamed(again.GetNode(), button));
        RunSeconds(0.2);
        EXPECT_EQ(toasts.GetInChildren<Engine::Label>()->Text(), "No browser to open the page!");
    }
}

TEST_F(SmallPopupsTest, ThreeStarsAskForFeedbackAndFourOpenTheStorePage) {
    PopupRating& rating = screen->Open<PopupRating>();
    // Three stars are already chosen on opening, so a plain send is a rating of three.
    EXPECT_EQ(rating.SelectedStars(), 3);
    ASSERT_TRUE(TapNamed("SendButton"));
    RunSeconds(1);
    EXPECT_EQ(screen->OpenPanelNames().back(), "PopupFeedback");
    EXPECT_FALSE(Player().rated);
    // This button is the feedback popup's own. Nothing has been typed, and the feedback box is
    // still up after the tap.
    ASSERT_TRUE(TapNamed("SendButton"));
    EXPECT_TRUE(FindNamed(screen->TopPanel()->GetNode(), "FeedbackBox")->IsActive());
    screen->TopPanel()->Back();
    RunSeconds(1);

    PopupRating& second = screen->Open<PopupRating>();
    // A high star first and then the lowest: the choice has to follow the last tap downwards too,
    // and not keep the highest star reached.
    for (const char* star : {"Star5", "Star1"}) {
        ASSERT_TRUE(TapNamed(star));
        RunSeconds(0.5);
    }
    EXPECT_EQ(second.SelectedStars(), 1);
    ASSERT_TRUE(TapNamed("Star4"));
    RunSeconds(0.5);
    ASSERT_TRUE(TapNamed("SendButton"));
    RunSeconds(1);
    EXPECT_TRUE(Player().rated);
    // An empty stack shows that four stars closed the popup without opening the feedback one.
    EXPECT_EQ(screen->StackCount(), 0);
}

TEST_F(SmallPopupsTest, AMessageWithOnlyYesIgnoresBackAndAnswersOnceHidden) {
    PopupMessage& popup = screen->Open<PopupMessage>();
    int yes = 0;
    // No action is given for No, so its button is hidden. The requested size of 100 by 100 is
    // raised to 600 by 400, and the lock makes Back do nothing until the message is answered.
    popup.InitMessage(
        {.content = "Sure?", .yesAction = [&] { ++yes; }, .popupSize = {100, 100}, .lockTillAction = true});
    EXPECT_FALSE(FindNamed(popup.GetNode(), "NoButton")->IsActive());
    EXPECT_EQ(popup.CurrentMessage().popupSize, Engine::Vec2(600, 400));
    popup.Back();
    RunSeconds(1);
    EXPECT_TRUE(popup.Displayed());

    popup.OnBtnYes_Pressed();
    // The action does not run at the press but once the popup has hidden, so the count is still 0
    // here and becomes 1 a second later.
    EXPECT_EQ(yes, 0);
    RunSeconds(1);
    EXPECT_FALSE(popup.Displayed());
    EXPECT_EQ(yes, 1);

    PopupMessage& plain = screen->Open<PopupMessage>();
    plain.InitMessage({.content = "Nothing to answer"});
    plain.Back();
    RunSeconds(1);
    EXPECT_FALSE(plain.Displayed());
    // The second message has no action of its own. The count staying at 1 shows that the first
    // message's action is not run again for it.
    EXPECT_EQ(yes, 1);
}

TEST_F(SmallPopupsTest, LevelChestInfoCountsTheLevelsSinceTheLastChest) {
    // The text tables load in a flow of their own, which has to end before the popup's message can
    // be compared with the expected sentence.
    const Engine::Flow tables = Engine::Runtime::Lifetime().StartFlow(LocalizationsManager::InitAsync("en"));
    ASSERT_TRUE(RunUntil([&] { return !tables.IsRunning(); }));
    const ChestStretch chests = Local().RewardModel().GetCurrentLevelChests();
    ASSERT_GT(chests.goal, chests.start);
    const int length = chests.goal - chests.start;
    // The bar counts levels won since the stretch began, held between 0 and its length. For a
    // stretch from 10 to 20, the levels tried would be 10, 16 and 25, with 0, 5 and 10 done: at
    // level 16, level 15 is the last one won.
    for (const auto& [level, done] : std::vector<std::pair<int, int>>{
             {chests.start, 0}, {chests.start + 1 + length / 2, length / 2}, {chests.goal + 5, length}}) {
        SCOPED_TRACE(level);
        Player().CurrentLevel = level;
        PopupLevelChestInfo& popup = screen->Open<PopupLevelChestInfo>();
        const auto& bar = *popup.GetNode().GetInChildren<Quendel::ProgressBar>();
        EXPECT_EQ(bar.Max(), float(length));
        EXPECT_EQ(bar.Value(), float(done));
        // It names the level at which the chest opens: the one after the milestone, once that has been won.
        EXPECT_EQ(LabelText(popup.GetNode(), "Message"),
                  Engine::Format("Reach level {0} to open the chest!", chests.goal + 1));
        popup.Back();
        RunSeconds(1);
    }
    // Standing at the goal is not enough, because that level is still to be won. The chest is
    // available from the level after it.
    Player().CurrentLevel = chests.goal;
    EXPECT_FALSE(Local().RewardModel().CheckLevelChestAvailable());
    Player().CurrentLevel = chests.goal + 1;
    EXPECT_TRUE(Local().RewardModel().CheckLevelChestAvailable());
}

}  // namespace
}  // namespace Game
