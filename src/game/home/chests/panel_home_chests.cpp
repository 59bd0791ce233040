// The home root's openers of the chest popups: a chest of the main page claimed or looked into, the race winner's
// chest, and a gift of rewards granted elsewhere.
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/chests/popup_star_chest_info.h"
#include "game/home/panel_home.h"

namespace Game {
namespace {

// The popup's template shows in the chest's own look.
void LookAs(Quendel::PanelTemplate<PopupRewardChest>& field, PopupRewardChest::Look look) {
    const Engine::Prefab variant = PopupRewardChest::Variant(look);
    const Engine::Ref<PopupRewardChest>& held = field.Get();
    if (held && held->GetNode().IsPrototype() && Engine::Prefab::Of(held->GetNode()) != variant) {
        field = Quendel::PanelTemplate<PopupRewardChest>(variant);
    }
}

}  // namespace

void PanelHome::ShowPopupStarChestInfo() {
    OnTop(m_popupStarChestInfo);
}

Engine::Ref<Quendel::PanelController> PanelHome::ShowPopupChestReward(int chestType,
                                                                      std::vector<RewardConfig> pRewards) {
    const bool level = chestType == int(ChestType::LevelChest);
    Quendel::PanelTemplate<PopupRewardChest>& field = level ? m_popupLevelChest : m_popupStarChest;
    LookAs(field, level ? PopupRewardChest::Look::Level : PopupRewardChest::Look::Star);
    const Engine::Ref<PopupRewardChest> chest = OnTop(field);
    if (chest) chest->Init(std::move(pRewards), level ? ChestType::LevelChest : ChestType::StarChest, "");
    return chest;
}

Engine::Ref<PopupRewardChest> PanelHome::ShowPopupRewardChest(int pRank, std::vector<RewardConfig> pRewards) {
    PopAllPanels();
    if (pRank != 1) return nullptr;
    LookAs(m_popupRewardTop, PopupRewardChest::Look::Race);
    const Engine::Ref<PopupRewardChest> chest = OnTop(m_popupRewardTop);
    if (chest) chest->Init(std::move(pRewards), ChestType::DefaultGift, "");
    return chest;
}

void PanelHome::ShowPopupRewardGift(std::vector<RewardConfig> pRewards, std::string placement) {
    const Engine::Ref<PopupRewardChest> chest = OnTop(m_popupRewardGift);
    if (chest) chest->Init(std::move(pRewards), ChestType::DefaultGift, std::move(placement));
}

}  // namespace Game
