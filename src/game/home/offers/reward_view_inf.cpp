/*
 * Fills a cell with a reward's icon and amount and shows its timed or ordinary face by the
 * reward's type. Both faces get the same icon and text on each Init, so a reused cell keeps
 * nothing of its last reward.
 */
#include "game/home/offers/reward_view_inf.h"

#include "framework/ui/h_image_extensions.h"
#include "game/config/assets_collection.h"
#include "game/home/reward/reward_view.h"

namespace Game {

void RewardViewInf::Init(const RewardConfig& config) {
    _reward = config;
    const bool timed = config.type == IDs::RwType::r_InfDuration;
    m_rewardInf->SetActive(timed);
    m_reward->SetActive(!timed);
    const Engine::Sprite icon = AssetsCollectionExtension::GetRewardIcon(config);
    const std::string text = RewardView::AmountText(config);
    m_imgReward->SetSprite(icon);
    m_txtReward->SetText(text);
    m_imgRewardInf->SetSprite(icon);
    m_txtRewardInf->SetText(text);
    Quendel::HImageExtensions::SetNativeAspectRatioByHeight(m_imgReward);
    Quendel::HImageExtensions::SetNativeAspectRatioByHeight(m_imgRewardInf);
}

}  // namespace Game
