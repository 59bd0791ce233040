// The panel root of the home screen: every popup over the home screen is stacked here. It has one opener for each
// panel, decides which popups greet the player when the menu opens, maps the back key to the top panel, and fades its
// dimmer for reward fly-ins.
//
// Each opener lives in the folder of the feature that owns its panel, in a file of its own named after the feature
// (home/daily/panel_home_daily.cpp), so that this file needs only declarations of the panels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/task/task.h"
#include "framework/assets/asset_bundle_wrap.h"
#include "framework/ui/panel_root.h"
#include "framework/ui/panel_template.h"
#include "game/config/records/reward_config.h"

namespace Game {

class BuyLivePanel;
class PopupLevelChestInfo;
class PopupOnlineRewards;
class PopupPiggyBank;
class PopupStarChestInfo;
class PanelCollection;
class PanelCollectionInfo;
class PanelEditProfile;
class PanelRace;
class PanelSetting;
class PanelWinStreakRace;
class PopupDailyReward;
class PopupEditUserName;
class PopupMessage;
class PopupRaceStart;
class PopupRating;
class PopupReward;
class PopupRewardChest;
class PopupSpecialOffer;
class PopupWinStreakRaceReady;
class PopupWinStreakRaceStart;
class StartGamePanel;

class PanelHome final : public Quendel::PanelRoot {
public:
    // Fills `root`, a full-screen node, and gives it the dimmer.
    static PanelHome& Build(Engine::Node& root);

    // Fired once when the stack becomes empty, then cleared.
    std::vector<std::function<void()>> OnAllChildPanelsCleared;

    Quendel::PanelTemplate<PanelSetting> m_panelSetting;
    Quendel::PanelTemplate<StartGamePanel> m_panelStartGame;
    Quendel::PanelTemplate<PopupMessage> m_popupMessage;
    Quendel::PanelTemplate<PopupRating> m_popupRating;
    Quendel::PanelTemplate<PopupDailyReward> m_popupDailyReward;
    Quendel::PanelTemplate<PopupRewardChest> m_popupRewardGift;
    Quendel::PanelTemplate<PopupReward> m_popupReward;
    Quendel::PanelTemplate<PanelCollection> m_panelCollection;
    Quendel::PanelTemplate<PanelCollectionInfo> m_panelCollectionInfo;
    Quendel::PanelTemplate<PopupRewardChest> m_popupRewardTop;
    Quendel::PanelTemplate<PopupRaceStart> m_popupRaceStart;
    Quendel::PanelTemplate<PopupEditUserName> m_popupEditUserName;
    Quendel::PanelTemplate<PanelRace> m_panelRace;
    Quendel::PanelTemplate<PanelEditProfile> m_panelEditProfile;
    Quendel::PanelTemplate<BuyLivePanel> m_buyLivePanel;
    // The popups of the main page's buttons.
    Quendel::PanelTemplate<PopupOnlineRewards> m_popupOnlineRewards;
    Quendel::PanelTemplate<PopupPiggyBank> m_popupPiggyBank;
    Quendel::PanelTemplate<PopupLevelChestInfo> m_popupLevelChestInfo;
    Quendel::PanelTemplate<PopupStarChestInfo> m_popupStarChestInfo;
    Quendel::PanelTemplate<PopupRewardChest> m_popupLevelChest;
    Quendel::PanelTemplate<PopupRewardChest> m_popupStarChest;
    // In the order configured; the first ends on top.
    std::vector<Quendel::PanelTemplate<PopupSpecialOffer>> m_popupSpecialOffers;
    Quendel::AssetBundleWrap<PopupWinStreakRaceStart> abPopupWinStreakRaceStart;
    Quendel::AssetBundleWrap<PanelWinStreakRace> abPanelWinStreakRace;
    Quendel::AssetBundleWrap<PopupWinStreakRaceReady> abPopupWinStreakRaceReady;

