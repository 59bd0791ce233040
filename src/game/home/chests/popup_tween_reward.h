// Presents one reward that has just been granted: a copy of its widget flies to the middle of the screen over a
// darkening background, waits for the player, may be doubled by a rewarded ad, then flies to where the reward lands.
// It is a plain overlay, not a stacked panel, and counts as busy while it is active.
#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/config/records/reward_config.h"
#include "game/home/fx/tween_fx_move_item.h"
#include "game/monetization/claim.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Quendel {
class JustButton;
}

namespace Game {

class PopupTweenReward final : public Engine::Component {
public:
    // An inactive overlay over the whole of `parent`.
    static PopupTweenReward& Create(Engine::Node& parent);

    Engine::Ref<Engine::Image> m_imgBackground;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Quendel::JustButton> m_btnX2Reward;
    Engine::Ref<Quendel::JustButton> m_btnSkipX2;
    MoveType m_moveType = MoveType::Liner;
    Engine::Ref<Engine::Node> m_showPoint;
    int m_showMoveSpeed = 1600;
    int m_endMoveSpeed = 2200;
    int m_showScale = 2;
    int m_endScale = 1;
    Engine::Curve m_showPosXCurve = Engine::Curve::Linear();
    Engine::Curve m_showPosYCurve = Engine::Curve::Linear();
    Engine::Curve m_endPosXCurve = Engine::Curve::Linear();
    Engine::Curve m_endPosYCurve = Engine::Curve::Linear();

    // Copies `widget` where it stands, and shows. The caller hides the widget itself.
    void Init(const RewardConfig& reward, Engine::Node& widget, Engine::Node& target, std::function<void()> onCompleted,
              bool canX2);
    void BtnClose_Pressed();
    void BtnX2Reward_Pressed();
    // The landing punch.
    void ReachTarget(Engine::Node& pTarget);

    bool Closing() const { return m_closing; }
    bool DoubledReward() const { return m_doubledReward; }
    Engine::Node* Copy() const { return m_cloned.Get(); }

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    struct Move {
        Engine::Vec3 from{0};
        Engine::Vec3 fromScale{1};
        Engine::Vec3 to{0};
        int scale = 0;
        const Engine::Curve* x = nullptr;
        const Engine::Curve* y = nullptr;
        bool showing = true;
    };

    Engine::Task<> IE_Sequence();
    Engine::Task<> IE_Move(Move move, float speed);
    void ShowButtons(bool close, bool x2, bool skip);
    void ShowDoubled();
    void RefreshCounter() const;

    Engine::Ref<Engine::Node> m_endPoint;
    std::function<void()> m_onCompleted;
    Engine::Ref<Engine::Node> m_cloned;
    bool m_canX2 = false;
    bool m_closing = false;
    RewardConfig m_rewardCfg;
    bool m_doubledReward = false;
    // One double per showing, which an ad that answers late can tell from the next showing's.
    Claim _doubling;
};

}  // namespace Game
