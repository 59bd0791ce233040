// Presents rewards that have just been granted: they spread out from the centre onto a circle, and after a pause a
// hint says that the popup may be closed. Closing it flies the rewards from their views to their counters.
#pragma once

#include <vector>

#include "engine/task/task.h"
#include "framework/ui/panel_controller.h"
#include "game/config/records/reward_config.h"

namespace Engine {
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Quendel {
class UICircleArranger;
}

namespace Game {

class RewardView;

class PopupReward final : public Quendel::PanelController {
public:
    static PopupReward& Build(Engine::Node& root);

    void Init(std::vector<RewardConfig> rewards);
    // Ignored while locked; otherwise closes and lets the rewards fly.
    void Back() override;

    // The views that this showing filled, in order.
    std::vector<RewardView*> ShownViews() const;

protected:
    using Quendel::PanelController::Init;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> SpawnRewards();

    std::vector<Engine::Ref<RewardView>> m_rewardViews;
    Engine::Ref<Quendel::UICircleArranger> m_rwViewsAlignment;
    Engine::Ref<Engine::Label> m_txtTapToOpen;
    Engine::Ref<Engine::ParticleSystem> m_rewardOpenFx;
    std::vector<RewardConfig> m_rewards;
    bool m_showedRewards = false;
};

}  // namespace Game
