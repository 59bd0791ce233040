/*
 * Plays small levels in the real level scene and checks the display around the board: win and
 * rating popups, booster buttons and their unlocking, hints, toasts, purchases and power-up
 * effects. A test sets the remote values it needs, boots through Begin, and then lets a bot play
 * or taps nodes by name. Waiting is done with conditions and a time limit, since panels, flights
 * and the curtain take time and refuse input while they move. Results are read from the player's
 * stored data, the stack of open panels and the nodes on screen.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/label.h"
#include "framework/ui/panel_root.h"
#include "game/board/boxes/box_slot.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/board/peek/back_line_view_handler.h"
#include "game/config/ab_test_manager.h"
#include "game/hud/boosters/booster_button.h"
#include "game/hud/boosters/booster_unlock_panel.h"
#include "game/hud/effects/effect_panels.h"
#include "game/hud/lose/continue_panel.h"
#include "game/hud/main_screen.h"
#include "game/hud/rate/rate_us_panel.h"
#include "game/hud/shop/shop_panel.h"
#include "game/kit/toast.h"
#include "game/kit/toast_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/tutorial/tutorial_hand.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/shell/loading/initializer_loading_panel.h"
#include "game/shell/loading/master_ui_root.h"
#include "services/registry.h"
#include "services/store_page_service.h"
#include "support/find_named.h"
#include "support/level_play.h"
#include "support/log_capture.h"
#include "support/pointer.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr std::array kBoosterButtons{"TrayButton", "ShuffleButton", "MagnetButton", "ShoppingCartButton"};

// A level of the test's own, with the win and the loss showing their popups as they do for a player.
class LevelHud : public LevelPlay {
public:
    using LevelPlay::Play;
    // Waits up to five seconds for a top panel that has finished coming in. With no panel there is
    // nothing to settle, so it returns false when none appears in that time, and thus also serves
    // as the wait for one to open.
    bool SettleTop() {
        return PlayUntil([] { return Top() && !Top()->Transiting(); }, 5);
    }

protected:
    // A failure in the log fails every test of this fixture, whatever its own checks say.
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // Boots the given level for a player whom nothing interrupts: all tutorials count as done and
    // the game as rated. `prepare` runs last, so a test can take any of this back for the popup or
    // tutorial that it is about.
    void Begin(int levelNumber, const std::function<void()>& prepare = {},
               const LevelInfo& level = Shelves({{{1, 1, 1}}, {{2, 2, 2}}, {{3, 3, 3}}})) {
        UseLevel(level);
        BootIntoLevel(levelNumber, [&] {
            // A home scene that builds nothing and only reports itself ready, which is enough for
            // a level that ends by going home.
            Engine::Scenes::Register(Constant::SCENE_HOME_MENU,
                                     [] { DataManager::Transitioned().IsSceneReady = true; });
            Player().hasDoneBoosterTutorials = Engine::EnumValues<IDs::Booster>();
            Player().hasDoneTutorials = Engine::EnumValues<LiveOpsType>();
            Player().rated = true;
            if (prepare) prepare();
        });
        ASSERT_TRUE(Settle());
    }

    static std::vector<std::string> Panels() { return Quendel::PanelRoot::OpenPanelNames(); }
    static bool IsOpen(std::string_view name) { return std::ranges::count(Panels(), name) > 0; }
    // Null when there is no main screen, and also when its stack is empty, so callers test the
    // result before using it.
    static Quendel::PanelController* Top() {
        const auto root = GameDirector::MainScreen();
        return root ? root->TopPanel() : nullptr;
    }
    static const Engine::Node& Screen() { return GameDirector::MainScreen()->GetNode(); }
    // False for a button that cannot be found as well as for an open one. A lock node without its
    // marker is not allowed for: each booster button must have one.
    static bool IsLocked(std::string_view button) {
        const Engine::Node* node = FindNamed(Screen(), button);
        return node && FindNamed(*node, "Locked")->IsActive();
    }
    // The text of the toast on show, or an empty string where no toast manager or no label exists
    // yet.
    static std::string Toast() {
        const auto* toasts = Engine::Scenes::FindFirst<ToastManager>();
        const auto* label = toasts ? toasts->GetNode().GetInChildren<Engine::Label>() : nullptr;
        return label ? label->Text() : "";
    }
    static int BaseReward() { return ABTestManager::Instance().CoinInOutConfig().Value()->baseLevelRewardCoin; }
};

TEST_F(LevelHud, AnImpatientWinnerSpendsNothingCannotSkipTheRewardAndIsPaidOnce) {
    Begin(10, [] {
        for (const IDs::Booster type : Engine::EnumValues<IDs::Booster>()) {
            // Two of each booster, so that a single one spent by the taps below would show in the
            // counts.
            Local().SetBooster(type, 2, "test");
        }
        Player().CurrentCoins = 500;
    });
    const int lives = Player().live;

    // From the last tap on, everything is tapped again and again, the dimmer and the back key included.
    ASSERT_TRUE(LetBotPlay([] { return GameDirector::IsGameEnded; }));
    // Gathers every panel that was open at any moment. A set is sorted by name, so the order in
    // the check below is that of the alphabet and not of appearance.
    std::set<std::string> seen;
    double celebrationStart = -1;
    // The condition does the tapping as well as the checking, so everything is pressed again each
    // time it is evaluated. The results of the taps are ignored, since a button may be covered or
    // gone.
    const bool rewarded = PlayUntil(
        [&] {
            for (const char* name : {"BtnBackBackground", "PauseButton"}) {
                TapNamed(name);
            }
            PressKey(Engine::Key::Escape);
            for (const char* name : kBoosterButtons) {
                TapNamed(name);
            }
            for (const auto& name : Panels()) {
                seen.insert(name);
            }
            // Only the first sight of the win panel is kept; -1 stands for not yet seen.
            if (celebrationStart < 0 && IsOpen("ResultWinPanel")) celebrationStart = Engine::Time::Scaled();
            return IsOpen("RewardPanel");
        },
        15);
    ASSERT_TRUE(rewarded);
    EXPECT_THAT(seen, ElementsAre("ResultWinPanel", "RewardPanel"));
    // From the win panel to the reward panel it takes four seconds of scaled time. Neither an
    // early end through the taps nor a longer stay would fit the quarter of a second allowed.
    EXPECT_NEAR(Engine::Time::Scaled() - celebrationStart, 4, 0.25);
    for (const IDs::Booster type : Engine::EnumValues<IDs::Booster>()) {
        EXPECT_EQ(Local().GetBoosters(type), 2) << Engine::EnumName(type);
    }
    EXPECT_EQ(Player().live, lives);

    // Only a claim leaves the reward panel.
    ASSERT_TRUE(PlayUntil([] { return FindNamed(Screen(), "ClaimButton")->IsActiveInHierarchy(); }, 5));
    // The dimmer and the back key are tried several times over, and neither closes the panel nor
    // pays.
    for (int i = 0; i < 5; ++i) {
        TapNamed("BtnBackBackground");
        PressKey(Engine::Key::Escape);
    }
    Play(1);
    EXPECT_THAT(Panels(), ElementsAre("RewardPanel"));
    EXPECT_EQ(Player().CurrentCoins, 500);

    ASSERT_TRUE(TapNamed("ClaimButton"));
    // A second tap right after the first, whose result does not matter. The balance must rise by
    // one reward only.
    TapNamed("ClaimButton");
    PlayThroughCurtain();
    EXPECT_EQ(Player().CurrentCoins, 500 + BaseReward());
    EXPECT_EQ(SceneName(), Constant::SCENE_HOME_MENU);
}

TEST_F(LevelHud, AClaimDuringAutoPlayIsPaidOnceAndItsTimerDoesNotCloseTheNextPanel) {
    // Level 5 unlocks nothing, and follows straight on.
    UseRemoteValues(R"({"return_home_after_win_start_level": 50})");
    Begin(4, [] { Player().CurrentCoins = 0; });
    GameDirector::SetIsInAutoPlayMode(true);
    ASSERT_TRUE(LetBotPlay([] { return IsOpen("RewardPanel"); }, 30));
    // Before the panel's own claim falls due, 2 s after it began to show.
    ASSERT_TRUE(PlayUntil(
        [] {
            const Engine::Node& reward = *FindNamed(Screen(), "Reward");
            return reward.IsActiveInHierarchy() && reward.LocalScale().x >= 1;
        },
        1.8));
    ASSERT_TRUE(TapNamed("ClaimButton"));
    PlayThroughCurtain();
    ASSERT_EQ(Player().CurrentCoins, BaseReward());

    // The next level has started in the same scene; a panel opened in it stays open.
    const auto shop = Quendel::PanelRoot::PushOuterPanel<MainScreen>(Quendel::PanelTemplate<ShopPanel>().Get());
    // Three seconds are longer than the old panel's timer. If it were still running, it would
    // close the shop or pay a second time.
    Play(3);
    EXPECT_TRUE(shop->Displayed());
    EXPECT_EQ(Player().CurrentCoins, BaseReward());
}

TEST_F(LevelHud, TheRewardsRevealGoesOnWhenItsPanelHides) {
    Begin(4);
    ASSERT_TRUE(LetBotPlay([] { return IsOpen("RewardPanel"); }, 30));
    const Engine::Node& reward = *FindNamed(Screen(), "Reward");
    // The block must still be hidden here. Otherwise the reveal would be over already, and the
    // test would say nothing about its going on.
    ASSERT_FALSE(reward.IsActive());
    // Hides the reward panel in mid-reveal. Its node lives on, and `reward` is read again after
    // the hide.
    GameDirector::MainScreen()->PopAllPanels();
    ASSERT_TRUE(PlayUntil([] { return Panels().empty(); }, 2));
    // The hide reset the blocks; the reveal then brings the reward block in as it would have.
    EXPECT_TRUE(PlayUntil([&] { return reward.IsActive(); }, 3));
}

// The claims and the gain that hangs under the ad button stand above the booster bar behind the dimmer, and above the
// banner's slot under the bar while that shows, on a phone's and a tablet's screen alike. The stage shrinks no further
// than that needs: it is at its full size or rests on the bar, and without a banner it keeps about the size that it has
// in the whole screen, where the claims stand clear of the bar anyway.
struct WonScreen {
    Engine::Vec2 window;
    bool banner = true;
    // The stage's scale in the whole screen; 0 where the bar would cover the claims there.
    float scale = 0;
};

class WonLevelOnScreen : public LevelHud, public testing::WithParamInterface<WonScreen> {
protected:
    // The window gets its size before the game starts, so that the whole screen is laid out for it
    // from the beginning.
    void SetUp() override {
        Engine::Screen::SetWindowSize(GetParam().window);
        LevelHud::SetUp();
    }
    // The window size is shared by all tests, so the reference size is put back after each one.
    void TearDown() override {
        LevelHud::TearDown();
        Engine::Screen::SetWindowSize(Engine::Screen::kReferenceSize);
    }
};

TEST_P(WonLevelOnScreen, TheClaimsStandClearOfTheBoosterBar) {
    // Gives the lowest and the highest y among a node's corners in world space, which takes in the
    // scale of its parents.
    const auto heights = [](const Engine::Node& node) {
        const auto corners = node.WorldCorners();
        return std::ranges::minmax(corners | std::views::transform([](const Engine::Vec3& at) { return at.y; }));
    };
    Begin(10);
    // The banner's slot is set before the level is won, so the reward panel finds it in its final
    // state when it opens.
    FindNamed(Screen(), "BannerSlot")->SetActive(GetParam().banner);
    ASSERT_TRUE(LetBotPlay([] { return IsOpen("RewardPanel"); }, 30));
    ASSERT_TRUE(PlayUntil(
        [] {
            const Engine::Node& reward = *FindNamed(Screen(), "Reward");
            return reward.IsActiveInHierarchy() && reward.LocalScale().x >= 1;
        },
        5));
    // Lets what still moves come to rest after the reward block has reached full size, since
    // positions are compared from here on.
    Play(0.5);
    const float barTop = heights(Engine::Scenes::FindFirst<MainScreen>()->BoosterRow()).max;
    for (const char* name : {"ClaimButton", "ClaimAdButton", "Gain"}) {
        const Engine::Node* node = FindNamed(Screen(), name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(node->IsActiveInHierarchy()) << name;
        // The lowest edge of each claim is held against the highest edge of the bar, so even a
        // slight overlap fails.
        EXPECT_GT(heights(*node).min, barTop) << name;
    }
    const Engine::Node& stage = *FindNamed(*FindNamed(Screen(), "RewardPanel"), "Stage");
    const float scale = stage.LocalScale().y;
    // A stage that was shrunk at all must touch the bar: a gap would mean that it was made smaller
    // than needed.
    if (scale < 1) EXPECT_NEAR(heights(stage).min, barTop, 0.01f);
    if (GetParam().scale > 0) EXPECT_NEAR(scale, GetParam().scale, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, WonLevelOnScreen,
                         testing::Values(WonScreen{{1080, 1920}}, WonScreen{{1080, 2400}}, WonScreen{{1536, 2048}},
                                         WonScreen{{1080, 1920}, false, 0.9686f}, WonScreen{{1080, 2400}, false, 1},
                                         WonScreen{{1536, 2048}, false, 0.9686f}),
                         [](const testing::TestParamInfo<WonScreen>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. The sizes are therefore cast to int, and the cases
                             // without a banner get a suffix, as in W1080x1920NoBanner.
                             const WonScreen& screen = info.param;
                             return Engine::Format("W{0}x{1}{2}", int(screen.window.x), int(screen.window.y),
                                                   screen.banner ? "" : "NoBanner");
                         });

TEST_F(LevelHud, AtItsLevelABoosterUnlocksOnlyOnceItsPopupHasReallyClosed) {
    // The tray unlocks at level 3.
    Begin(3, [] { Local().SetBooster(IDs::Booster::b_Tray, 0, "test"); });
    ASSERT_TRUE(SettleTop());
    ASSERT_THAT(Panels(), ElementsAre("BoosterUnlockPanel"));
    EXPECT_TRUE(IsLocked("TrayButton"));
    // The booster is given as soon as its popup is up, while the button itself stays locked until
    // the icon has flown in.
    EXPECT_EQ(Local().GetBoosters(IDs::Booster::b_Tray), 1);

    ASSERT_TRUE(TapNamed("ClaimButton"));
    // The icon pops up, waits and flies in: 0.4 + 0.5 + 0.75 s, and the lock stays until it lands.
    Play(1.2);
    EXPECT_TRUE(IsLocked("TrayButton"));
    EXPECT_FALSE(GameDirector::HasAllowLevelInteraction);
    ASSERT_TRUE(PlayUntil([] { return !IsLocked("TrayButton"); }, 2));
    ASSERT_TRUE(PlayUntil([] { return GameDirector::HasAllowLevelInteraction; }, 2));
    EXPECT_TRUE(Panels().empty());

    // A dimmer tap while the popup is still coming in is refused by the stack, and reports nothing.
    auto panel = Quendel::PanelTemplate<BoosterUnlockPanel>().Get();
    // The first value is only the template; the push returns the panel that is really shown, and
    // that one is listened to.
    panel = Quendel::PanelRoot::PushOuterPanel<MainScreen>(panel);
    int closed = 0;
    panel->OnUnlockPanelClosed.Add([&](IDs::Booster) { ++closed; });
    // Makes sure that the next tap falls into the time of coming in, which is the case to be
    // tried.
    ASSERT_TRUE(panel->Transiting());
    TapNamed("BtnBackBackground");
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(SettleTop());
    EXPECT_TRUE(panel->Displayed());
    ASSERT_TRUE(TapNamed("BtnBackBackground"));
    // The second tap comes while the panel is already leaving. The closing must still be reported
    // only once.
    TapNamed("BtnBackBackground");
    Play(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->Displayed());
}

// The peek button's hint falls due on the level whose booster tutorial points a hand of its own: one hand at a time.
TEST_F(LevelHud, ThePeekHintWaitsWhileTheBoosterTutorialPointsItsOwnHand) {
    // With the booster tutorials cleared, the tray's own tutorial starts after the claim.
    Begin(3, [] { Player().hasDoneBoosterTutorials.clear(); });
    ASSERT_TRUE(SettleTop());
    ASSERT_TRUE(TapNamed("ClaimButton"));
    // Looked up below the peek button's handler, because the tutorial shows hands of its own.
    const Engine::Node& hint = *FindNamed(Engine::Scenes::FindFirst<BackLineViewHandler>()->GetNode(), "Hand");
    const auto tutorialRuns = [] { return TutorialManager::Instance().ActiveTutorialHandler() != nullptr; };
    const auto tutorialHandShows = [] {
        return std::ranges::any_of(Engine::Scenes::FindAll<TutorialHand>(),
                                   [](const TutorialHand* hand) { return hand->GetNode().IsActiveInHierarchy(); });
    };
    int tutorialFrames = 0, bothFrames = 0;
    // The condition never holds, so the full six seconds run and every check of it is a sample.
    // The result is false by design and is not looked at.
    PlayUntil(
        [&] {
            tutorialFrames += tutorialHandShows();
            bothFrames += tutorialHandShows() && hint.IsActiveInHierarchy();
            return false;
        },
        6);
    // More than sixty samples with the tutorial's hand prove that it was there for a good while.
    // Without that, finding no overlap would mean nothing.
    EXPECT_GT(tutorialFrames, 60);
    EXPECT_EQ(bothFrames, 0);

    // The tutorial asks for one use of the booster; its hand gone, the hint shows.
    ASSERT_TRUE(TapNamed("TrayButton"));
    ASSERT_TRUE(PlayUntil([&] { return !tutorialRuns(); }, 3));
    EXPECT_TRUE(PlayUntil([&] { return hint.IsActiveInHierarchy(); }, 1));
}

TEST_F(LevelHud, ThePeekHintPointsAsTheCacheRunsLowButNotOnceItIsFull) {
    Begin(5, [] { Player().backlineViewUseAmount = 1; }, FullShelves(9, 9));
    const Engine::Node& hint = *FindNamed(Engine::Scenes::FindFirst<BackLineViewHandler>()->GetNode(), "Hand");
    CacheHoles& cache = GameDirector::CacheHoles();
    // The free places after each item that lands, and whether the hint showed then.
    std::vector<std::pair<int, bool>> seen;
    // Each round sends one more item to the cache and samples the hint, until no free place is
    // left.
    while (!cache.IsFullHoleOccupied()) {
        const auto items = GameDirector::EntitiesManager().FrontLayerItems();
        // An item whose kind no active box asks for goes to the cache when it is clicked; any
        // other would go to a box and fill no place.
        const auto stray = std::ranges::find_if(items, [](const auto& item) {
            return !GameDirector::GameDifficultyManager().IsActiveBoxesContainColor(item->ID());
        });
        ASSERT_NE(stray, items.end());
        (*stray)->OnPointerClick({});
        // Both the holes and the cache must have come to rest, or the free places would be counted
        // while an item is still on its way.
        ASSERT_TRUE(PlayUntil([&] { return !cache.IsHoleAnimating() && !cache.IsAnimating(); }, 3));
        Play(0.1);
        seen.emplace_back(cache.FreeHolesCount(), hint.IsActiveInHierarchy());
    }
    // Three rounds at the least, so that the sampling cannot pass with hardly any evidence.
    ASSERT_GE(seen.size(), 3u);
    for (const auto& [free, shown] : seen) {
        // The hint belongs to one or two free places. With three or more there is no hurry, and
        // with none the cache is full.
        EXPECT_EQ(shown, free > 0 && free <= 2) << free << " free";
    }
}

// A short press of the peek button tells how it works, a hold peeks and says nothing, and a press that never lasted a
// frame is no press at all.
TEST_F(LevelHud, ThePeekButtonTellsOnlyAShortPressHowItWorks) {
    Begin(5);
    const Engine::Node& face = *FindNamed(Engine::Scenes::FindFirst<BackLineViewHandler>()->GetNode(), "Face");
    const Engine::Vec2 point = ScreenPointOf(face);
    const std::string hint = "Hold the button to view items in the back!";
    // Tells whether the hint was the last thing said, then overwrites the toast, so that the same
    // message cannot be counted again for the next press.
    const auto said = [&] {
        Play(0.2);
        const bool told = Toast() == hint;
        ToastManager::Show("-");
        Play(0.1);
        return told;
    };
    Tap(point);
    EXPECT_TRUE(said());

    // Down and up are sent separately with 0.3 s between them, which makes it a hold. The board
    // takes no input meanwhile, and takes it again directly at the release.
    SendPointer(PointerPhase::Down, point);
    Play(0.3);
    EXPECT_FALSE(GameDirector::HasAllowLevelInteraction);
    SendPointer(PointerPhase::Up, point);
    EXPECT_TRUE(GameDirector::HasAllowLevelInteraction);
    EXPECT_FALSE(said());

    // Both events are queued before a single frame runs, so the press begins and ends within one
    // frame.
    Engine::Input::PostPointer({.phase = PointerPhase::Down, .position = point});
    Engine::Input::PostPointer({.phase = PointerPhase::Up, .position = point});
    RunFrames();
    EXPECT_FALSE(said());
}

TEST_F(LevelHud, EveryStartOfItsLevelPresentsTheBoosterAndTopsItUp) {
    Begin(3, [] { Local().SetBooster(IDs::Booster::b_Tray, 0, "test"); });
    ASSERT_TRUE(SettleTop());
    ASSERT_THAT(Panels(), ElementsAre("BoosterUnlockPanel"));
    ASSERT_TRUE(TapNamed("ClaimButton"));
    ASSERT_TRUE(PlayUntil([] { return !IsLocked("TrayButton") && GameDirector::HasAllowLevelInteraction; }, 4));
    // Uses up the booster that the first showing gave.
    Local().DeductBoosters(IDs::Booster::b_Tray, 1, "game");

    // Played again, the level locks the button, shows the popup and gives exactly one again; one who owns 3 keeps 3.
    for (const int owned : {0, 3}) {
        SCOPED_TRACE(owned);
        // The tutorial counts as done, and still the level has to present its booster: the popup
        // does not depend on the tutorial.
        Player().hasDoneBoosterTutorials = {IDs::Booster::b_Tray};
        Local().SetBooster(IDs::Booster::b_Tray, owned, "test");
        Reload();
        ASSERT_TRUE(SettleTop());
        EXPECT_THAT(Panels(), ElementsAre("BoosterUnlockPanel"));
        EXPECT_TRUE(IsLocked("TrayButton"));
        // Topped up to one and no further: 0 becomes 1, and 3 stays 3.
        EXPECT_EQ(Local().GetBoosters(IDs::Booster::b_Tray), std::max(owned, 1));
        ASSERT_TRUE(TapNamed("ClaimButton"));
        ASSERT_TRUE(PlayUntil([] { return !IsLocked("TrayButton") && GameDirector::HasAllowLevelInteraction; }, 4));
    }
}

// The curtain opens after a time of its own, which long frames can run down before the next level has finished
// starting: from the first frame in which its iris lets the new level show, the header names that level.
class NextLevelThroughTheCurtain : public LevelHud, public testing::WithParamInterface<double> {};

TEST_P(NextLevelThroughTheCurtain, ShowsTheNewLevelUnderItsOwnNumber) {
    const double frame = GetParam();
    Begin(2);
    // The opening in the curtain. At scale 0 it is shut, and above 0 the level behind it can be
    // seen.
    const Engine::Node& iris = *FindNamed(MasterUIRoot::Instance()->Curtain().GetNode(), "Cutout");
    Local().SetCurrentLevel(3);
    Request(GameActionType::LevelNext);
    // Waits for the curtain to be fully shut, so that the old level's header is not gathered while
    // it is rightly still in view.
    ASSERT_TRUE(PlayUntil([&] { return iris.LocalScale().x == 0; }));
    std::set<std::string> headers;
    ASSERT_TRUE(PlayUntil(
        [&] {
            // Runs one frame of the given length and then reads the header if the iris is open.
            // The set keeps every text seen, so one frame with the old number is enough to fail.
            Play(frame, frame);
            if (iris.LocalScale().x > 0) headers.insert(LabelText(Screen(), "LevelPlate"));
            return !IsCurtainShown();
        },
        10));
    EXPECT_THAT(headers, ElementsAre("Lv. 3"));
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, NextLevelThroughTheCurtain, testing::Values(1.0 / 60, 0.25),
                         [](const testing::TestParamInfo<double>& info) {
                             // The lengths are cut to whole milliseconds, which gives the names
                             // Frame16ms and Frame250ms.
                             return Engine::Format("Frame{0}ms", int(info.param * 1000));
                         });

// In auto-play these popups close themselves after 2 s; closed sooner by hand, they must leave the next panel alone.
template <class Panel>
void ExpectAutoPlayTimerEndsWithThePopup(LevelHud& test, std::vector<std::string_view> taps) {
    // A free function, which is why the fixture makes Play and SettleTop public. The taps are made
    // in the order given and together must close the popup.
    GameDirector::SetIsInAutoPlayMode(true);
    const auto popup = Quendel::PanelRoot::PushOuterPanel<MainScreen>(Quendel::PanelTemplate<Panel>().Get());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(test.SettleTop());
    for (const std::string_view name : taps) {
        ASSERT_TRUE(TapNamed(name)) << name;
        // Short enough that even two taps are done before the popup's timer of two seconds falls
        // due.
        test.Play(0.3);
    }
    const auto shop = Quendel::PanelRoot::PushOuterPanel<MainScreen>(Quendel::PanelTemplate<ShopPanel>().Get());
    // Runs past the time at which the closed popup's timer would have fired. The shop would be the
    // panel on top for it to close.
    test.Play(3);
    EXPECT_FALSE(popup->Displayed());
    EXPECT_TRUE(shop->Displayed());
}

TEST_F(LevelHud, TheUnlockPopupsAutoPlayTimerEndsWhenItCloses) {
    Begin(4);
    ExpectAutoPlayTimerEndsWithThePopup<BoosterUnlockPanel>(*this, {"ClaimButton"});
}

TEST_F(LevelHud, TheRatingsAutoPlayTimerEndsWhenItCloses) {
    Begin(4);
    // Two taps are needed here: after the submit the panel shows its thanks, and only the second
    // button closes it.
    ExpectAutoPlayTimerEndsWithThePopup<RateUsPanel>(*this, {"SubmitButton", "OkButton"});
}

TEST_F(LevelHud, BoosterButtonsUseOneAskForMoreOrSayWhyNot) {
    // The cart unlocks at level 13.
    Begin(10, [] {
        Local().SetBooster(IDs::Booster::b_Tray, 1, "test");
        Local().SetBooster(IDs::Booster::b_ShoppingCart, 1, "test");
    });
    ASSERT_TRUE(TapNamed("ShoppingCartButton"));
    Play(0.5);
    EXPECT_EQ(Toast(), "Unlock Lv.13");
    // It stands clear above the boosters rather than over them.
    const auto heights = [](const Engine::Node& node) {
        const auto corners = node.WorldCorners();
        return std::ranges::minmax(corners | std::views::transform([](const Engine::Vec3& at) { return at.y; }));
    };
    // The type is named with its namespace because the fixture has a function of the same name,
    // which hides it here.
    const auto* toast = Engine::Scenes::FindFirst<ToastManager>()->GetNode().GetInChildren<Game::Toast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_GT(heights(toast->GetNode()).min, heights(Engine::Scenes::FindFirst<MainScreen>()->BoosterRow()).max);

    ASSERT_TRUE(TapNamed("TrayButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Local().GetBoosters(IDs::Booster::b_Tray), 0);
    const Engine::Node& tray = *FindNamed(Screen(), "TrayButton");
    // The last tray has been spent. An empty button shows the plus in place of its amount, and the
    // next tap on it opens the purchase panel.
    EXPECT_TRUE(FindNamed(tray, "Plus")->IsActive());
    EXPECT_FALSE(FindNamed(tray, "Amount")->IsActive());
    ASSERT_TRUE(TapNamed("TrayButton"));
    Play(1);
    EXPECT_THAT(Panels(), ElementsAre("BoosterPanel"));

    // Over a popup it stays low, on the dimmed boosters and under the popup's rows.
    ToastManager::Show("Ad is loading, please wait!");
    Play(0.5);
    const auto* overPopup = Engine::Scenes::FindFirst<ToastManager>()->GetNode().GetInChildren<Game::Toast>();
    ASSERT_NE(overPopup, nullptr);
    // Compared by the lower edge alone: over a popup the toast must begin below the top of the
    // booster bar.
    EXPECT_LT(heights(overPopup->GetNode()).min, heights(Engine::Scenes::FindFirst<MainScreen>()->BoosterRow()).max);
}

// Outside the segments, and in the third, which pays twice the price for three.
class BoosterPurchase : public LevelHud, public testing::WithParamInterface<int> {};

TEST_P(BoosterPurchase, SellsAtTheSegmentsPriceAndUsesOneAtOnce) {
    const int segment = GetParam();
    // 0 leaves segmentation switched off altogether. The remote value has to be in place before
    // the level boots, while the segment itself is chosen afterwards.
    if (segment > 0) UseRemoteValues(R"({"enable_user_segmentation": 1})");
    Begin(10);
    if (segment > 0) Local().SwitchUserSegmentGroupIndex(segment);
    Local().SetBooster(IDs::Booster::b_Magnet, 0, "test");
    Player().CurrentCoins = 1000;
    const int price = ABTestManager::Instance().CoinInOutConfig().Value()->GetBoosterPrice(IDs::Booster::b_Magnet);
    // Three boosters for twice the price in the segment, and one for the plain price outside it.
    const int rate = segment > 0 ? 2 : 1;
    const int amount = segment > 0 ? 3 : 1;
    int triggered = 0;
    // Counts only the magnet, so another booster set off by mistake would leave the count at 0.
    Hub().BoosterTriggered.Add([&](IDs::Booster type) { triggered += type == IDs::Booster::b_Magnet; });

    ASSERT_TRUE(TapNamed("MagnetButton"));
    ASSERT_TRUE(SettleTop());
    ASSERT_THAT(Panels(), ElementsAre("BoosterPanel"));
    const Engine::Node& panel = Top()->GetNode();
    EXPECT_EQ(LabelText(panel, "Amount"), "x" + std::to_string(amount));
    // The ad gives a single booster. Its button says so with X1 where the coins buy more than one.
    EXPECT_EQ(LabelText(panel, "AdButton"), amount > 1 ? "X1" : "FREE");
    std::vector<std::string> priceTexts;
    // The coin button holds more than one label, so all their texts are gathered and the price has
    // to be among them.
    for (const auto* label : FindNamed(panel, "CoinButton")->GetAllInChildren<Engine::Label>()) {
        priceTexts.push_back(label->Text());
    }
    EXPECT_THAT(priceTexts, testing::Contains(std::to_string(price * rate)));

    ASSERT_TRUE(TapNamed("CoinButton"));
    Play(1);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Player().CurrentCoins, 1000 - price * rate);
    // One of the bought boosters is used right away: of three, two are left, and of one, none.
    EXPECT_EQ(Local().GetBoosters(IDs::Booster::b_Magnet), amount - 1);
    EXPECT_EQ(triggered, 1);
}

INSTANTIATE_TEST_SUITE_P(Segments, BoosterPurchase, testing::Values(0, 3));

TEST_F(LevelHud, TheCartWithAnEmptyTrayLineKeepsItsBooster) {
    // Level 14 is past the cart's unlock and a cart is owned, so only the empty tray line is left
    // as a reason to refuse.
    Begin(14, [] { Local().SetBooster(IDs::Booster::b_ShoppingCart, 1, "test"); });
    ASSERT_TRUE(TapNamed("ShoppingCartButton"));
    Play(0.5);
    EXPECT_EQ(Toast(), "No items on Trays!");
    EXPECT_EQ(Local().GetBoosters(IDs::Booster::b_ShoppingCart), 1);
    EXPECT_TRUE(Panels().empty());
}

// A cart's panel opened over goods on the trays, which a box that slides in meanwhile takes.
class CartOverEmptiedTrays : public LevelHud {
protected:
    void SetUp() override {
        UseRemoteValues(R"({"ab_enable_preview_box": false})");
        Begin(
            14,
            [] {
                // With no cart owned, the tap on its button opens the purchase panel and does not
                // use one.
                Local().SetBooster(IDs::Booster::b_ShoppingCart, 0, "test");
                Player().CurrentCoins = 1000;
            },
            Shelves({{{1, 1, 1}},
                     {{1, 1, 1}},
                     {{2, 2, 2}},
                     {{2, 2, 2}},
                     {{3, 3, 3}},
                     {{3, 3, 3}},
                     {{4, 4, 4}},
                     {{4, 4, 4}}}));
        for (const auto& item : GameDirector::EntitiesManager().FrontLayerItems()) {
            // Picks the first goods that no active box asks for, since those go to the trays when
            // clicked. The state is checked before the panel is opened over them.
            if (!GameDirector::GameDifficultyManager().IsActiveBoxesContainColor(item->ID())) {
                cached = item;
                break;
            }
        }
        ASSERT_TRUE(cached);
        cached->OnPointerClick({});
        ASSERT_TRUE(Settle());
        ASSERT_EQ(cached->State(), eScrewState::InCache);
        ASSERT_TRUE(TapNamed("ShoppingCartButton"));
        ASSERT_TRUE(SettleTop());
        ASSERT_THAT(Panels(), ElementsAre("BoosterPanel"));
        // The box that takes the cached goods.
        ASSERT_TRUE(GameDirector::BoxesContainer().AddMoreBox());
    }

    // Found in SetUp. The tests follow its state to know whether the goods are still on the trays
    // or have gone into the added box.
    Engine::Ref<GoodsItem> cached;
};

TEST_F(CartOverEmptiedTrays, TheCoinsAreNotTakenForACartWithNothingToCarry) {
    // The added box needs time to take the goods. The purchase is tried only after they have left.
    ASSERT_TRUE(PlayUntil([&] { return cached->State() != eScrewState::InCache; }, 3));
    ASSERT_TRUE(TapNamed("CoinButton"));
    Play(1);
    EXPECT_EQ(Toast(), "No items on Trays!");
    EXPECT_EQ(Player().CurrentCoins, 1000);
    EXPECT_EQ(Local().GetBoosters(IDs::Booster::b_ShoppingCart), 0);
    // The refusal leaves the panel open, with the coins and the count untouched.
    EXPECT_THAT(Panels(), ElementsAre("BoosterPanel"));
}

// The ad is asked for while the goods are still on the trays, and they leave while it plays.
TEST_F(CartOverEmptiedTrays, ACartThatTheAdBringsAfterTheGoodsHaveLeftIsKept) {
    // The opposite order to the test before: the goods must still be on the trays at the moment
    // when the ad is asked for.
    ASSERT_EQ(cached->State(), eScrewState::InCache);
    int triggered = 0;
    Hub().BoosterTriggered.Add([&](IDs::Booster type) { triggered += type == IDs::Booster::b_ShoppingCart; });
    ASSERT_TRUE(TapNamed("AdButton"));
    ASSERT_TRUE(PlayUntil([&] { return triggered > 0; }, 3));
    ASSERT_TRUE(Settle());
    Play(1);
    EXPECT_EQ(cached->State(), eScrewState::InBox);
    // The ad's cart was given and set off, found nothing to carry, and so stays in the player's
    // count for later.
    EXPECT_EQ(Local().GetBoosters(IDs::Booster::b_ShoppingCart), 1);
    EXPECT_EQ(Toast(), "No items on Trays!");
    EXPECT_TRUE(Panels().empty());
}

TEST_F(LevelHud, PowerUpPanelsComeOnTimeHoldTheBoardAndLetItGo) {
    Begin(25);
    // The hammer's panel comes a second after the power-up.
    Hub().PowerUpTriggered.Raise(IDs::PowerUp::p_Hammer, 1);
    // 0.9 s is before the hammer's panel is due, and 1.2 s after the power-up it must be there.
    Play(0.9);
    EXPECT_EQ(Engine::Scenes::FindFirst<HammerVFXPanel>(), nullptr);
    Play(0.3);
    ASSERT_NE(Engine::Scenes::FindFirst<HammerVFXPanel>(), nullptr);
    EXPECT_FALSE(GameDirector::HasAllowLevelInteraction);
    for (const char* name : {"hammer_1", "hammer_2", "hammer_3"}) {
        OfferScreenshot(name);
        Play(0.4);
    }
    // The panel takes itself off the scene, and the level can settle only when the board is let go
    // again.
    ASSERT_TRUE(PlayUntil([] { return Engine::Scenes::FindFirst<HammerVFXPanel>() == nullptr; }, 3));
    EXPECT_TRUE(Settle());

    // The wand's comes at once, and the board may change the goods from its cue on.
    Hub().PowerUpTriggered.Raise(IDs::PowerUp::p_Wand, 1);
    Play(0.1);
    ASSERT_NE(Engine::Scenes::FindFirst<MagicWandVFXPanel>(), nullptr);
    Play(1.55);
    OfferScreenshot("wand_1");
    // At 1.65 s the cue has not come yet, and at 1.9 s it has, so it falls between the two checks.
    EXPECT_FALSE(MagicWandVFXPanel::IsWagging());
    Play(0.25);
    EXPECT_TRUE(MagicWandVFXPanel::IsWagging());
    OfferScreenshot("wand_2");
    ASSERT_TRUE(PlayUntil([] { return Engine::Scenes::FindFirst<MagicWandVFXPanel>() == nullptr; }, 3));
    // The flag is read without a panel, so it has to be reset when the wand's panel goes.
    // Otherwise the board would still take the cue as given.
    EXPECT_FALSE(MagicWandVFXPanel::IsWagging());
    EXPECT_TRUE(Settle());
}

TEST_F(LevelHud, TheCartsTutorialFillsTheTrayLineWithGoodsThatNoBoxWants) {
    // The cart unlocks at level 13. Nine kinds in front, of which the boxes want only a few.
    const auto layers = [](int first) {
        const std::vector<int> kinds{first, first + 1, first + 2};
        return std::vector<std::vector<int>>{kinds, kinds, kinds};
    };
    Begin(
        13,
        [] {
            using enum IDs::Booster;
            // The other boosters' tutorials count as done, so the cart's is the only one left to
            // start.
            Player().hasDoneBoosterTutorials = {b_Tray, b_Magnet, b_Shuffle};
        },
        Shelves({layers(1), layers(4), layers(7)}));
    ASSERT_TRUE(SettleTop());
    ASSERT_EQ(GameDirector::CacheHoles().OccupiedHolesCount(), 0);
    ASSERT_TRUE(TapNamed("ClaimButton"));
    ASSERT_TRUE(PlayUntil([] { return !IsLocked("ShoppingCartButton"); }, 3));
    Play(2);
    // The line was empty before the claim, so these four goods were placed by the tutorial. They
    // give the cart something to carry when it is tapped.
    EXPECT_EQ(GameDirector::CacheHoles().OccupiedHolesCount(), 4);
    EXPECT_TRUE(TapNamed("ShoppingCartButton"));
    Play(1);
    EXPECT_THAT(Player().hasDoneBoosterTutorials, testing::Contains(IDs::Booster::b_ShoppingCart));
}

TEST_F(LevelHud, CoinsClaimedAsARewardShowOnBothCounters) {
    Begin(4, [] { Player().CurrentCoins = 10; });
    // This panel lies over the level while the coins arrive, so the counter in the level and the
    // one in view have to be brought up to date together.
    Quendel::PanelRoot::PushOuterPanel<MainScreen>(Quendel::PanelTemplate<ContinuePanel>().Get());
    ASSERT_TRUE(SettleTop());
    Local().RewardModel().ClaimRewards("test", {RewardConfig(IDs::RwType::r_Currency, 1, 300)});
    Play(0.5);
    // 10 coins at the start and 300 from the reward.
    EXPECT_EQ(LabelText(Screen(), "Coins"), "310");
    const auto& view = GameDirector::MainScreen().As<MainScreen>()->CoinViewText();
    EXPECT_TRUE(view.GetNode().IsActiveInHierarchy() || view.GetNode().Parent()->IsActiveInHierarchy());
    EXPECT_EQ(view.Text(), "310");
}

TEST_F(LevelHud, AmountsSetInTheDebugConsoleShowOnTheCoinBarAndTheBoosterButtonsAtOnce) {
    Begin(4, [] { Player().CurrentCoins = 10; });
    // Applies a value to a console option by its name and lets a tenth of a second pass, in which
    // the display has to follow.
    const auto set = [this](std::string_view option, std::string_view value) {
        ASSERT_TRUE(Engine::DebugConsole::FindOption(option)->Apply(value)) << option;
        Play(0.1);
    };
    const Engine::Node& magnet = *FindNamed(Screen(), "MagnetButton");
    set("B_Magnet", "7");
    EXPECT_EQ(LabelText(magnet, "Amount"), "7");
    set("B_Magnet", "0");
    EXPECT_TRUE(FindNamed(magnet, "Plus")->IsActive());
    set("Coins", "1234");
    EXPECT_EQ(LabelText(Screen(), "Coins"), "1234");
    set("Coins", "3");
    // Down as well as up: the counter may not stay at the higher amount it showed before.
    EXPECT_EQ(LabelText(Screen(), "Coins"), "3");
}

TEST_F(LevelHud, ABoxPlaceBehindAnAdIsSoldInAPopupToThoseWhoseSegmentAsks) {
    UseRemoteValues(R"({"enable_user_segmentation": 1})");
    Begin(4);
    const int price = ABTestManager::Instance().CoinInOutConfig().Value()->revivePrice;
    // Exactly the price, so a balance equal to it has to be enough, and nothing is left
    // afterwards.
    Player().CurrentCoins = price;
    // The first segment is offered boxes in a popup.
    Local().SwitchUserSegmentGroupIndex(1);
    // Counts the slots anew at each call, so the same lambda serves before and after the purchase.
    const auto unlocked = [] {
        return std::ranges::count_if(Engine::Scenes::FindAll<BoxSlot>(), &BoxSlot::IsUnlocked);
    };
    const auto before = unlocked();
    const auto slots = Engine::Scenes::FindAll<BoxSlot>();
    const auto locked = std::ranges::find_if(slots, [](const BoxSlot* slot) { return !slot->IsUnlocked(); });
    ASSERT_NE(locked, slots.end());
    (*locked)->OnPointerClick({});
    ASSERT_TRUE(SettleTop());
    ASSERT_THAT(Panels(), ElementsAre("AddBoxPanel"));

    ASSERT_TRUE(TapNamed("CoinButton"));
    Play(1.5);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(Player().CurrentCoins, 0);
    EXPECT_EQ(unlocked(), before + 1);
}

TEST_F(LevelHud, NoBoxIsSoldForABoardThatIsDone) {
    UseRemoteValues(R"({"enable_user_segmentation": 1})");
    Begin(4);
    Local().SwitchUserSegmentGroupIndex(1);
    Player().CurrentCoins = 1000;
    // In the moment between the last tap and the result.
    ASSERT_TRUE(LetBotPlay([] { return GameDirector::IsGameEnded; }));
    // Counts the slots that were really clicked. Without a single locked one the test would pass
    // without having tried anything.
    int clicked = 0;
    for (BoxSlot* slot : Engine::Scenes::FindAll<BoxSlot>()) {
        if (slot->IsUnlocked()) continue;
        slot->OnPointerClick({});
        ++clicked;
    }
    ASSERT_GT(clicked, 0);
    // Time for a panel to open, if a click had asked for one.
    Play(0.5);
    EXPECT_THAT(Panels(), testing::Not(testing::Contains("AddBoxPanel")));
    EXPECT_EQ(Player().CurrentCoins, 1000);
}

// A store whose review flow cannot start.
class FailingStorePage final : public Services::StorePageService {
public:
    void ShowReview() override { ++pagesOpened; }
    Engine::Task<> OfferUpdate(bool /*forced*/) override { return {}; }
    // A text in answer to the request means an error. The game then turns to ShowReview, which
    // only counts its calls here.
    Engine::Task<std::string> RequestReviewFlow() override { co_return "ReviewUnavailable"; }
    Engine::Task<std::string> LaunchReviewFlow() override { co_return ""; }

    int pagesOpened = 0;
};

