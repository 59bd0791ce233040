// Every reward that an ad brings, on every screen that offers one, is granted once and written at once: whatever the
// player taps, whether the screen is still there when the ad ends, however often the service answers, and when the
// write fails.
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/pointer/raycast.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/chests/popup_tween_reward.h"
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
#include "services/local/event_log.h"
#include "support/analytics_fixture.h"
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

// A screen that offers the same reward for an ad and plainly (for coins, or by closing it with the reward as it is)
// pays one of them for each showing, and the ad first when it was asked for first: a plain tap that lands before the ad
// covers the screen waits for the ad's answer. An ad closed before its end opens the plain claim again.
TEST_F(Grants, APlainClaimTappedAfterTheAdWaitsForTheAdsAnswer) {
    constexpr IDs::PowerUp kHammer = IDs::PowerUp::p_Hammer;
    struct SideBySide {
        const char* name;
        // Opens the screen and readies it for the two taps.
        std::function<Engine::Ref<Engine::Node>(PanelScreen&)> open;
        std::function<void(Engine::Node&)> ad;
        std::function<void(Engine::Node&)> plain;
        // Whether the plain claim went through.
        std::function<bool(Engine::Node&)> plainTaken;
        std::function<int()> held;
        int adReward;
        int plainReward;
    };
    const auto tapNamed = [](const char* name) {
        return [name](Engine::Node& shown) { Tap(*FindNamed(shown, name)); };
    };
    const auto spent = [](Engine::Node&) { return Coins() < 5000; };
    Engine::Ref<Engine::Node> landing;
    const SideBySide screens[] = {
        {"a power-up for coins",
         [](PanelScreen& screen) {
             Quendel::PanelTemplate<PowerUpPanel> power(PowerUpPanel::Variant(kHammer));
             return Engine::Ref<Engine::Node>(&screen.PushPanelToTop(power.Get(), false)->GetNode());
         },
         tapNamed("AdButton"), tapNamed("CoinButton"), spent, [] { return Local().GetPowerUps(kHammer); }, 1, 1},
        {"lives for coins",
         [](PanelScreen& screen) {
             Player().live = 1;
             return Engine::Ref<Engine::Node>(&screen.Open<BuyLivePanel>().GetNode());
         },
         tapNamed("AdButton"), tapNamed("CoinButton"), spent, [] { return int(Local().CurrentLives() == 5); }, 1, 1},
        {"a level chest's rewards as they are",
         [this](PanelScreen& screen) {
             Quendel::PanelTemplate<PopupRewardChest> chest(PopupRewardChest::Variant(PopupRewardChest::Look::Level));
             const Engine::Ref<PopupRewardChest> popup = screen.PushPanelToTop(chest.Get(), false);
             popup->Init(kChest, ChestType::LevelChest, "");
             Play(1);
             popup->Back();
             Play(4);
             return Engine::Ref<Engine::Node>(&popup->GetNode());
         },
         [](Engine::Node& popup) { popup.Get<PopupRewardChest>()->OnWatchAdsButtonClicked(); },
         [](Engine::Node& popup) { popup.Get<PopupRewardChest>()->Back(); },
         [](Engine::Node& popup) { return !popup.Get<PopupRewardChest>()->Displayed(); }, Coins, 50, 0},
        {"a reward's fly-in, skipped",
         [&landing](PanelScreen& screen) {
             Engine::Node& widget =
                 Engine::Prefab::Register("Widget", [](Engine::Node&) {}).Instantiate(&screen.GetNode());
             landing = screen.GetNode().AddChild("Landing");
             PopupTweenReward& tween = PopupTweenReward::Create(screen.GetNode());
             tween.Init(kChest[0], widget, *landing, {}, true);
             return Engine::Ref<Engine::Node>(&tween.GetNode());
         },
         [](Engine::Node& tween) { tween.Get<PopupTweenReward>()->BtnX2Reward_Pressed(); },
         [](Engine::Node& tween) { tween.Get<PopupTweenReward>()->BtnClose_Pressed(); },
         [](Engine::Node& tween) { return tween.Get<PopupTweenReward>()->Closing(); }, Coins, 50, 0},
    };
    for (const SideBySide& each : screens) {
        for (const bool watched : {true, false}) {
            SCOPED_TRACE(std::string(each.name) + (watched ? ", the ad watched" : ", the ad closed early"));
            Player().CurrentCoins = 5000;
            const Engine::Ref<Engine::Node> shown = each.open(*screen);
            Play(1);
            const int before = each.held();
            each.ad(*shown);
            Play(0.05f);
            each.plain(*shown);
            Play(1);
            ASSERT_FALSE(ads.onReceive == nullptr) << "No ad was asked for.";
            EXPECT_FALSE(each.plainTaken(*shown)) << "The plain claim went through before the ad asked for answered.";
            EXPECT_EQ(each.held(), before);
            if (watched) {
                ads.Reward();
                ads.EndRewarded();
                Play(1);
                EXPECT_EQ(each.held() - before, each.adReward);
                if (each.plainReward > 0) EXPECT_EQ(Coins(), 5000) << "Coins were taken.";
                // Never both: the plain claim now has nothing more to give.
                if (shown && shown->IsActive() && each.plainReward > 0) {
                    each.plain(*shown);
                    Play(1);
                    EXPECT_EQ(Coins(), 5000);
                }
            } else {
                ads.EndRewarded();
                Play(0.05f);
                each.plain(*shown);
                Play(1);
                EXPECT_TRUE(each.plainTaken(*shown)) << "The plain claim did not open again.";
                EXPECT_EQ(each.held() - before, each.plainReward);
            }
            // Never both, also when the service hands the reward over after the end.
            if (ads.onReceive && each.plainReward > 0) {
                ads.Reward();
                Play(1);
                EXPECT_EQ(each.held() - before, each.plainReward) << "Paid twice.";
            }
            if (shown) shown->DestroyNow();
            if (landing) landing->DestroyNow();
            Play(1);
        }
    }
}

