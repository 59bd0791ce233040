// Every reward that an ad brings, on every screen that offers one, is granted once and written at once: whatever the
// player taps, whether the screen is still there when the ad ends, however often the service answers, and when the
// write fails.
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/online/popup_online_rewards.h"
#include "game/home/shop/shop_item_ad_bonus.h"
#include "game/hud/lives/buy_live_panel.h"
#include "game/kit/perfect_button.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"
#include "support/find_named.h"
#include "support/panel_screen.h"
#include "support/pointer.h"
#include "support/saved_game.h"
#include "support/scripted_ads.h"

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

}  // namespace
}  // namespace Game
