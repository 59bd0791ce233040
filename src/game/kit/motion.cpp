#include "game/kit/motion.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/time.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// Goes round and round, and poses its node for the share of the round that has passed.
class Cycle final : public Component {
public:
    using Pose = std::function<void(Node& node, float phase)>;

    Cycle(float period, Pose pose) : _period(period), _pose(std::move(pose)) {}

private:
    void OnUpdate() override {
        _phase = std::fmod(_phase + Time::UnscaledDelta() / _period, 1.0f);
        _pose(GetNode(), _phase);
    }

    void OnDisable() override {
        _phase = 0;
        _pose(GetNode(), _phase);
    }

    float _period;
    Pose _pose;
    float _phase = 0;
};

float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

}  // namespace

Component& Spin(Node& node, float degreesPerSecond) {
    return node.Add<Cycle>(360 / degreesPerSecond, [](Node& self, float phase) { self.SetLocalAngle(360 * phase); });
}

Component& Pulse(Node& node, float amount, float period) {
    return node.Add<Cycle>(period, [amount](Node& self, float phase) { self.SetLocalScale(1 + amount * Wave(phase)); });
}

Component& Bob(Node& node, float distance, float period) {
    return node.Add<Cycle>(period, [distance, lift = 0.0f](Node& self, float phase) mutable {
        const float before = std::exchange(lift, distance * Wave(phase));
        self.SetAnchoredPosition(self.AnchoredPosition() + Vec2(0, lift - before));
    });
}

}  // namespace Game::Kit