// In a level: the won level's coins on the reward panel, whose plain claim may play an interstitial first, and the
// revive on the continue panel, which also sells it for coins. The ads take a second to answer and show nothing; the
// second tap, 0.2 s after the ad's, is the screen's plain claim. One game for each screen and way.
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
    const int coins = Local().CurrentCoins();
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
    if (answer != Answer::WriteFails) EXPECT_GT(disk->commitCount, writes);
    disk->failCommits = false;
    Play(4);
    EXPECT_FALSE(Local().IsFailing());
    EXPECT_EQ(held() - before, granted);
    // The ad was asked for first: the second tap, the plain claim, waited for it, and then had nothing to give.
    if (win) {
        EXPECT_GT(granted, 20) << "Not the ad's doubled coins.";
        EXPECT_THAT(Stored("Player"),
                    testing::HasSubstr(R"("CurrentCoins":)" + std::to_string(Local().CurrentCoins()) + ","));
    } else {
        EXPECT_EQ(granted, 1);
        EXPECT_EQ(Local().CurrentCoins(), coins) << "The revive was paid for with coins too.";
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

class ReportedGrants : public AnalyticsFixture {
protected:
    void SetUp() override {
        LaunchAndFetch();
        Nobrin::IAdService::Register(ads);
        Engine::Node::Create("Ads").Add<AdsManager>();
    }

    // The coins that analytics heard came in.
    static std::vector<std::string> CoinsIn() {
        std::vector<std::string> values;
        for (const Engine::Json& entry : Services::EventLog::Read("event")) {
            if (entry["name"].AsString() == "hard_currency") values.push_back(entry["parameters"]["value"].ToString());
        }
        return values;
    }

    ScriptedAds ads;
};

// The analytics hear of an ad's reward once a write holds it: not while the writes fail, nor after a kill that took it.
TEST_F(ReportedGrants, AnAdsRewardWhoseSaveFailsIsReportedOnceAWriteHoldsIt) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed before a write went through" : "written by the next save");
        const auto before = CoinsIn();
        disk->failCommits = true;
        AdsManager::Instance().ShowRewardVideo([] { Local().AddCurrentCoins(40, "_in_game", "_level_win"); }, "test");
        ads.Reward();
        RunSeconds(1);
        EXPECT_EQ(CoinsIn(), before);
        if (killed) {
            Kill();
            SavedGame::Launch();
        }
        disk->failCommits = false;
        RunSeconds(4);
        EXPECT_FALSE(Local().IsFailing());
        auto after = before;
        if (!killed) after.push_back("40");
        EXPECT_EQ(CoinsIn(), after);
    }
}

}  // namespace
}  // namespace Game
