// The home root's opener of the popup that shows rewards just granted.
#include "game/home/panel_home.h"
#include "game/home/reward/popup_reward.h"

namespace Game {

void PanelHome::ShowPopupReward(std::vector<RewardConfig> pRewards) {
    if (const Engine::Ref<PopupReward> popup = OnTop(m_popupReward)) popup->Init(std::move(pRewards));
}

}  // namespace Game
