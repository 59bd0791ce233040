// The home panel root's openers of the popups that the main page's buttons and counters open.
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/chests/popup_star_chest_info.h"
#include "game/home/online/popup_online_rewards.h"
#include "game/home/panel_home.h"
#include "game/home/piggy/popup_piggy_bank.h"
#include "game/home/popups/popup_level_chest_info.h"
#include "game/hud/lives/buy_live_panel.h"

namespace Game {
namespace {

// A chest of the main page shows in its own look.
void LookAs(Quendel::PanelTemplate<PopupRewardChest>& field, PopupRewardChest::Look look) {
    // The variant is the prefab for the asked look, and it is compared below with the prefab that
    // the held popup came from.
    const Engine::Prefab variant = PopupRewardChest::Variant(look);
    const Engine::Ref<PopupRewardChest>& held = field.Get();
    // An empty field, a popup that is not a prototype and a prototype that already has this look
    // are left alone, so asking twice for the same look changes nothing.
    if (held && held->GetNode().IsPrototype() && Engine::Prefab::Of(held->GetNode()) != variant) {
        field = Quendel::PanelTemplate<PopupRewardChest>(variant);
    }
}

}  // namespace

void PanelHome::ShowPanelBuyLive() {
    OnTop(m_buyLivePanel);
}

void PanelHome::ShowPopupOnlineRewards() {
    OnTop(m_popupOnlineRewards);
}

void PanelHome::ShowPopupPiggyBank() {
    OnTop(m_popupPiggyBank);
}

void PanelHome::ShowPopupLevelChestInfo() {
    OnTop(m_popupLevelChestInfo);
}

void PanelHome::ShowPopupStarChestInfo() {
    OnTop(m_popupStarChestInfo);
}

Engine::Ref<Quendel::PanelController> PanelHome::ShowPopupChestReward(int chestType,
                                                                      std::vector<RewardConfig> pRewards) {
    // Every chestType other than LevelChest counts as the star chest, and this one flag picks the
    // field, the look and the type passed to Init, so the three cannot disagree.
    const bool level = chestType == int(ChestType::LevelChest);
    Quendel::PanelTemplate<PopupRewardChest>& field = level ? m_popupLevelChest : m_popupStarChest;
    // The look has to be settled before OnTop takes the field, since LookAs no longer changes a
    // field that holds something other than a prototype.
    LookAs(field, level ? PopupRewardChest::Look::Level : PopupRewardChest::Look::Star);
    const Engine::Ref<PopupRewardChest> chest = OnTop(field);
    // When OnTop gives no popup, the rewards are not moved and the caller gets the null reference
    // back, so it must check the result before using it.
    if (chest) chest->Init(std::move(pRewards), level ? ChestType::LevelChest : ChestType::StarChest, "");
    return chest;
}

}  // namespace Game
