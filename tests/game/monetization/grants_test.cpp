// Every reward that an ad brings, on every screen that offers one, is granted once and written at once: whatever the
// player taps, whether the screen is still there when the ad ends, however often the service answers, and when the
// write fails.
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/pointer/raycast.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/online/popup_online_rewards.h"
#include "game/home/shop/shop_item_ad_bonus.h"
#include "game/hud/lives/buy_live_panel.h"
#include "game/hud/lose/continue_panel.h"
#include "game/hud/purchase/power_up_panel.h"
#include "game/hud/win/reward_panel.h"
#include "game/kit/perfect_button.h"
#include "game/kit/toast_manager.h"
#include "game/level/game_director.h"
#include "game/level/game_event_dispatcher.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"
#include "game/shell/debug/cheats.h"
#include "support/find_named.h"
#include "support/panel_screen.h"
#include "support/pointer.h"
#include "support/saved_game.h"
#include "support/scripted_ads.h"
#include "support/whole_game.h"

namespace Game {
namespace {

using namespace Testing;

// How the ad goes.
enum class Answer { Once, SecondTap, ScreenGone, Twice, WriteFails };

// A screen that offers a reward for an ad: how to open it and ask, and what the player has of the reward.
struct Offer {
    const char* name;
    std::function<Engine::Ref<Engine::Node>(PanelScreen&)> open;
    std::function<void(Engine::Node&)> ask;
    std::function<int()> held;
    int reward;
    // Two ads watched on the screen bring two rewards.
    bool perAd = false;
};

const std::vector<RewardConfig> kChest = {{IDs::RwType::r_Currency, int(IDs::Currency::c_Coin), 50}};

class Grants : public SavedGame {
protected:
    void SetUp() override {
        Launch();
        Local().SetCurrentLevel(30);
        Nobrin::IAdService::Register(ads);
        Engine::Node::Create("Ads").Add<AdsManager>();
        ToastManager::Build(Engine::Node::Create("Toasts"));
        screen = &PanelScreen::Create();
        Quendel::EventDispatcher::AddListener<ClaimRewardsEvent>([this](const ClaimRewardsEvent&) { ++claims; });
    }

    static int Coins() { return Local().CurrentCoins(); }

