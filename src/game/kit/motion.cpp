#include "game/kit/motion.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/time.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// Goes round and round, and poses its node for the share of the round that has passed. With `steps` poses a second,
// it poses the node only when the next of them is due, and a frame in between shows nothing new; with none, in every
// frame.
class Cycle final : public Component {
public:
    using Pose = std::function<void(Node& node, float phase)>;

    Cycle(float period, Pose pose, float steps)
        : _period(period), _pose(std::move(pose)), _stepsInRound(std::round(steps * std::abs(period))) {}

private:
    void OnUpdate() override {
        _phase = std::fmod(_phase + Time::UnscaledDelta() / _period, 1.0f);
        const float posed = _stepsInRound > 0 ? std::floor(_phase * _stepsInRound) / _stepsInRound : _phase;
        if (posed == _posed) return;
        _posed = posed;
        _pose(GetNode(), posed);
    }

    void OnDisable() override {
        _phase = 0;
        _posed = 0;
        _pose(GetNode(), _phase);
    }

    float _period;
    Pose _pose;
    float _stepsInRound;
    float _phase = 0;
    float _posed = -1;
};

float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

}  // namespace

Component& Spin(Node& node, float degreesPerSecond, float poses) {
    return node.Add<Cycle>(
        360 / degreesPerSecond, [](Node& self, float phase) { self.SetLocalAngle(360 * phase); }, poses);
}

Component& Pulse(Node& node, float amount, float period, float poses) {
    return node.Add<Cycle>(
        period, [amount](Node& self, float phase) { self.SetLocalScale(1 + amount * Wave(phase)); }, poses);
}

Component& Bob(Node& node, float distance, float period, float poses) {
    return node.Add<Cycle>(
        period,
        [distance, lift = 0.0f](Node& self, float phase) mutable {
            const float before = std::exchange(lift, distance * Wave(phase));
            self.SetAnchoredPosition(self.AnchoredPosition() + Vec2(0, lift - before));
        },
        poses);
}

ShineEffect& Shine(Node& node, float poses) {
    auto& shine = node.Add<ShineEffect>();
    shine.poses = poses;
    return shine;
}

}  // namespace Game::Kit
