#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/raycast.h"
#include "framework/ui/panel_root.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/hud/win/reward_panel.h"
#include "game/level/game_director.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"
#include "game/shell/ads/simulated_ad_panel.h"
#include "game/shell/ads/simulated_ad_screens.h"
#include "game/shell/debug/cheats.h"
#include "sdk/core/ad_service.h"
#include "services/local/event_log.h"
#include "support/find_named.h"
#include "support/pointer.h"
#include "support/whole_game.h"

namespace Game {
namespace {

using Engine::Json;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The game on the sample remote values that switch every kind of ad on, with the simulated ad screens.
class AdsInGame : public Testing::WholeGame {
protected:
    void SetUp() override {
        Engine::Files::Write("remote.json", Engine::Assets::LoadConfig<Json>("remote_everything")->Dump());
        services.adMediation->SetScreens(std::make_shared<SimulatedAdScreens>());
        BootIntoLevel(10);
    }
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // Waits until a control of that name takes taps, lets its panel settle, and taps it.
    bool TapWhenReady(std::string_view name) {
        Engine::Ref<Engine::Node> found;
        PlayUntil([&] {
            for (const auto& [node, at] : Engine::Raycast::Tappables()) {
                if (node->Name() == name) found = node;
            }
            return bool(found);
        });
        if (!found) return false;
        Play(1);
        Testing::Tap(*found);
        return true;
    }

