// The widget of one reward: its icon and amount, with a trail and an aura that its animation may switch.
#pragma once

#include "engine/scene/node.h"
#include "game/config/records/reward_config.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game {

class RewardView : public Engine::Component {
public:
    // Dresses `node`, whose size is the view's.
    static RewardView& Make(Engine::Node& node);

    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Label> m_txtValue;
    Engine::Ref<Engine::Node> m_fxTrail;
    Engine::Ref<Engine::Node> m_fxAura;

    Engine::Image& ImgIcon() const { return *m_imgIcon; }
    const RewardConfig& Reward() const { return _reward; }

    void Init(const RewardConfig& reward);
    // Trail on and aura off as the view sets off; the other way round once it has arrived.
    virtual void OnSetOff();
    virtual void OnArrive();

    // "1h 30m" for unlimited time, "x25" for anything else.
    static std::string AmountText(const RewardConfig& reward);

private:
    void OnUpdate() override;

    RewardConfig _reward;
};

}  // namespace Game