// The first level that asks for a rating is 12.
class RatingLevels : public LevelHud, public testing::WithParamInterface<int> {};

TEST_P(RatingLevels, ComeEveryIntervalFromTheFirstUntilThePlayerRates) {
    const int interval = GetParam();
    UseRemoteValues(R"({"show_popup_rating_level_interval": )" + std::to_string(interval) + "}");
    Begin(11, [] { Player().rated = false; });
    // 11 lies before the first rating level. 12 and 32 are due with an interval of 20 as well as
    // of 10, and 14, 31 and 34 with neither.
    for (const int level : {11, 12, 14, 31, 32, 34}) {
        SCOPED_TRACE(level);
        Local().SetCurrentLevel(level);
        Reload();
        // An interval of 0 or less means never. It is tested first, so the remainder is never
        // taken with 0.
        const bool due = interval >= 1 && level >= 12 && (level - 12) % interval == 0;
        EXPECT_EQ(IsOpen("RateUsPanel"), due);
        if (!due) continue;
        ASSERT_TRUE(SettleTop());
        // Dismissed without rating, so that the question remains open for the later levels in the
        // list.
        ASSERT_TRUE(TapNamed("BtnBackBackground"));
        Play(1);
        EXPECT_THAT(Panels(), ElementsAre());
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, RatingLevels, testing::Values(20, 10, 0, -1));

TEST_F(LevelHud, ALowRatingJustClosesAndAHighOneIsKeptThankedAndReviewed) {
    Begin(12, [] { Player().rated = false; });
    ASSERT_TRUE(SettleTop());
    ASSERT_THAT(Panels(), ElementsAre("RateUsPanel"));
    const Engine::Node& panel = Top()->GetNode();
    // Counts the lit stars in the panel of the first showing. It is used again after the reload,
    // so the second showing has to come up on the same node.
    const auto litStars = [&] {
        int lit = 0;
        for (int k = 1; k <= 5; ++k) {
            lit += FindNamed(*FindNamed(panel, Engine::Format("Star{0}", k)), "Lit")->IsActive();
        }
        return lit;
    };
    EXPECT_EQ(litStars(), 5);

    ASSERT_TRUE(TapNamed("Star3"));
    Play(0.5);
    EXPECT_EQ(litStars(), 3);
    ASSERT_TRUE(TapNamed("SubmitButton"));
    Play(1);
    EXPECT_TRUE(Panels().empty());
    // Three stars close the panel and leave the player unrated, which is why the reload below asks
    // again.
    EXPECT_FALSE(Player().rated);

    // The next showing starts from the full rating again, which a plain submit gives.
    auto store = std::make_shared<FailingStorePage>();
    // Installed only for the second showing, where the high rating starts the review.
    Services::Install<Services::StorePageService>(store);
    LogCapture log;
    Reload();
    ASSERT_TRUE(SettleTop());
    EXPECT_EQ(litStars(), 5);
    ASSERT_TRUE(TapNamed("SubmitButton"));
    Play(0.5);
    EXPECT_TRUE(Player().rated);
    EXPECT_TRUE(FindNamed(panel, "AfterSubmit")->IsActive());
    EXPECT_FALSE(FindNamed(panel, "BeforeSubmit")->IsActive());
    // The review flow was refused, so the store page is opened in its place, and only once.
    EXPECT_EQ(store->pagesOpened, 1);
    EXPECT_EQ(log.Count("Android rating Request Flow Operation error: ReviewUnavailable"), 1);

    ASSERT_TRUE(TapNamed("OkButton"));
    Play(1);
    EXPECT_TRUE(Panels().empty());
    // Other screens are tracked as well, so the two showings only have to be among the names sent.
    EXPECT_THAT(Sent("screen_track", "screen_name"), testing::IsSupersetOf({"Rating 12-1", "Rating 12-2"}));

    // A player who has rated is not asked again.
    Local().SetCurrentLevel(32);
    Reload();
    EXPECT_TRUE(Panels().empty());
}

}  // namespace
}  // namespace Game