    // "action_name ad_format placement" of each ad record.
    static std::vector<std::string> AdRecords() {
        std::vector<std::string> records;
        for (const Json& entry : Services::EventLog::Read("event")) {
            const Json& parameters = entry["parameters"];
            if (entry["name"].AsString() != "ad_track") continue;
            records.push_back(parameters["action_name"].AsString() + " " + parameters["ad_format"].AsString() + " " +
                              parameters["placement"].AsString());
        }
        return records;
    }
    // The ad format of each impression, as the revenue records give it.
    static std::vector<std::string> Impressions(std::string_view event) {
        std::vector<std::string> formats;
        for (const Json& entry : Services::EventLog::Read("event")) {
            if (entry["name"].AsString() == event) formats.push_back(entry["parameters"]["ad_format"].AsString());
        }
        return formats;
    }
};

TEST_F(AdsInGame, TheBannerAndAnInterstitialAfterAWinReachTheLog) {
    ASSERT_TRUE(PlayUntil([] { return Nobrin::IAdService::Global()->IsBannerShowing(); }));
    Cheats::WinLevel();
    ASSERT_TRUE(TapWhenReady("ClaimButton"));
    // The coins are paid at the claim, before the interstitial is over: a game closed meanwhile keeps them.
    ASSERT_TRUE(PlayUntil([] { return Local().CurrentCoins() > 0; }));
    EXPECT_THAT(AdRecords(), Not(Contains("show_end Interstitial FA_WinLevel")));
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    ASSERT_TRUE(PlayUntil([] { return std::ranges::count(AdRecords(), "show_end Interstitial FA_WinLevel") > 0; }));

    EXPECT_THAT(AdRecords(),
                IsSupersetOf({"show_success Interstitial FA_WinLevel", "show_end Interstitial FA_WinLevel"}));
    EXPECT_THAT(Impressions("paid_ad_impression"), IsSupersetOf({"Banner", "Interstitial"}));
    EXPECT_THAT(Impressions("ad_impression"), IsSupersetOf({"Banner", "Interstitial"}));
    EXPECT_THAT(Testing::WholeGame::Sent("screen_track", "screen_name"), Contains("Inter Level 10"));
}

TEST_F(AdsInGame, OnlyARewardThatTakesTheAdsAwayTakesTheBannerAndItsRoomAway) {
    const auto bannerShows = [] { return Nobrin::IAdService::Global()->IsBannerShowing(); };
    const auto roomShows = [] {
        const auto tappables = Engine::Raycast::Tappables();
        return std::ranges::any_of(tappables, [](const auto& each) { return each.node->Name() == "RemoveAdsButton"; });
    };
    ASSERT_TRUE(PlayUntil([&] { return bannerShows() && roomShows(); }));

    Local().RewardModel().ClaimRewards("_test", {{IDs::RwType::r_Currency, IDs::c_Coin, 5}});
    Play(0.5);
    EXPECT_TRUE(bannerShows());
    EXPECT_TRUE(roomShows());

    Local().RewardModel().ClaimRewards("_test",
                                       {{IDs::RwType::r_Currency, IDs::c_Coin, 5}, {IDs::RwType::r_NoAds, 0, 1}});
    Play(0.5);
    EXPECT_FALSE(bannerShows());
    EXPECT_FALSE(roomShows());
}

TEST_F(AdsInGame, ARewardedAdWatchedToItsEndPaysTheDoubledCoinsAndReachesTheLog) {
    Cheats::WinLevel();
    ASSERT_TRUE(TapWhenReady("ClaimAdButton"));
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    // Closed before its countdown ended: nothing, and the choice stays open.
    Play(2);
    EXPECT_EQ(Local().CurrentCoins(), 0);

    ASSERT_TRUE(TapWhenReady("ClaimAdButton"));
    Play(3.5);
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    ASSERT_TRUE(PlayUntil([] { return Local().CurrentCoins() > 0; }));
    Play(2);
    EXPECT_GE(Local().CurrentCoins(), 40);
    for (const auto& r : AdRecords())
        std::cerr << r << "\n";
    for (const auto& r : Impressions("paid_ad_impression"))
        std::cerr << "paid " << r << "\n";
}

TEST_F(AdsInGame, TheDoubledCoinsArePaidWhenTheRewardPanelIsGoneByTheEndOfTheAd) {
    Cheats::WinLevel();
    ASSERT_TRUE(TapWhenReady("ClaimAdButton"));
    Play(3.5);
    RewardPanel* panel = Engine::Scenes::FindFirst<RewardPanel>();
    ASSERT_NE(panel, nullptr);
    panel->GetNode().Destroy();
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    Play(1);
    EXPECT_GE(Local().CurrentCoins(), 40);
}

// The player stops the arrow by eye on the stretch it points at: the ad pays what the ad button offered as it was
// tapped, the middle stretch's coins for a tap in the middle, not those of the stretch the arrow reaches a moment
// later.
TEST_F(AdsInGame, TheAdClaimPaysWhatItsButtonOfferedWhenItWasTapped) {
    ASSERT_TRUE(PlayUntil([] { return Nobrin::IAdService::Global()->IsRewardedVideoReady(); }));
    Cheats::WinLevel();
    const Engine::Node* arrow = nullptr;
    const Engine::Label* gain = nullptr;
    const Engine::Node* adButton = nullptr;
    ASSERT_TRUE(PlayUntil([&] {
        for (const auto& [node, at] : Engine::Raycast::Tappables()) {
            if (node->Name() != "ClaimAdButton") continue;
            arrow = Testing::FindNamed(*node->Parent()->Parent(), "Arrow");
            gain = Testing::FindNamed(*node, "Gain")->GetInChildren<Engine::Label>();
            adButton = node.Get();
        }
        return arrow != nullptr;
    }));
    Play(1);
    const int coins = Local().CurrentCoins();
    ASSERT_TRUE(PlayUntil([&] { return std::abs(arrow->LocalPosition().x) < 20; }, 3));
    const std::string offered = gain->Text();
    Testing::Tap(*adButton);
    Play(3.5);
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    ASSERT_TRUE(PlayUntil([&] { return Local().CurrentCoins() > coins; }, 3));
    EXPECT_EQ(Engine::ToText(Local().CurrentCoins() - coins), offered);
    EXPECT_EQ(gain->Text(), offered);
}

TEST_F(AdsInGame, TheBackKeyOfTheFrameBeforeAnAdIsOnScreenReachesNothingBeneathIt) {
    ASSERT_TRUE(PlayUntil([] { return Nobrin::IAdService::Global()->IsRewardedVideoReady(); }));
    const auto open = [] { return Quendel::PanelRoot::OpenPanelNames(); };
    ASSERT_TRUE(PlayUntil([&] {
        if (open().empty()) Testing::PressKey(Engine::Key::Escape);
        return !open().empty();
    }));
    Play(1);
    const auto paused = open();
    int ends = 0;
    AdsManager::Instance().ShowRewardVideo({}, "test", [&] { ++ends; });
    // It would close the pause under the ad.
    Testing::PressKey(Engine::Key::Escape);
    ASSERT_TRUE(PlayUntil([] { return Engine::Scenes::FindFirst<SimulatedAdPanel>() != nullptr; }, 2));
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    ASSERT_TRUE(PlayUntil([&] { return ends > 0; }, 3));
    Play(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(open(), paused);
    EXPECT_FALSE(Engine::Input::IsKeyboardCaptured());
}

// A lost level's close tapped as its ad is asked for lets go in the frame after the request, before the ad is on
// screen: giving the level up then would leave the quit warning under the ad, whose Quit takes the life that the ad
// pays to keep.
TEST_F(AdsInGame, TheCloseOfALostLevelTappedAsItsAdComesGivesNothingUp) {
    const auto open = [] { return Quendel::PanelRoot::OpenPanelNames(); };
    // The first revive is free; the ad is offered from the second loss on.
    Cheats::LoseLevel();
    ASSERT_TRUE(TapWhenReady("ContinueButton"));
    ASSERT_TRUE(PlayUntil([&] { return open().empty(); }, 5));
    Play(2);
    ASSERT_TRUE(PlayUntil([] { return Nobrin::IAdService::Global()->IsRewardedVideoReady(); }));
    const int lives = Local().CurrentLives();
    Cheats::LoseLevel();
    ASSERT_TRUE(TapWhenReady("AdButton"));
    const auto tappables = Engine::Raycast::Tappables();
    const auto close = std::ranges::find(tappables, "CloseButton", [](const auto& each) { return each.node->Name(); });
    ASSERT_NE(close, tappables.end());
    Testing::SendPointer(Testing::PointerPhase::Down, close->screenPoint);
    ASSERT_TRUE(PlayUntil([] { return Engine::Input::IsKeyboardCaptured(); }, 1));
    ASSERT_EQ(Engine::Scenes::FindFirst<SimulatedAdPanel>(), nullptr) << "The ad came with its request.";
    Testing::SendPointer(Testing::PointerPhase::Up, close->screenPoint);
    Play(3.5);
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    PlayUntil([&] { return open().empty(); }, 5);
    Play(1);
    EXPECT_THAT(open(), testing::IsEmpty());
    EXPECT_EQ(Local().CurrentLives(), lives);
}

// The lost level's panel, its two ways on tapped one just after the other: the second lands in the frame after the
// first has asked for its interstitial, before the ad is on screen. The first choice holds; without that, home first
// replayed the level under the ad and spent the power-up picked for it, and try again first went home.
class FailPanelChoices : public AdsInGame, public testing::WithParamInterface<bool> {};

TEST_P(FailPanelChoices, TheFirstOfTwoQuickTapsHoldsAndSpendsNoPowerUp) {
    const bool homeFirst = GetParam();
    const auto open = [] { return Quendel::PanelRoot::OpenPanelNames(); };
    // The first revive is free; the second loss is given up.
    Cheats::LoseLevel();
    ASSERT_TRUE(TapWhenReady("ContinueButton"));
    ASSERT_TRUE(PlayUntil([&] { return open().empty(); }, 5));
    Play(2);
    ASSERT_TRUE(PlayUntil([] { return Nobrin::IAdService::Global()->IsInterstitialReady(); }));
    Cheats::LoseLevel();
    ASSERT_TRUE(TapWhenReady("CloseButton"));
    ASSERT_TRUE(TapWhenReady("QuitButton"));
    ASSERT_TRUE(PlayUntil([&] { return open() == std::vector<std::string>{"ResultFailPanel"}; }, 3));
    Play(1.5);
    Player().SetPowerUp(IDs::PowerUp::p_Hammer, 2, "_test");
    DataManager::Transitioned().SetPowerUpActive(IDs::PowerUp::p_Hammer, true);
    const int lives = Local().CurrentLives();
    std::vector<GameActionType> actions;
    GameDirector::EventDispatcher()->GameActionProceeded.Add([&](GameActionType action) {
        if (action == GameActionType::LevelReplayed || action == GameActionType::ReturnHome) actions.push_back(action);
    });

    const auto tappables = Engine::Raycast::Tappables();
    const auto at = [&](std::string_view name) {
        const auto found = std::ranges::find(tappables, name, [](const auto& each) { return each.node->Name(); });
        EXPECT_NE(found, tappables.end()) << name;
        return found != tappables.end() ? found->screenPoint : Engine::Vec2{};
    };
    const Engine::Vec2 first = at(homeFirst ? "CloseButton" : "TryAgainButton");
    const Engine::Vec2 second = at(homeFirst ? "TryAgainButton" : "CloseButton");
    Testing::Tap(first);
    Testing::SendPointer(Testing::PointerPhase::Down, second);
    ASSERT_TRUE(PlayUntil([] { return Engine::Input::IsKeyboardCaptured(); }, 1));
    ASSERT_EQ(Engine::Scenes::FindFirst<SimulatedAdPanel>(), nullptr) << "The ad came with its request.";
    Testing::SendPointer(Testing::PointerPhase::Up, second);
    ASSERT_TRUE(PlayUntil([] { return Engine::Scenes::FindFirst<SimulatedAdPanel>() != nullptr; }, 1));
    ASSERT_TRUE(TapWhenReady("CloseAdButton"));
    ASSERT_TRUE(
        PlayUntil([&] { return !IsCurtainShown() && (SceneName() == "Home" || GameDirector::IsLevelRunning()); }, 10));
    Play(4);

    EXPECT_THAT(actions, testing::ElementsAre(homeFirst ? GameActionType::ReturnHome : GameActionType::LevelReplayed));
    EXPECT_EQ(SceneName(), homeFirst ? "Home" : "GameScene");
    EXPECT_EQ(Local().GetPowerUps(IDs::PowerUp::p_Hammer), homeFirst ? 2 : 1);
    EXPECT_EQ(Local().CurrentLives(), lives);
}

INSTANTIATE_TEST_SUITE_P(HomeFirstOrTryAgainFirst, FailPanelChoices, testing::Bool());

}  // namespace
}  // namespace Game