    ScriptedAds ads;
    PanelScreen* screen = nullptr;
    int claims = 0;
};

TEST_F(Grants, AnAdsRewardIsGrantedOnceAndWrittenAtOnceOnEveryScreenThatOffersOne) {
    const Offer offers[] = {
        {"lives",
         [](PanelScreen& screen) {
             Player().live = 1;
             return Engine::Ref<Engine::Node>(&screen.Open<BuyLivePanel>().GetNode());
         },
         // It fills the lives up, however many are missing.
         [](Engine::Node& panel) { Tap(*FindNamed(panel, "AdButton")); },
         [] { return int(Local().CurrentLives() == 5); }, 1},
        {"an online gift",
         [](PanelScreen& screen) {
             RewardData::OnlineReward& state = Local().RewardModel().Data().onlineRw;
             state.lastRwIdx = 0;
             state.SetCountdown(3600);
             return Engine::Ref<Engine::Node>(&screen.Open<PopupOnlineRewards>().GetNode());
         },
         [](Engine::Node& popup) { popup.Get<PopupOnlineRewards>()->CollectReward(1); }, Coins, 25},
        {"a level chest's doubling",
         [](PanelScreen& screen) {
             Quendel::PanelTemplate<PopupRewardChest> chest(PopupRewardChest::Variant(PopupRewardChest::Look::Level));
             const Engine::Ref<PopupRewardChest> popup = screen.PushPanelToTop(chest.Get(), false);
             popup->Init(kChest, ChestType::LevelChest, "");
             return Engine::Ref<Engine::Node>(&popup->GetNode());
         },
         [](Engine::Node& popup) { popup.Get<PopupRewardChest>()->OnWatchAdsButtonClicked(); }, Coins, 50},
        {"the shop's free gift",
         [](PanelScreen& screen) {
             return Engine::Ref<Engine::Node>(&ShopItemAdBonus::Create(screen.GetNode(), "FreeGift").GetNode());
         },
         [](Engine::Node& card) { FindNamed(card, "AdButton")->Get<PerfectButton>()->Click(); },
         [this] { return claims; }, 1, true},
    };
    const std::pair<const char*, Answer> answers[] = {{"answered once", Answer::Once},
                                                      {"tapped twice", Answer::SecondTap},
                                                      {"gone by the answer", Answer::ScreenGone},
                                                      {"answered twice", Answer::Twice},
                                                      {"whose write fails", Answer::WriteFails}};
    for (const Offer& offer : offers) {
        for (const auto& [how, answer] : answers) {
            SCOPED_TRACE(std::string(offer.name) + ", " + how);
            const Engine::Ref<Engine::Node> shown = offer.open(*screen);
            Play(1);
            const int before = offer.held();
            offer.ask(*shown);
            Play(1);
            if (answer == Answer::SecondTap) {
                offer.ask(*shown);
                Play(1);
            }
            ASSERT_FALSE(ads.onReceive == nullptr) << "No ad was asked for.";
            if (answer == Answer::ScreenGone) shown->DestroyNow();
            disk->failCommits = answer == Answer::WriteFails;
            const int writes = disk->commitCount;
            if (answer == Answer::Twice) {
                ads.RewardTwice();
            } else {
                ads.RewardAll();
            }
            const int watched = answer == Answer::SecondTap && offer.perAd ? 2 : 1;
            EXPECT_EQ(offer.held() - before, offer.reward * watched);
            // Written in the same frame: a kill right after the ad keeps it.
            if (answer == Answer::WriteFails) {
                EXPECT_EQ(disk->commitCount, writes);
                EXPECT_TRUE(Local().IsFailing());
                disk->failCommits = false;
            } else {
                EXPECT_GT(disk->commitCount, writes);
            }
            Play(4);
            EXPECT_FALSE(Local().IsFailing()) << "The failed write was not tried again.";
            EXPECT_EQ(offer.held() - before, offer.reward * watched);
            EXPECT_THAT(Stored("Player"),
                        testing::HasSubstr(R"("CurrentCoins":)" + std::to_string(Local().CurrentCoins()) + ","));
            if (shown) shown->DestroyNow();
            Play(1);
        }
    }
}

// A popup that sells the same thing for coins or for an ad sells it once for each showing: bought for coins while the
// ad is on its way, the ad's answer brings nothing more.
TEST_F(Grants, APopupThatSellsForCoinsOrForAnAdSellsOnceForEachShowing) {
    constexpr IDs::PowerUp kHammer = IDs::PowerUp::p_Hammer;
    Local().AddCurrentCoins(5000, "test", "test");
    Quendel::PanelTemplate<PowerUpPanel> power(PowerUpPanel::Variant(kHammer));
    const Engine::Ref<PowerUpPanel> panel = screen->PushPanelToTop(power.Get(), false);
    Play(1);
    const int coins = Coins();
    const int before = Local().GetPowerUps(kHammer);
    Tap(*FindNamed(panel->GetNode(), "AdButton"));
    Play(0.05f);
    Tap(*FindNamed(panel->GetNode(), "CoinButton"));
    Play(1);
    ASSERT_LT(Coins(), coins) << "The coins did not buy it.";
    const int bought = Local().GetPowerUps(kHammer) - before;
    EXPECT_GE(bought, 1);
    ads.Reward();
    Play(1);
    EXPECT_EQ(Local().GetPowerUps(kHammer) - before, bought);
}

// In a level: the won level's coins on the reward panel, whose plain claim may play an interstitial first, and the
// revive on the continue panel, which also sells it for coins. The ads take a second to answer and show nothing; the
// second tap is the screen's other claim. One game for each screen and way.
enum class InLevel { WinPanel, Continue };

class InLevelGrants : public WholeGame, public testing::WithParamInterface<std::tuple<InLevel, Answer>> {
protected:
    void SetUp() override {
        Engine::Files::Write("remote.json", Engine::Assets::LoadConfig<Engine::Json>("remote_everything")->Dump());
        BootIntoLevel(10);
        services.adMediation->conditions.delaySeconds = 1;
        GameDirector::EventDispatcher()->GameActionProceeded.Add(
            [this](GameActionType action) { continued += action == GameActionType::LevelContinued; });
    }

