/*
 * Runs the whole game from a prepared save up to the home screen and plays there with taps, drags,
 * keys and passing frames. A test's preparation writes the player's data and the results of the
 * last level before the home scene is built; the scene then settles, with chests opening and
 * rewards flying to their counters. Many tests turn on one split: the balance in the data changes
 * at once, while the counter on the screen catches up as icons land. Flights take many frames, so
 * the tests wait on conditions with a time limit.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/visible_texts.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/ui/bars/progress_bar.h"
#include "framework/ui/panel_root.h"
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"
#include "framework/ui/toggles/just_toggle.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/chests/popup_tween_reward.h"
#include "game/home/fx/tween_fx_manager.h"
#include "game/home/fx/tween_fx_move_item.h"
#include "game/home/fx/tween_item_on_way_points.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/daily_reward_button.h"
#include "game/home/main/level_chest_button.h"
#include "game/home/main/online_reward_button.h"
#include "game/home/main/page_main.h"
#include "game/home/main/star_chest_button.h"
#include "game/home/panel_home.h"
#include "game/home/reward/popup_reward.h"
#include "game/home/reward/reward_view.h"
#include "game/home/start/power_up_button.h"
#include "game/home/start/start_game_panel.h"
#include "game/home/top/avatar_view.h"
#include "game/home/top/currency_view.h"
#include "game/home/top/live_view.h"
#include "game/liveops/collection/quest_data.h"
#include "game/liveops/collection/quests_model.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/shell/scene_names.h"
#include "support/pointer.h"
#include "support/whole_game.h"

namespace Game {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;

// Where a node's rectangle lies in the world.
Engine::Rect BoundsOf(const Engine::Node& node) {
    // Corners 0 and 2 are opposite ones, taken as the lowest and the highest point, which holds
    // while the node is neither turned nor mirrored. After a text has changed, Layout::Update()
    // has to run before this is asked.
    const auto corners = node.WorldCorners();
    return Engine::Rect::FromMinMax(corners[0], corners[2]);
}

// Searches depth first: a child is compared before its own children, and the first match wins
// where a name occurs twice. The node itself is not compared. FindChild takes a path; this needs
// just the name, at whatever depth.
const Engine::Node* FindBelow(const Engine::Node& node, std::string_view name) {
    for (const Engine::Node* child : node.Children()) {
        if (child->Name() == name) return child;
        if (const Engine::Node* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Shared steps: bringing the home screen to rest, reading what it shows and preparing the results
// of a level. Root() and what builds on it dereference the root of the home scene, so a wait that
// runs during the launch has to ask HasRoot() first.
class HomeScreen : public WholeGame {
protected:
    // A failure logged during a test fails that test, even when its own expectations held.
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // Play at rest at home opens the start panel: null if it does not come.
    StartGamePanel* OpenStartPanel() {
        // The screen settles first, because a chest or an offer on top would take the tap. The
        // wait asks for exactly this one panel, so a second one opened along with it counts as a
        // failure.
        if (!Settle() || !TapNamed("PlayButton") ||
            !PlayUntil([] { return HomeScreen::Panels() == std::vector<std::string>{"StartGamePanel"}; }, 3))
            return nullptr;
        Play(1);
        return dynamic_cast<StartGamePanel*>(HomeUIRoot::PanelHome()->TopPanel());
    }

    static HomeUIRoot& Root() { return *HomeUIRoot::Instance(); }
    static CurrencyView& Coins() { return *Root().coinView; }
    static TweenFXManager& Fx() { return *Root().tweenFXManager; }
    static bool HasRoot() { return static_cast<bool>(HomeUIRoot::Instance()); }
    // The menu takes taps again and nothing is flying.
    static bool Idle() {
        // HasRoot() has to stand first, as the other parts read through the root.
        return HasRoot() && Root().AllowTutorialSequences() && Root().MainMenuGroup()->BlocksRaycasts() &&
               !Fx().Processing();
    }
    static bool Shows(std::string_view text) {
        const auto texts = Engine::VisibleTexts();
        return std::ranges::find(texts, text) != texts.end();
    }
    static std::vector<std::string> Panels() { return Quendel::PanelRoot::OpenPanelNames(); }
    // Closes what greets the player (chests that fell due, offers) as a player would, until the menu is idle.
    bool Settle() {
        // The condition runs again and again until it gives true, for at most 120 seconds. A panel
        // gets its Back() only when it is displayed and at rest. TopPanel() is read once more at
        // the end, as that Back() may have changed it.
        return PlayUntil(
            [] {
                Quendel::PanelController* top = HasRoot() ? HomeUIRoot::PanelHome()->TopPanel() : nullptr;
                if (top != nullptr && top->Displayed() && !top->Transiting()) top->Back();
                return Idle() && HomeUIRoot::PanelHome()->TopPanel() == nullptr;
            },
            120);
    }

    // Has the level just won complete the first milestone of the week that `pays` holds, with no chest due beside it.
    // For the preparation of a boot; gives that milestone.
    static CollectionMilestoneConfig CompleteMilestoneWithTheLevel(
        const std::function<bool(const CollectionMilestoneConfig&)>& pays) {
        DataManager::Transitioned().HasWonLastLevel = true;
        DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel = 3;
        const auto& rows = ABTestManager::Instance().CollectionMilestones().Value()->configs;
        const auto milestone = std::ranges::find_if(rows, pays);
        int items = 0;
        // Adds up the items of the milestones up to and including the chosen one, as itemCount
        // runs on from one to the next: if the first three needed 5, 10 and 15 items, the third
        // would be complete at 30.
        for (auto row = rows.begin(); row <= milestone; ++row)
            items += row->requiredNumber;
        Local().QuestData().collection.milestone = milestone->milestone;
        Local().QuestData().collection.itemCount = items;
        // The level before the current one is the last one cleared. With a chest noted as claimed
        // there, and no stars, neither chest button has anything due.
        Local().RewardModel().Data().levelChestsClaimed.push_back(Local().RealCurrentLevel() - 1);
        Player().currentStars = 0;
        return *milestone;
    }
    // Settles as a player would, the single-reward popup of a milestone included.
    bool SettleWithTheMilestonesPopup() {
        // The single-reward popup is not the top panel, so the Back() that Settle() uses does not
        // reach it and its own button closes it. Closing() keeps that button from being pressed
        // again while the popup is on its way out.
        return PlayUntil(
            [] {
                if (!HasRoot()) return false;
                PopupTweenReward& popup = *Fx().m_popupTweenReward;
                if (popup.GetNode().IsActive() && !popup.Closing()) popup.BtnClose_Pressed();
                Quendel::PanelController* top = HomeUIRoot::PanelHome()->TopPanel();
                if (top != nullptr && top->Displayed() && !top->Transiting()) top->Back();
                return Idle() && top == nullptr;
            },
            60);
    }

    // Comes home after a level with that balance, of which `earned` came from the level, and records every value that
    // the coin counter shows until the menu is idle.
    std::vector<int> ComeHomeWithCoins(int balance, int earned, double longFrameAfter = -1) {
        // The balance already includes what was earned: 120 with 25 earned should start the
        // counter at 95 and end it at 120.
        LaunchAt(5, [&] {
            Player().CurrentCoins = balance;
            DataManager::Transitioned().CoinsEarnedInLastPlaySession = earned;
        });
        std::vector<int> shown;
        // Recording starts as soon as the counter exists, so the first entry is its value before
        // an icon lands. The stage ends once a flight is under way; without it, the next wait
        // could find an idle menu before anything began.
        EXPECT_TRUE(PlayUntil([&] {
            if (!HasRoot() || !Root().coinView) return false;
            if (shown.empty() || shown.back() != Coins().CurrentValue()) shown.push_back(Coins().CurrentValue());
            return Fx().Processing();
        }));
        // A negative value, the default, leaves this out. Otherwise one single frame of half a
        // second falls in mid-flight, and what the counter shows meanwhile is not recorded.
        if (longFrameAfter >= 0) {
            Play(longFrameAfter);
            Play(0.5, 0.5);
        }
        EXPECT_TRUE(PlayUntil([&] {
            if (shown.back() != Coins().CurrentValue()) shown.push_back(Coins().CurrentValue());
            return Idle();
        }));
        return shown;
    }
};

TEST_F(HomeScreen, TheChestsHintAndTheTimesOnTheMainPageKeepClearOfWhatStandsBesideThem) {
    Boot(40);
    // The level chest that has fallen due opens over the main page.
    PopupRewardChest* chest = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&chest] {
            chest = HasRoot() ? dynamic_cast<PopupRewardChest*>(HomeUIRoot::PanelHome()->TopPanel()) : nullptr;
            return chest != nullptr && chest->Displayed() && !chest->Transiting();
        },
        60));
    Engine::Layout::Update();
    const Engine::Node* hint = FindBelow(chest->GetNode(), "Continue");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(BoundsOf(*hint).Overlaps(BoundsOf(Root().PageMain()->BtnPlay()->GetNode())));

    ASSERT_TRUE(Settle());
    // Each offer's time, at its widest.
    std::vector<const Engine::Node*> times;
    for (const Engine::Node* button : Root().PageMain()->offerColumn->Children()) {
        const Engine::Node* time = button->FindChild("Time");
        if (button->IsActiveInHierarchy() && time != nullptr && time->IsActiveInHierarchy()) {
            // The widest text is put in by hand, as the real time left could be short enough to
            // hide an overlap.
            time->GetInChildren<Engine::Label>()->SetText("23h 59m");
            times.push_back(time);
        }
    }
    Engine::Layout::Update();
    // With fewer than two times on show, the loop below would compare nothing and pass.
    ASSERT_GE(times.size(), 2u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_FALSE(BoundsOf(*times[i - 1]).Overlaps(BoundsOf(*times[i]))) << i;

    // The daily reward's countdown, at its widest, keeps its clock on the screen beside the button at its edge.
    Engine::Node& daily = Root().PageMain()->dailyRewardButton->GetNode();
    Engine::Node& waiting = *daily.FindChild("Foot/Waiting");
    waiting.SetActive(true);
    waiting.GetInChildren<Engine::Label>()->SetText("23:59:59");
    Engine::Layout::Update();
    EXPECT_GE(BoundsOf(*waiting.FindChild("Clock")).Min().x, BoundsOf(Root().GetNode()).Min().x);
}

// A reward that comes round shows its dot and ready group while it is there, else its countdown; the online reward's
// button turns ready by itself when its countdown runs out, and the daily one follows its events.
TEST_F(HomeScreen, TheTimedRewardButtonsShowTheirDotOrTheirCountdown) {
    Boot(8);
    ASSERT_TRUE(Settle());
    PageMain& page = *Root().PageMain();
    // Gives the dot, the ready group and the waiting group in that order: (true, true, false) is a
    // reward to take, (false, false, true) one that counts down.
    const auto shows = [](const TimedRewardButton& button) {
        return std::tuple(button.m_notif->IsActive(), button.m_readyGroup->IsActive(),
                          button.m_waitingGroup->IsActive());
    };
    EXPECT_EQ(shows(*page.dailyRewardButton), std::tuple(true, true, false));
    // Marks the reward as claimed in the data alone. Two seconds later the button still reads
    // ready, for it does not watch the data; the event raised below makes it look again.
    Local().RewardModel().Data().dailyRw.dayClaimed = Local().SessionModel().Data().days;
    Play(2);
    EXPECT_EQ(shows(*page.dailyRewardButton), std::tuple(true, true, false));
    Quendel::EventDispatcher::Raise(DailyRewardChangedEvent{});
    EXPECT_EQ(shows(*page.dailyRewardButton), std::tuple(false, false, true));

    // Written past the button as well, so Refresh() makes it take the value up. After 1.5 + 3 =
    // 4.5 seconds the 3 are over, and the button has turned ready with no further call.
    Local().RewardModel().Data().onlineRw.SetCountdownFree(3);
    page.onlineRewardButton->Refresh();
    EXPECT_EQ(shows(*page.onlineRewardButton), std::tuple(false, false, true));
    Play(1.5);
    EXPECT_THAT(page.onlineRewardButton->m_txtTime->Text(), testing::HasSubstr("0"));
    Play(3);
    EXPECT_EQ(shows(*page.onlineRewardButton), std::tuple(true, true, false));
}

TEST_F(HomeScreen, TheMainPagesPictureCoversThePageAtEveryShape) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    const Engine::Node& page = Root().PageMain()->GetNode();
    const Engine::Node* picture = FindBelow(page, "Path");
    ASSERT_NE(picture, nullptr);
    for (const Engine::Vec2 shape : {Engine::Vec2{1080, 1920}, Engine::Vec2{1080, 2400}, Engine::Vec2{1536, 2048}}) {
        // The pages take the new width in a later frame.
        Engine::Screen::SetWindowSize(shape);
        Play(0.5);
        const Engine::Rect area = BoundsOf(page);
        const Engine::Rect drawn = BoundsOf(*picture);
        EXPECT_LE(drawn.Min().x, area.Min().x) << shape.x << "x" << shape.y;
        EXPECT_GE(drawn.Max().x, area.Max().x) << shape.x << "x" << shape.y;
        EXPECT_LE(drawn.Min().y, area.Min().y) << shape.x << "x" << shape.y;
    }
}

TEST_F(HomeScreen, CoinsEarnedInTheLevelFlyInTenIconsFromACounterShortByThem) {
    // 120 - 25 = 95 to start with. Each of the ten icons brings 25 / 10 = 2 whole coins, so nine
    // reach 113; the last brings the remaining 7, so that rounding loses nothing.
    const std::vector<int> shown = ComeHomeWithCoins(120, 25);
    // The menu stays closed to taps while they fly: it is open again only now.
    EXPECT_THAT(shown, ElementsAre(95, 97, 99, 101, 103, 105, 107, 109, 111, 113, 120));
    EXPECT_TRUE(TapNamed("PlayButton"));
    EXPECT_TRUE(PlayUntil([] { return !HomeScreen::Panels().empty(); }, 3));
}

TEST_F(HomeScreen, CoinsSpentSinceTheyWereEarnedNeverShowBelowZero) {
    // 30 - 100 would start the counter at -70; it is held at 0 and climbs from there to the true
    // balance.
    const std::vector<int> shown = ComeHomeWithCoins(30, 100);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 30);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
}

TEST_F(HomeScreen, OneLongFrameInMidFlightStillHandsTheMenuBack) {
    // Three coins are fewer than the ten icons of a full flight. The frame of half a second comes
    // 0.9 seconds after the flights begin, and icons that land within it have to be noticed all
    // the same.
    const std::vector<int> shown = ComeHomeWithCoins(120, 3, 0.9);
    EXPECT_EQ(shown.back(), 120);
    EXPECT_TRUE(Idle());
}

TEST_F(HomeScreen, IconsThatLandOutOfOrderAfterSlowFramesStillEndOnTheBalance) {
    Boot(5, [] { Player().CurrentCoins = 100; });
    ASSERT_TRUE(PlayUntil(Idle));
    // The balance is 120 at once, but the counter stays at 100 until a flight is asked for, which
    // leaves room to slow the frames first.
    Local().AddCurrentCoins(20, "_test", "_test");
    // Slow frames, as a real window has them while a screen opens, give the first icons long flights; the frames then
    // speed up, and the later icons land first.
    Play(0.5, 0.1);
    ASSERT_TRUE(Fx().TweenCurrency(IDs::Currency::c_Coin));
    Play(0.1, 0.1);
    std::vector<int> shown{Coins().CurrentValue()};
    const auto record = [&] {
        if (shown.back() != Coins().CurrentValue()) shown.push_back(Coins().CurrentValue());
        return Idle();
    };
    ASSERT_TRUE(PlayUntil(record));
    // The slowest icon has surely landed by now.
    Play(4);
    record();
    EXPECT_EQ(shown.back(), 120);
    // If each icon set the counter to a fixed total, one landing late would pull it back; a rising
    // sequence shows that it does not.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
}

TEST_F(HomeScreen, SpendingAtHomeDropsTheCounterAndALaterGainEndsOnTheBalance) {
    Boot(5, [] { Player().CurrentCoins = 500; });
    ASSERT_TRUE(PlayUntil(Idle));
    ASSERT_EQ(Coins().CurrentValue(), 500);

    Local().DeductCurrentCoins(100, "_test", "_test");
    EXPECT_EQ(Coins().CurrentValue(), 400);

    Local().AddCurrentCoins(100, "_test", "_test");
    const TweenItemCollectEntityPtr flight = Fx().TweenCurrency(IDs::Currency::c_Coin);
    ASSERT_TRUE(flight);
    // The label is the balance less what the counter shows, 500 - 400. Had the counter missed the
    // spending, there would have been 500 - 500 = 0 to fly.
    EXPECT_EQ(flight->config.displayValue, "x100");
    ASSERT_TRUE(PlayUntil(Idle));
    EXPECT_EQ(Coins().CurrentValue(), 500);
    EXPECT_EQ(Fx().ShownCurrency(IDs::Currency::c_Coin), 500);
    EXPECT_EQ(Fx().PendingCurrency(IDs::Currency::c_Coin), 0);
}

TEST_F(HomeScreen, CoinsSpentWhileOthersFlyInNeverShowMoreThanTheBalance) {
    Boot(5, [] { Player().CurrentCoins = 500; });
    ASSERT_TRUE(PlayUntil(Idle));
    Local().AddCurrentCoins(100, "_test", "_test");
    ASSERT_TRUE(Fx().TweenCurrency(IDs::Currency::c_Coin));
    // Waits for the first icons to land, so that the spending falls between landings, with the
    // balance at 600 and the counter still below it.
    ASSERT_TRUE(PlayUntil([] { return Coins().CurrentValue() > 500; }, 10));
    // Spent while the rest of the gain is still on its way.
    Local().DeductCurrentCoins(200, "_test", "_test");
    // Read with no frame between, so the counter has to be at 600 - 200 = 400 or below as soon as
    // the coins are spent, and icons still in the air must not lift it past that.
    std::vector<int> shown{Coins().CurrentValue()};
    ASSERT_TRUE(PlayUntil([&] {
        if (shown.back() != Coins().CurrentValue()) shown.push_back(Coins().CurrentValue());
        return Idle();
    }));
    EXPECT_THAT(shown, testing::Each(testing::Le(400)));
    EXPECT_EQ(shown.back(), 400);
}

TEST_F(HomeScreen, TheCoinsOfTheCollectionsLastMilestoneCountAsShownForTheNextFlight) {
    // The level just won brought the last of the week's items, and some coins, which fly in first.
    CollectionMilestoneConfig last;
    Boot(30, [&last] {
        Player().CurrentCoins = 100;
        DataManager::Transitioned().CoinsEarnedInLastPlaySession = 10;
        const int final = ABTestManager::Instance().CollectionMilestones().Value()->configs.back().milestone;
        last = CompleteMilestoneWithTheLevel([final](const auto& row) { return row.milestone == final; });
    });
    // The test rests on the last milestone paying coins; a table that pays something else stops it
    // here.
    ASSERT_EQ(last.type, IDs::RwType::r_Currency);
    ASSERT_EQ(last.id, int(IDs::Currency::c_Coin));
    ASSERT_TRUE(SettleWithTheMilestonesPopup());
    ASSERT_TRUE(Local().QuestData().collection.end);
    const int balance = Local().CurrentCoins();
    // At least, not exactly: other rewards met while settling may pay coins too.
    ASSERT_GE(balance, 100 + int(last.value));
    ASSERT_EQ(Coins().CurrentValue(), balance);

    // A later gain flies in as itself, from the counter as it stands.
    Local().AddCurrentCoins(20, "_test", "_test");
    const TweenItemCollectEntityPtr flight = Fx().TweenCurrency(IDs::Currency::c_Coin);
    ASSERT_TRUE(flight);
    // Just the new 20. Had the milestone's coins been paid without counting as shown, the label
    // would be larger by them.
    EXPECT_EQ(flight->config.displayValue, "x20");
    std::vector<int> shown{Coins().CurrentValue()};
    ASSERT_TRUE(PlayUntil([&] {
        if (shown.back() != Coins().CurrentValue()) shown.push_back(Coins().CurrentValue());
        return Idle();
    }));
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), balance + 20);
}

TEST_F(HomeScreen, UnlimitedLivesOfACollectionMilestoneAddToTheTimeThatTheLivesCounterCountsDown) {
    // Unlimited lives run as the player comes home from the level that completes a milestone worth more of them.
    CollectionMilestoneConfig lives;
    Boot(30, [&lives] {
        Player().SetInfDuration(IDs::InfDuration::inf_Live, 600, "_test");
        lives = CompleteMilestoneWithTheLevel([](const auto& row) {
            return row.type == IDs::RwType::r_InfDuration && row.id == int(IDs::InfDuration::inf_Live);
        });
    });
    ASSERT_TRUE(SettleWithTheMilestonesPopup());
    ASSERT_GT(Local().QuestData().collection.milestone, lives.milestone);
    const int64_t left = Player().GetInfDuration(IDs::InfDuration::inf_Live);
    ASSERT_GT(left, 600);
    // The counter shows the time that is left, granted milestone included.
    const std::string shown = dynamic_cast<LiveView&>(*Root().liveView).m_txtTime->Text();
    int hours = 0, minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%d:%d:%d", &hours, &minutes, &seconds), 3) << shown;
    // The text is renewed in steps while the time runs on, hence the three seconds of leeway.
    EXPECT_NEAR(hours * 3600 + minutes * 60 + seconds, left, 3) << shown;
}

TEST_F(HomeScreen, ACollectionRewardShowsOnTheCountersWhenItLands) {
    Boot(5, [] { Player().CurrentCoins = 100; });
    ASSERT_TRUE(PlayUntil(Idle));
    Local().AddCurrentCoins(50, "_test", "_test");
    bool arrived = false;
    // The balance was raised above, and the flight brings only its label. The counter has to have
    // taken up the 50 by the time the callback runs.
    Fx().TweenCollectionReward({}, Root().PageMain()->BtnPlay()->GetNode(), [&arrived] { arrived = true; }, "x50");
    ASSERT_TRUE(PlayUntil([&] { return arrived; }, 10));
    EXPECT_EQ(Coins().CurrentValue(), 150);
    EXPECT_EQ(Fx().ShownCurrency(IDs::Currency::c_Coin), 150);
}

TEST_F(HomeScreen, AutoPlayPressesPlayByItselfAndTheStartPanelStartsTheLevel) {
    LaunchAt(5, [] { DataManager::Transitioned().IsAutoPlayActive = true; });
    EXPECT_TRUE(PlayUntil([] { return WholeGame::SceneName() == SceneNames::kGame; }, 60));
}

TEST_F(HomeScreen, TheLivesCounterReadsFullOrTheTimeToTheNextLife) {
    Boot(5, [] {
        Player().live = 4;
        Player().liveRegenTime = 600;
    });
    ASSERT_TRUE(PlayUntil(Idle));
    const Engine::Label& time = *Root().liveView->m_txtTime;
    // At most 600 seconds are left, so the text is minutes and two digits of seconds, as in 9:58.
    EXPECT_THAT(time.Text(), testing::ContainsRegex("^[0-9]+:[0-9][0-9]$"));

    // The lives popup, opened in mid-second over the counter, counts down with it, second for second.
    Play(0.45);
    // Opened 0.45 seconds off the beat: a popup that began its own count of seconds now would turn
    // over at other moments than the counter.
    HomeUIRoot::PanelHome()->ShowPanelBuyLive();
    const Engine::Label* popupTime = nullptr;
    ASSERT_TRUE(PlayUntil([&] {
        Quendel::PanelController* top = HomeUIRoot::PanelHome()->TopPanel();
        const Engine::Node* countdown = top != nullptr ? FindBelow(top->GetNode(), "Countdown") : nullptr;
        popupTime = countdown != nullptr ? countdown->GetInChildren<Engine::Label>() : nullptr;
        return popupTime != nullptr && !top->Transiting();
    }));
    std::vector<std::string> seen;
    // 200 frames at 60 a second are 3.3 seconds, long enough to see three different texts.
    // Comparing in each frame catches a lag of even a single one.
    for (int frame = 0; frame < 200; ++frame) {
        Play(1.0 / 60);
        ASSERT_EQ(popupTime->Text(), time.Text()) << "frame " << frame;
        if (seen.empty() || seen.back() != time.Text()) seen.push_back(time.Text());
    }
    EXPECT_GE(seen.size(), 3u);
    HomeUIRoot::PanelHome()->TopPanel()->Back();
    ASSERT_TRUE(PlayUntil(Idle));

    // While the heart flies in, the time never reads as if a life were due.
    Local().AddLives(1, "_test", "_test");
    seen.clear();
    ASSERT_TRUE(PlayUntil([&] {
        if (seen.empty() || seen.back() != time.Text()) seen.push_back(time.Text());
        return Idle();
    }));
    // With the fifth life in the data there is no time left to wait for; shown as it stands while
    // the heart is in the air, that would read 00:00.
    EXPECT_THAT(seen, testing::Not(Contains("00:00")));
    EXPECT_EQ(seen.back(), "Full");
    EXPECT_EQ(Root().liveView->CurrentValue(), 5);
}

TEST_F(HomeScreen, UnlimitedLivesFlyInLabelledWithTheTimeGrantedThoughSomeSecondsHaveRunMeanwhile) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    // An hour, then three more hours while the first runs; each some seconds ago.
    for (const auto& [granted, label] : {std::pair{3600, "1h"}, {10800, "3h"}}) {
        const int64_t left = Player().GetInfDuration(IDs::InfDuration::inf_Live);
        // Five seconds are taken off to stand for the time between grant and flight. The label has
        // to be 1h from 3595 added seconds and 3h from 10795, without the time that was already
        // running.
        Player().SetInfDuration(IDs::InfDuration::inf_Live, left + granted - 5, "_test");
        const TweenItemCollectEntityPtr flight = Fx().TweenFullLiveDuration(nullptr);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(flight->config.displayValue, label);
        ASSERT_TRUE(PlayUntil(Idle));
    }
}

TEST_F(HomeScreen, UnlimitedLivesGrantedLongAfterTheCounterStartedFlyInWithTheTimeGranted) {
    Boot(5, [] { Player().SetInfDuration(IDs::InfDuration::inf_Live, 3000, "_test"); });
    ASSERT_TRUE(PlayUntil(Idle));
    // The unlimited time runs down on the counter for ten minutes, then an hour is added; later, once the first has
    // run out, another hour.
    for (const double minutes : {10, 60}) {
        // Frames of a quarter second keep ten minutes down to 2400 of them.
        Play(minutes * 60, 0.25);
        const int64_t left = Player().GetInfDuration(IDs::InfDuration::inf_Live);
        // After ten minutes 3000 - 600 = 2400 seconds are left, and the hour makes 6000. Measured
        // from the 3000 that the counter started with, the gain would look like 50 minutes; it has
        // to be measured from what is left now.
        Player().SetInfDuration(IDs::InfDuration::inf_Live, left + 3600, "_test");
        const TweenItemCollectEntityPtr flight = Fx().TweenFullLiveDuration(nullptr);
        ASSERT_NE(flight, nullptr) << minutes;
        EXPECT_EQ(flight->config.displayValue, "1h") << minutes;
        ASSERT_TRUE(PlayUntil(Idle));
    }
}

TEST_F(HomeScreen, AnAvatarKeepsItsFrameForTheSameFrameAndFitsItToItsHolder) {
    Boot(5);
    Engine::Node& holder = Root().GetNode().AddChild("Holder");
    holder.SetSize({120, 100});
    AvatarView& view = AvatarView::Make(holder, false);
    // The first argument picks the frame and the second the picture in it. A new picture alone
    // must keep the frame object; a new frame replaces it.
    view.SetAvatar(2, 1);
    const AvatarFrame* first = view.Frame();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetNode().LocalScale().x, 0.5f);
    view.SetAvatar(2, 4);
    EXPECT_EQ(view.Frame(), first);
    EXPECT_EQ(first->imgAvatar->GetSprite(), AssetsCollection::Instance().GetAvatar(4));
    view.SetAvatar(3, 4);
    EXPECT_NE(view.Frame(), first);
}

TEST_F(HomeScreen, TheChestButtonsCountFromBeforeTheLevelAndTheFlyInAddsIt) {
    LaunchAt(9, [] {
        // At level 9 eight levels are cleared and the last chest was claimed at 5, which makes 8 -
        // 5 = 3 of 5, or 2 before the level just won. The stars go from 40 - 13 = 27 to 40.
        Local().RewardModel().Data().levelChestsClaimed = {5};
        Player().currentStars = 40;
        DataManager::Transitioned().HasWonLastLevel = true;
        DataManager::Transitioned().StarsEarnedInLastPlaySession = 13;
    });
    ASSERT_TRUE(PlayUntil([] { return HomeScreen::HasRoot() && HomeScreen::Fx().Processing(); }));
    PageMain& page = *Root().PageMain();
    const auto label = [](const ChestButton& chest) { return chest.m_txtLabel->Text(); };
    EXPECT_EQ(label(*page.BtnLevelChest()), "2/5");
    EXPECT_EQ(label(*page.BtnStarChest()), "27/250");
    ASSERT_TRUE(PlayUntil(Idle));
    EXPECT_EQ(label(*page.BtnLevelChest()), "3/5");
    EXPECT_EQ(label(*page.BtnStarChest()), "40/250");
}

// The menu takes no taps while the rewards of the level fly to their counters, and takes them again as the last lands.
TEST_F(HomeScreen, TheMenuTakesTapsAgainAsTheLastRewardOfTheLevelLands) {
    LaunchAt(9, [] {
        Local().RewardModel().Data().levelChestsClaimed = {5};
        Local().RewardModel().Data().piggy.value = 800;
        Player().currentStars = 40;
        DataManager::Transitioned().HasWonLastLevel = true;
        DataManager::Transitioned().CoinsEarnedInLastPlaySession = 20;
        DataManager::Transitioned().StarsEarnedInLastPlaySession = 13;
        DataManager::Transitioned().PiggyCoinsEarnedInLastLevel = 100;
    });
    // The menu must first be seen closed; otherwise the next wait could end at once on a menu that
    // had not closed yet.
    ASSERT_TRUE(PlayUntil([] { return HasRoot() && !Root().MainMenuGroup()->BlocksRaycasts(); }));
    int framesFlying = 0, framesSince = 0;
    ASSERT_TRUE(PlayUntil([&] {
        const auto movers = Fx().GetNode().GetAllInChildren<TweenFXMoveItem>();
        const bool flying = std::ranges::any_of(movers, [](auto* mover) { return mover->GetNode().IsActive(); });
        framesFlying += flying;
        // Back to 0 in each frame with a flight, so at the end it holds the frames between the
        // last landing and the open menu.
        framesSince = flying ? 0 : framesSince + 1;
        EXPECT_FALSE(flying && Root().MainMenuGroup()->BlocksRaycasts());
        return Root().MainMenuGroup()->BlocksRaycasts();
    }));
    // Sixty frames are a second of flight, enough to know that the check inside the wait saw real
    // flights. Three frames are the longest delay allowed after the last landing.
    EXPECT_GT(framesFlying, 60);
    EXPECT_LE(framesSince, 3);
}

// A claim lifts a copy of the chest off its button, which rests on the button's picture before it flies: the tag that
// says the chest is due stays in sight beside it.
TEST_F(HomeScreen, AChestThatFellDueShowsItsTagClearOfTheChestThatTheClaimLiftsOff) {
    // Winning level 5 makes the first level chest due, as a chest takes five levels.
    LaunchAt(6, [] { DataManager::Transitioned().HasWonLastLevel = true; });
    const TweenFXMoveItem* lifted = nullptr;
    ASSERT_TRUE(PlayUntil([&lifted] {
        if (!HasRoot()) return false;
        // The copy is recognised by carrying the same sprite as the button's icon. The wait ends
        // in the first pass that finds it in the Move state, while it still rests on the button.
        const Engine::Sprite chest = Root().PageMain()->BtnLevelChest()->m_Icon->GetSprite();
        for (const TweenFXMoveItem* mover : Fx().GetNode().GetAllInChildren<TweenFXMoveItem>()) {
            const Engine::Image* picture = mover->GetNode().GetInChildren<Engine::Image>();
            if (picture != nullptr && picture->GetSprite() == chest &&
                mover->CurState() == TweenFXMoveItem::State::Move)
                lifted = mover;
        }
        return lifted != nullptr;
    }));
    const LevelChestButton& button = *Root().PageMain()->BtnLevelChest();
    Engine::Layout::Update();
    ASSERT_TRUE(button.m_readyGroup->IsActiveInHierarchy());
    const Engine::Rect copy = BoundsOf(lifted->GetNode().GetInChildren<Engine::Image>()->GetNode());
    // Shows that the copy has not left yet; once it is away, the check of the tag below would pass
    // for nothing.
    EXPECT_TRUE(copy.Overlaps(BoundsOf(button.m_Icon->GetNode())));
    EXPECT_FALSE(copy.Overlaps(BoundsOf(*button.m_readyGroup)));
}

// Home opens on a chest that is due, and claims it while the bar is still filling up to it.
TEST_F(HomeScreen, TheChestsFlightsWaitWhileTheCollectionsMilestonePopupIsUp) {
    LaunchAt(16, [] {
        QuestsModel& quests = Local().QuestsModel();
        // Exactly the number that completes the current milestone, so its popup comes up at home
        // while the chests still have flights of their own to make.
        Local().QuestData().collection.itemCount = quests.GetCurCollectionMilestone()->requiredNumber;
        Player().currentStars = 40;
        DataManager::Transitioned().HasWonLastLevel = true;
        DataManager::Transitioned().GoldenItemsEarnedInCurrentLevel = 2;
        DataManager::Transitioned().StarsEarnedInLastPlaySession = 13;
    });
    const auto popupUp = [] {
        return HasRoot() && Fx().m_popupTweenReward && Fx().m_popupTweenReward->GetNode().IsActive();
    };
    ASSERT_TRUE(PlayUntil(popupUp, 30));
    PageMain& page = *Root().PageMain();
    const auto labels = [&page] {
        return std::tuple(page.BtnLevelChest()->m_txtLabel->Text(), page.BtnStarChest()->m_txtLabel->Text());
    };
    // Nothing lands on the buttons under the popup's dimmer while the player looks at the reward.
    const auto before = labels();
    // Long enough for flights that did not wait to land and change a label.
    Play(4);
    ASSERT_TRUE(popupUp());
    EXPECT_EQ(labels(), before);
    Fx().m_popupTweenReward->BtnClose_Pressed();
    EXPECT_TRUE(PlayUntil([&] { return labels() != before; }, 10));
}

TEST_F(HomeScreen, AStarChestClaimedAtTheStartReadsAsFillingAgainOnceItsBarHasSettled) {
    // 640 stars are more than the 250 of the first chest, so it is due at the start and Settle()
    // claims it.
    LaunchAt(5, [] { Player().currentStars = 640; });
    ASSERT_TRUE(Settle());
    const StarChestButton& chest = *Root().PageMain()->BtnStarChest();
    ASSERT_EQ(Local().RewardModel().Data().starChestsClaimed.size(), 1u);
    Play(5);
    EXPECT_EQ(chest.m_txtLabel->Text(), Engine::Format("{0}/{1}", chest.Value(), chest.MaxValue()));
    // Were the next chest full as well, a ready button would be right and the checks below would
    // not apply.
    ASSERT_LT(chest.Value(), chest.MaxValue());
    EXPECT_FALSE(chest.m_readyGroup->IsActive());
    EXPECT_TRUE(chest.m_waitingGroup->IsActive());
    EXPECT_FALSE(chest.m_notif->IsActive());
    EXPECT_FLOAT_EQ(chest.m_progressBar->FillAmount(), float(chest.Value()) / float(chest.MaxValue()));
}

TEST_F(HomeScreen, TheBackKeyClosesTheTopPanelAndDoesNothingWithoutOne) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    // Key down and key up fall in different frames, as in a real press, and the second afterwards
    // lets a panel finish closing.
    const auto pressBack = [this] {
        Engine::Input::PostKey(Engine::Key::Escape, true);
        Play(0.1);
        Engine::Input::PostKey(Engine::Key::Escape, false);
        Play(1);
    };
    pressBack();
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(SceneName(), SceneNames::kHome);

    HomeUIRoot::PanelHome()->ShowPanelStartGame();
    Play(1);
    ASSERT_THAT(Panels(), ElementsAre("StartGamePanel"));
    pressBack();
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(TapNamed("PlayButton"));
}

TEST_F(HomeScreen, TheBackKeyReachesNothingUnderTheCurtain) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    HomeUIRoot::PanelHome()->ShowPanelStartGame();
    Play(1);
    ASSERT_TRUE(TapNamed("StartButton"));
    ASSERT_TRUE(PlayUntil(IsCurtainShown));
    PressKey(Engine::Key::Escape);
    Play(0.1);
    // Asked again after the key: had the curtain gone meanwhile, the panel's presence would prove
    // nothing.
    ASSERT_TRUE(IsCurtainShown());
    EXPECT_THAT(Panels(), Contains("StartGamePanel"));
    PlayThroughCurtain();
    EXPECT_EQ(SceneName(), SceneNames::kGame);
}

TEST(FlightPath, EachShapeRunsFromStartToTarget) {
    struct Case {
        MoveType type;
        Engine::Vec3 from, to;
        float progress;
        Engine::Vec2 expected;
    };
    // The jump is a quadratic curve with its control point at (50, 100): halfway, y = 2 * 0.5 *
    // 0.5 * 100 = 50. Progress 1.5 is held at 1, the target. The spherical path turns the
    // direction and keeps the length, so halfway between the axes both parts are 100 * cos 45° =
    // 70.71.
    const Case cases[] = {
        {MoveType::Liner, {0, 0, 0}, {100, 200, 0}, 0.25f, {25, 50}},
        // The arc's control point stands above the middle by the whole distance.
        {MoveType::Jump, {0, 0, 0}, {100, 0, 0}, 0.5f, {50, 50}},
        {MoveType::Jump, {0, 0, 0}, {100, 0, 0}, 1.5f, {100, 0}},
        // A zero vector has no direction to turn, so the way is straight.
        {MoveType::SphericalLinear, {0, 0, 0}, {100, 0, 0}, 0.5f, {50, 0}},
        {MoveType::SphericalLinear, {100, 0, 0}, {0, 100, 0}, 0.5f, {70.71f, 70.71f}},
    };
    for (const Case& each : cases) {
        const Engine::Vec3 point =
            TweenFXMoveItem::PathPoint(each.type, each.from, each.to, each.progress, each.progress);
        EXPECT_NEAR(point.x, each.expected.x, 0.01f) << int(each.type) << " at " << each.progress;
        EXPECT_NEAR(point.y, each.expected.y, 0.01f) << int(each.type) << " at " << each.progress;
        EXPECT_EQ(point.z, 0);
    }
}

TEST_F(HomeScreen, AFlightWaitsForItsIconsToRiseAndTakesItsDistanceAtTheDefaultSpeed) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    TweenFXMoveItem& mover = Fx().SpawnItemCollect(*Fx().m_coinTweenFX, [&] {
        TweenFXMoveItem::Config config;
        config.moveFromPos = {0, 0, 0};
        config.moveTo = Fx().m_defaultStartPoint;
        config.count = 10;
        return config;
    }());
    // The wait for ten icons to rise is 1.7 seconds; GetDuration() includes it, which is why it is
    // taken off below.
    EXPECT_NEAR(mover.GetWarmUpDuration(), 1.7f, 1e-4f);
    const float distance = glm::distance(mover.GetNode().Position(), Fx().m_defaultStartPoint->Position());
    // 2000 units a second, stretched by (1 / 60) / 0.016 = 1.0417: 1000 units would take 0.5 *
    // 1.0417 = 0.52 seconds.
    EXPECT_NEAR(mover.GetDuration() - 1.7f, distance / 2000 * (1.0f / 60 / 0.016f), 0.01f);
    ASSERT_TRUE(PlayUntil([&] { return !mover.GetNode().IsActive(); }, 5));
    EXPECT_EQ(mover.CurState(), TweenFXMoveItem::State::Hide);
}

TEST_F(HomeScreen, AFlightThatLandsUnseenHalfWayDoesNotHoldTheQueue) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    TweenFXMoveItem::Config config;
    // A short way, which one long frame covers.
    config.moveFromPos = Coins().ImgIcon().GetNode().Position() - Engine::Vec3(0, 200, 0);
    config.moveTo = Coins().ImgIcon().GetNode();
    int landed = 0;
    config.onFinished = [&landed](int) { ++landed; };
    // The second flight is queued behind the first. If the first let it go only when seen at its
    // half-way point, one long frame running past that point would leave the second waiting for
    // good.
    const TweenItemCollectEntityPtr first = Fx().QueueItemCollect(*Fx().m_anyTweenFX, config, {}, true);
    Fx().QueueItemCollect(*Fx().m_anyTweenFX, config, {}, true);
    // The instance is empty until the queue starts the flight, so it is checked before its state.
    ASSERT_TRUE(
        PlayUntil([&] { return first->instance && first->instance->CurState() == TweenFXMoveItem::State::Move; }));
    // One frame longer than the whole move: the icon passes half-way and lands in it.
    Play(0.33, 0.33);
    EXPECT_TRUE(PlayUntil([] { return !HomeScreen::Fx().Processing(); }, 10));
    EXPECT_EQ(landed, 2);
}

TEST_F(HomeScreen, CopiesOfAWidgetFlyToTheirCounterOrFloatUpFromPoolsThatGrow) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    Engine::Node& widget =
        Engine::Prefab("RewardBadge", [](Engine::Node& node) { node.SetSize({80, 80}); }).Instantiate(&Fx().GetNode());
    Engine::Node& from = *Fx().m_defaultStartPoint;

    // A float-up bursts where it starts, for a second.
    int floated = 0;
    Fx().CloneAndTweenItemFloatUp(widget, from, [&] { ++floated; });
    // A burst is known by its parent, which has to be active and within one unit of the start
    // point. Bursts of the pool that stand elsewhere do not count.
    const auto burstShown = [] {
        return std::ranges::any_of(Fx().m_burstParticle, [](const auto& burst) {
            return burst && burst->GetNode().Parent()->IsActive() &&
                   glm::distance(burst->GetNode().Parent()->Position(), Fx().m_defaultStartPoint->Position()) < 1;
        });
    };
    EXPECT_TRUE(burstShown());
    Play(0.9);
    EXPECT_TRUE(burstShown());
    Play(0.2);
    EXPECT_FALSE(burstShown());
    ASSERT_TRUE(PlayUntil([&] { return floated == 1; }, 3));

    // Two at once: the second flyer is a copy of the first, and each adds its own amount on landing.
    const int coins = Coins().CurrentValue();
    int landed = 0;
    const RewardConfig fiveCoins(IDs::RwType::r_Currency, int(IDs::Currency::c_Coin), 5);
    // No frame passes between the two calls, so the first flyer is still busy when the second is
    // asked for, and the pool has to grow to two.
    Fx().CloneAndTweenRewardOnWayPoint(widget, from, fiveCoins, [&] { ++landed; });
    Fx().CloneAndTweenRewardOnWayPoint(widget, from, fiveCoins, [&] { ++landed; });
    EXPECT_EQ(Fx().m_itemOnWayPoints.size(), 2u);
    EXPECT_TRUE(Fx().Processing());
    ASSERT_TRUE(PlayUntil([&] { return landed == 2; }, 10));
    EXPECT_EQ(Coins().CurrentValue(), coins + 10);
    EXPECT_FALSE(Fx().Processing());

    // A reward that has no counter neither flies nor calls back.
    Fx().CloneAndTweenRewardOnWayPoint(widget, from, RewardConfig(IDs::RwType::r_NoAds, 0, 1), [&] { ++landed; });
    EXPECT_FALSE(Fx().Processing());
    EXPECT_TRUE(
        std::ranges::none_of(Fx().m_itemOnWayPoints, [](const auto& flyer) { return flyer->GetNode().IsActive(); }));
    Play(2);
    // A caller must not wait for the callback here: for a reward without a counter it does not
    // come.
    EXPECT_EQ(landed, 2);
}

TEST_F(HomeScreen, TheStartPanelShowsTheStreakAndPowerUpsAndNeedsALifeToStart) {
    Boot(30, [] {
        Player().winStreak = 5;
        Local().SetPowerUp(IDs::PowerUp::p_Hammer, 2, "_test");
        // None owned but ninety seconds of unlimited use: the time alone has to be enough to pick
        // the wand.
        Local().SetPowerUp(IDs::PowerUp::p_Wand, 0, "_test");
        Player().SetInfDuration(IDs::InfDuration::inf_Wand, 90, "_test");
    });
    StartGamePanel* panel = OpenStartPanel();
    ASSERT_NE(panel, nullptr);
    // A streak of 5 is shown as 3, the most the panel counts.
    EXPECT_EQ(panel->WinStreakText().Text(), "3/3");

    PowerUpButton& hammer = *panel->PowerUpButtons()[0];
    PowerUpButton& wand = *panel->PowerUpButtons()[1];
    EXPECT_EQ(hammer.m_txtQuantity->Text(), "2");
    EXPECT_TRUE(hammer.m_txtQuantity->GetNode().Parent()->IsActiveInHierarchy());
    ASSERT_TRUE(TapNamed("HammerButton"));
    Play(0.5);
    EXPECT_TRUE(hammer.IsSelected());
    EXPECT_TRUE(hammer.m_selectedTick->IsActiveInHierarchy());
    EXPECT_FALSE(hammer.m_txtQuantity->GetNode().Parent()->IsActiveInHierarchy());

    // Unlimited use picks it and holds it picked.
    EXPECT_TRUE(wand.IsSelected());
    EXPECT_TRUE(wand.m_infinityGroup->IsActiveInHierarchy());
    // Counted down in minutes and seconds from a minute and a half.
    EXPECT_THAT(wand.m_txtInfinityDuration->Text(), testing::MatchesRegex("1:[0-2][0-9]"));
    ASSERT_TRUE(TapNamed("WandButton"));
    Play(0.5);
    EXPECT_TRUE(wand.IsSelected());

    // No life: the lives panel opens over it, and the last level's results stay.
    Player().live = 0;
    // Stands for the result of an earlier level. Results are cleared when a level really starts,
    // so a start refused for want of a life must leave the 7 alone.
    DataManager::Transitioned().CoinsEarnedInLastPlaySession = 7;
    ASSERT_TRUE(TapNamed("StartButton"));
    Play(1);
    EXPECT_EQ(DataManager::Transitioned().CoinsEarnedInLastPlaySession, 7);
    EXPECT_EQ(SceneName(), SceneNames::kHome);
    EXPECT_GE(Panels().size(), 2u);

    // With unlimited lives there is no need of one.
    HomeUIRoot::PanelHome()->TopPanel()->Back();
    Play(1);
    // The lives stay at 0, so this time alone lets the start through, and with it the 7 is
    // cleared.
    Player().SetInfDuration(IDs::InfDuration::inf_Live, 600, "_test");
    ASSERT_TRUE(TapNamed("StartButton"));
    PlayThroughCurtain();
    EXPECT_EQ(SceneName(), SceneNames::kGame);
    EXPECT_EQ(DataManager::Transitioned().CoinsEarnedInLastPlaySession, 0);
}

TEST_F(HomeScreen, APowerUpBoughtFromTheStartPanelShowsOnItsButtonAtOnce) {
    Boot(30, [] {
        Player().CurrentCoins = 5000;
        Local().SetPowerUp(IDs::PowerUp::p_Hammer, 0, "_test");
    });
    StartGamePanel* panel = OpenStartPanel();
    ASSERT_NE(panel, nullptr);
    PowerUpButton& hammer = *panel->PowerUpButtons()[0];
    EXPECT_TRUE(hammer.m_addTick->IsActiveInHierarchy());

    ASSERT_TRUE(TapNamed("HammerButton"));
    // With none owned, the tap opens a second panel instead of picking the hammer; after the
    // purchase the start panel is alone again.
    ASSERT_TRUE(PlayUntil([] { return HomeScreen::Panels().size() == 2; }, 3));
    Play(1);
    ASSERT_TRUE(TapNamed("CoinButton"));
    ASSERT_TRUE(PlayUntil([] { return HomeScreen::Panels() == std::vector<std::string>{"StartGamePanel"}; }, 3));
    ASSERT_EQ(Local().GetPowerUps(IDs::PowerUp::p_Hammer), 1);
    // The button says what is owned now, not that none is.
    EXPECT_FALSE(hammer.m_addTick->IsActiveInHierarchy());
    EXPECT_EQ(hammer.m_txtQuantity->Text(), "1");
    EXPECT_TRUE(hammer.m_txtQuantity->GetNode().Parent()->IsActiveInHierarchy());
}

TEST_F(HomeScreen, AnUnlimitedPowerUpThatRunsOutWithNoneOwnedLeavesTheLevelWithoutOne) {
    Boot(30, [] { Local().SetPowerUp(IDs::PowerUp::p_Hammer, 0, "_test"); });
    ASSERT_TRUE(Settle());
    // Granted after settling, which could outlast the three seconds. For the same reason the panel
    // is opened directly and not through OpenStartPanel(), which settles first.
    Player().SetInfDuration(IDs::InfDuration::inf_Hammer, 3, "_test");
    HomeUIRoot::PanelHome()->ShowPanelStartGame();
    Play(1);
    auto* panel = dynamic_cast<StartGamePanel*>(HomeUIRoot::PanelHome()->TopPanel());
    ASSERT_NE(panel, nullptr);
    PowerUpButton& hammer = *panel->PowerUpButtons()[0];
    ASSERT_TRUE(hammer.IsSelected());
    // The unlimited time runs out with the panel open.
    Play(5);
    // 1 + 5 seconds are past the 3. The pick rested on the unlimited time, so keeping it would
    // take a hammer into the level that the player does not own.
    ASSERT_EQ(hammer.InfiniteDuration(), 0);
    EXPECT_FALSE(hammer.IsSelected());
    EXPECT_TRUE(hammer.m_addTick->IsActiveInHierarchy());
    EXPECT_FALSE(hammer.m_selectedTick->IsActiveInHierarchy());
}

TEST_F(HomeScreen, LockedFeaturesSayWhenTheyOpenAndTheCoinCounterLeadsToTheShop) {
    Boot(3);
    ASSERT_TRUE(PlayUntil(Idle));
    Tap(*Root().PageMain()->dailyRewardButton->m_btnShowPopup);
    EXPECT_TRUE(PlayUntil([] { return HomeScreen::Shows("Unlock after clearing Lv.3"); }, 2));

    ASSERT_TRUE(TapNamed("TabTeams"));
    EXPECT_TRUE(PlayUntil([] { return HomeScreen::Shows("Coming Soon!"); }, 2));
    // Index 1 is the main page: a tap on the locked tab must not turn the page.
    EXPECT_TRUE(Root().tabContents[1].toggle->IsOn());

    Tap(Coins());
    Play(1);
    const HomeUIRoot::TabContent& shop = Root().tabContents[0];
    EXPECT_TRUE(shop.toggle->IsOn());
    EXPECT_TRUE(shop.content->accessFromCurrencyIcon);
    EXPECT_FALSE(Coins().iconAdd->IsActive());
    EXPECT_THAT(Sent("ui_track", "button_name"), Contains("c_Coin"));

    // Asking for the page that shows already sends nothing.
    Root().SetPage(SnapScrollPage::Tab::Main, false);
    Play(1);
    // The time on the shop, with its fraction.
    const std::optional<double> shopped = Engine::ParseDouble(Sent("iap_track", "duration").back());
    ASSERT_TRUE(shopped);
    // About one second was spent there, the Play(1) after the tap; the leeway covers the turning
    // of the pages.
    EXPECT_GT(*shopped, 0.5);
    EXPECT_LT(*shopped, 2);
    EXPECT_NE(*shopped, std::floor(*shopped));
    // Counted after the page has turned back, so that a further record could come only from the
    // repeated request.
    const auto clicks = Sent("ui_track", "button_name").size();
    Root().SetPage(SnapScrollPage::Tab::Main, false);
    Play(1);
    EXPECT_EQ(Sent("ui_track", "button_name").size(), clicks);
    EXPECT_TRUE(Coins().iconAdd->IsActive());
}

TEST_F(HomeScreen, TheShopsListScrollsUpAndDownAndASidewaysSwipeOnItTurnsThePage) {
    Boot(5);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(TapNamed("TabShop"));
    Play(1.5);
    const HomeUIRoot::TabContent& shop = Root().tabContents[0];
    ASSERT_TRUE(shop.toggle->IsOn());

    const Engine::Vec2 middle = ScreenPointOf(shop.content->GetNode());
    const Engine::Node& shelves = *shop.content->GetNode().FindChild("Main/Shelves/Content");
    const float top = shelves.AnchoredPosition().y;
    // Down the list as a finger goes up it.
    Drag(middle - Engine::Vec2(0, 300), middle + Engine::Vec2(0, 300));
    Play(1.5);
    EXPECT_NE(shelves.AnchoredPosition().y, top);
    EXPECT_TRUE(shop.toggle->IsOn());

    // 700 units sideways across the same list: it has to leave to the pages a swipe that runs
    // across its own direction.
    Drag(middle + Engine::Vec2(350, 0), middle - Engine::Vec2(350, 0));
    Play(1.5);
    EXPECT_TRUE(Root().tabContents[1].toggle->IsOn());
    EXPECT_EQ(Root().mainMenuScrollView->FocusedItem(), Root().tabContents[1].content.Get());
}

TEST_F(HomeScreen, TheRewardPopupSpreadsItsRewardsAndClosesOnlyOnceTheHintShows) {
    Boot(5, [] { Player().CurrentCoins = 250; });
    ASSERT_TRUE(PlayUntil(Idle));
    // The balance is raised before the popup, which only presents the rewards; the counter reaches
    // 250 + 250 = 500 when the flights land after it closes.
    Local().AddCurrentCoins(250, "_test", "_test");
    const std::vector<RewardConfig> rewards = {{IDs::RwType::r_Currency, IDs::c_Coin, 250},
                                               {IDs::RwType::r_InfDuration, int(IDs::InfDuration::inf_Live), 5400},
                                               {IDs::RwType::r_Booster, IDs::b_Magnet, 2}};
    HomeUIRoot::PanelHome()->ShowPopupReward(rewards);
    auto* popup = dynamic_cast<PopupReward*>(HomeUIRoot::PanelHome()->TopPanel());
    ASSERT_NE(popup, nullptr);
    Play(0.5);
    popup->Back();
    EXPECT_TRUE(popup->Displayed());

    ASSERT_TRUE(PlayUntil([&] { return !popup->IsLocked(); }, 5));
    std::vector<std::string> amounts;
    for (const RewardView* view : popup->ShownViews())
        amounts.push_back(view->m_txtValue->Text());
    // 5400 seconds are an hour and a half and read as a time, while the other two read as counts.
    EXPECT_THAT(amounts, ElementsAre("x250", "1h 30m", "x2"));

    popup->Back();
    EXPECT_TRUE(PlayUntil([] { return HomeScreen::Fx().Processing(); }, 3));
    ASSERT_TRUE(PlayUntil(Idle));
    EXPECT_EQ(Coins().CurrentValue(), 500);
}

TEST_F(HomeScreen, TheRewardPopupKeepsEveryRewardOfABundleClearOfTheOthersAndOnTheScreen) {
    Boot(5);
    ASSERT_TRUE(PlayUntil(Idle));
    // The largest bundle, in its order: coins, the four boosters, the two power-ups and a time of free lives.
    const std::vector<RewardConfig> bundle = {{IDs::RwType::r_Currency, IDs::c_Coin, 5500},
                                              {IDs::RwType::r_Booster, IDs::b_Tray, 4},
                                              {IDs::RwType::r_Booster, IDs::b_Magnet, 4},
                                              {IDs::RwType::r_Booster, IDs::b_ShoppingCart, 4},
                                              {IDs::RwType::r_Booster, IDs::b_Shuffle, 4},
                                              {IDs::RwType::r_PowerUp, IDs::p_Hammer, 3},
                                              {IDs::RwType::r_PowerUp, IDs::p_Wand, 3},
                                              {IDs::RwType::r_InfDuration, int(IDs::InfDuration::inf_Live), 21600}};
    // The arrangement depends on the number of rewards, so small, middle and full bundles are
    // tried.
    for (const size_t count : {2u, 5u, 6u, 8u}) {
        SCOPED_TRACE(count);
        HomeUIRoot::PanelHome()->ShowPopupReward({bundle.begin(), bundle.begin() + count});
        auto* popup = dynamic_cast<PopupReward*>(HomeUIRoot::PanelHome()->TopPanel());
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(PlayUntil([&] { return !popup->IsLocked(); }, 5));
        const Engine::Rect screen = BoundsOf(popup->GetNode());
        const std::vector<RewardView*> views = popup->ShownViews();
        ASSERT_EQ(views.size(), count);
        for (size_t i = 0; i < views.size(); ++i) {
            const Engine::Rect view = BoundsOf(views[i]->GetNode());
            EXPECT_TRUE(screen.Contains(view.Min()) && screen.Contains(view.Max())) << i;
            // Running j below i looks at each pair once and leaves out the view itself, which
            // would overlap with itself.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(view.Overlaps(BoundsOf(views[j]->GetNode()))) << j << " " << i;
        }
        popup->Back();
        // The next round opens the popup again, so this one has to be gone and its flights landed.
        ASSERT_TRUE(PlayUntil([&] { return Idle() && !popup->Displayed(); }));
    }
}

}  // namespace
}  // namespace Game
