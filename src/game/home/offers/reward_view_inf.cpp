#include "game/home/offers/reward_view_inf.h"

#include "engine/core/format.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/h_image_extensions.h"
#include "game/config/assets_collection.h"

namespace Game {

std::string RewardAmountText(const RewardConfig& reward) {
    if (reward.type == IDs::RwType::r_InfDuration) return Quendel::TimeHelper::FormatDHMs(reward.value, 2);
    return Engine::Format("x{0}", reward.value);
}

void RewardViewInf::Init(const RewardConfig& config) {
    _reward = config;
    const bool timed = config.type == IDs::RwType::r_InfDuration;
    m_rewardInf->SetActive(timed);
    m_reward->SetActive(!timed);
    const Engine::Sprite icon = AssetsCollectionExtension::GetRewardIcon(config);
    const std::string text = RewardAmountText(config);
    m_imgReward->SetSprite(icon);
    m_txtReward->SetText(text);
    m_imgRewardInf->SetSprite(icon);
    m_txtRewardInf->SetText(text);
    Quendel::HImageExtensions::SetNativeAspectRatioByHeight(m_imgReward);
    Quendel::HImageExtensions::SetNativeAspectRatioByHeight(m_imgRewardInf);
}

}  // namespace Game