    bool TapWhenReady(std::string_view name) {
        const bool found = PlayUntil([&] {
            const auto tappables = Engine::Raycast::Tappables();
            return std::ranges::any_of(tappables, [&](const auto& each) { return each.node->Name() == name; });
        });
        Play(1);
        return found && TapNamed(name);
    }

    int continued = 0;
};

TEST_P(InLevelGrants, AnAdsRewardIsGrantedOnceAndWrittenAtOnce) {
    const auto [screen, answer] = GetParam();
    const bool win = screen == InLevel::WinPanel;
    const auto held = [&] { return win ? Local().CurrentCoins() : continued; };
    if (win) {
        Cheats::WinLevel();
    } else {
        // The first revive of a level is free; the next one is offered for an ad.
        Cheats::LoseLevel();
        ASSERT_TRUE(TapWhenReady("ContinueButton"));
        ASSERT_TRUE(PlayUntil([&] { return continued == 1; }));
        Play(2);
        Cheats::LoseLevel();
    }
    if (!win) Local().AddCurrentCoins(1000, "test", "test");
    const int before = held();
    services.adMediation->conditions.doubleAnswers = answer == Answer::Twice;
    ASSERT_TRUE(TapWhenReady(win ? "ClaimAdButton" : "AdButton"));
    Play(0.2);
    if (answer == Answer::SecondTap) ASSERT_TRUE(TapNamed(win ? "ClaimButton" : "CoinButton"));
    if (answer == Answer::ScreenGone) {
        Quendel::PanelController* panel = nullptr;
        if (win) panel = Engine::Scenes::FindFirst<RewardPanel>();
        if (!win) panel = Engine::Scenes::FindFirst<ContinuePanel>();
        panel->GetNode().DestroyNow();
    }
    disk->failCommits = answer == Answer::WriteFails;
    const int writes = disk->commitCount;
    ASSERT_TRUE(PlayUntil([&] { return held() != before; }, 3));
    const int granted = held() - before;
    EXPECT_EQ(Local().IsFailing(), answer == Answer::WriteFails);
    // Bought for coins first, the revive waits for the batched save, as any spend does.
    const bool boughtFirst = answer == Answer::SecondTap && !win;
    if (answer != Answer::WriteFails && !boughtFirst) EXPECT_GT(disk->commitCount, writes);
    disk->failCommits = false;
    Play(4);
    EXPECT_FALSE(Local().IsFailing());
    EXPECT_EQ(held() - before, granted);
    if (win) {
        EXPECT_GE(granted, 20);
        EXPECT_THAT(Stored("Player"),
                    testing::HasSubstr(R"("CurrentCoins":)" + std::to_string(Local().CurrentCoins()) + ","));
    } else {
        EXPECT_EQ(granted, 1);
    }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<InLevel, Answer>>& info) {
    constexpr const char* kScreens[] = {"WinPanel", "Continue"};
    constexpr const char* kAnswers[] = {"Once", "SecondTap", "ScreenGone", "Twice", "WriteFails"};
    return std::string(kScreens[int(std::get<0>(info.param))]) + kAnswers[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EachWay, InLevelGrants,
                         testing::Combine(testing::Values(InLevel::WinPanel, InLevel::Continue),
                                          testing::Values(Answer::Once, Answer::SecondTap, Answer::ScreenGone,
                                                          Answer::Twice, Answer::WriteFails)),
                         NameOf);

}  // namespace
}  // namespace Game
