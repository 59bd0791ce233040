// Openers of panels whose features are still being put on the home screen. Each moves to its feature's folder, with the
// panel, as that lands; until then a tap says that the feature is on its way.
#include "game/home/panel_home.h"
#include "game/kit/toast_manager.h"

namespace Game {
namespace {

void NotYet() {
    ToastManager::Show("Coming soon!");
}

}  // namespace

void PanelHome::ShowPanelSetting() {
    NotYet();
}

void PanelHome::ShowPanelBuyLive() {
    NotYet();
}

void PanelHome::ShowPanelEditProfile(std::function<void()> /*onDidHide*/) {
    NotYet();
}

void PanelHome::ShowPopupDailyReward(bool /*isAutoShow*/) {
    NotYet();
}

void PanelHome::ShowPopupOnlineRewards() {
    NotYet();
}

void PanelHome::ShowPopupPiggyBank() {
    NotYet();
}

void PanelHome::ShowPopupLevelChestInfo() {
    NotYet();
}

void PanelHome::ShowPopupStarChestInfo() {
    NotYet();
}

Engine::Ref<Quendel::PanelController> PanelHome::ShowPopupChestReward(int /*chestType*/,
                                                                      std::vector<RewardConfig> /*pRewards*/) {
    return nullptr;
}

void PanelHome::ShowPopupRewardGift(std::vector<RewardConfig> /*pRewards*/, std::string /*placement*/) {}

Engine::Ref<PopupRewardChest> PanelHome::ShowPopupRewardChest(int /*pRank*/, std::vector<RewardConfig> /*pRewards*/) {
    return nullptr;
}

void PanelHome::ShowPanelCollection() {
    NotYet();
}

void PanelHome::ShowPanelCollectionInfo() {
    NotYet();
}

void PanelHome::ShowPanelRace(std::string /*placement*/, bool /*queue*/) {
    NotYet();
}

void PanelHome::ShowPopupRaceStart(bool /*queue*/) {
    NotYet();
}

Engine::Task<Engine::Ref<PopupWinStreakRaceStart>> PanelHome::ShowPopupWinStreakRaceStart(bool /*queue*/) {
    NotYet();
    co_return nullptr;
}

Engine::Task<Engine::Ref<Quendel::PanelController>> PanelHome::ShowPanelWinStreakRace(std::string /*placement*/,
                                                                                      bool /*queue*/) {
    NotYet();
    co_return nullptr;
}

Engine::Task<bool> PanelHome::PreloadWinStreakRace() {
    co_return false;
}

void PanelHome::ShowPopupSpecialOffers() {}

void PanelHome::ShowPopupRating(bool /*isAutoShowed*/) {}

void PanelHome::ShowPopupMessage(std::string /*pTitle*/, std::string /*pContent*/, std::function<void()> /*pOnYes*/,
                                 std::function<void()> /*pOnNo*/, std::string /*pYesText*/, std::string /*pNoText*/,
                                 int /*popupSize*/) {}

void PanelHome::CheckDailyRw() {}

}  // namespace Game

// The single-reward popup's own file takes this over.
#include "game/home/fx/tween_fx_manager.h"

namespace Game {

void TweenFXManager::ShowPopupTweenReward(const RewardConfig& /*reward*/, Engine::Node& /*widget*/,
                                          std::function<void()> onCompleted, bool /*canDouble*/) {
    if (onCompleted) onCompleted();
}

void TweenFXManager::TweenCollection() {}

}  // namespace Game