    // Openers. "On top" stacks over the current top, "queued" waits until the root is idle.
    void ShowPanelSetting();
    void ShowPanelStartGame();
    void ShowPanelBuyLive();
    void ShowPanelEditProfile(std::function<void()> onDidHide = {});
    void ShowPopupDailyReward(bool isAutoShow);
    // On top; the online rewards' button opens it.
    void ShowPopupOnlineRewards();
    // On top; the piggy bank's button opens it.
    void ShowPopupPiggyBank();
    // On top: what a chest holds, before it is due.
    void ShowPopupLevelChestInfo();
    void ShowPopupStarChestInfo();
    // On top: the rewards of a chest just claimed from a main-page button; `chestType` is 1 for the level chest and 2
    // for the star chest.
    Engine::Ref<Quendel::PanelController> ShowPopupChestReward(int chestType, std::vector<RewardConfig> pRewards);
    void ShowPopupReward(std::vector<RewardConfig> pRewards);
    void ShowPopupRewardGift(std::vector<RewardConfig> pRewards, std::string placement);
    Engine::Ref<PopupRewardChest> ShowPopupRewardChest(int pRank, std::vector<RewardConfig> pRewards);
    void ShowPanelCollection();
    void ShowPanelCollectionInfo();
    void ShowPanelRace(std::string placement, bool queue);
    void ShowPopupRaceStart(bool queue);
    Engine::Task<Engine::Ref<PopupWinStreakRaceStart>> ShowPopupWinStreakRaceStart(bool queue);
    Engine::Task<Engine::Ref<Quendel::PanelController>> ShowPanelWinStreakRace(std::string placement, bool queue);
    Engine::Task<bool> PreloadWinStreakRace();
    void ShowPopupSpecialOffers();
    // Loads an offer's popup on first use, under this root, then shows it on top. Null while it is still loading, so
    // that a second tap then shows nothing.
    template <class T>
    Engine::Task<Engine::Ref<T>> ShowPopupSpecialOffer(Engine::Ref<Quendel::AssetBundleWrap<T>> popup) {
        if (!popup || popup->Loading()) co_return nullptr;
        if (!popup->instance) {
            popup->parent = GetNode();
            co_await popup->LoadAsync();
            if (!popup) co_return nullptr;
        }
        const bool made = !popup->instance;
        popup->Instantiate(false);
        if (made && popup->instance) InitInstance(*popup->instance);
        co_return PushPanelToTop(popup->instance, false);
    }
    void ShowPopupRating(bool isAutoShowed);
    void ShowPopupMessage(std::string pTitle, std::string pContent, std::function<void()> pOnYes,
                          std::function<void()> pOnNo, std::string pYesText, std::string pNoText,
                          Engine::Vec2 popupSize);
    void CheckDailyRw();
    void FadeInAndOutDimmerOverlay();
    // The offers and the daily reward that greet a player coming home.
    Engine::Task<> ShowOnHomeMenuStartPopups();

    // Whether the home screen refuses the win-streak openers; never in this root.
    virtual bool HomeUIIsDisabled() const { return false; }

    void OnAnyChildHide(Quendel::PanelController& panel) override;

    // Opens a panel of a feature over the current top: `PanelHome::Instance()->OnTop(_popup)`.
    template <class T>
    Engine::Ref<T> OnTop(Engine::Ref<T>& panel) {
        return PushPanelToTop(panel, false);
    }
    template <class T>
    Engine::Ref<T> OnTop(Quendel::PanelTemplate<T>& panel) {
        return PushPanelToTop(panel.Get(), false);
    }
    template <class T>
    Engine::Ref<T> Queued(Quendel::PanelTemplate<T>& panel) {
        return AddPanelToQueue(panel.Get());
    }
    // Holds queued panels back, or lets them go.
    void BlockQueue(bool block) { m_blockQueue = block; }

protected:
    void OnCreate() override;
    void OnStart() override;
    Engine::Ref<Quendel::PanelController> OnReceivedPanelRequest(const std::string& panelTypeFullName,
                                                                 const std::any& value) override;

private:
    void OnUpdate() override;
};

}  // namespace Game
