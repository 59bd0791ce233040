// A cell of the offer popups: an amount under its icon, or a timed grant under its clock.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/config/records/reward_config.h"

namespace Game {

class RewardViewInf final : public Engine::Component {
public:
    // The first cell of a pool; the others are copies of it.
    static RewardViewInf& Create(Engine::Node& parent, std::string name = "RewardViewInf");

    void Init(const RewardConfig& config);
    const RewardConfig& reward() const { return _reward; }

    // For ordinary rewards.
    Engine::Ref<Engine::Node> m_reward;
    Engine::Ref<Engine::Image> m_imgReward;
    Engine::Ref<Engine::Label> m_txtReward;
    // For timed ones.
    Engine::Ref<Engine::Node> m_rewardInf;
    Engine::Ref<Engine::Image> m_imgRewardInf;
    Engine::Ref<Engine::Label> m_txtRewardInf;

private:
    RewardConfig _reward;
};

}  // namespace Game
