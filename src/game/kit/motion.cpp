#include "game/kit/motion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/time.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// Goes round and round, and poses its node for the share of the round that has passed. With `steps` poses a second,
// it poses the node when the next of them is due on the clock that all that poses shares (Time::PoseCount), so that two
// at the same rate pose in the same frame, however far apart they started, and the frames between show nothing new;
// with none, in every frame.
class Cycle final : public Component {
public:
    using Pose = std::function<void(Node& node, float phase)>;

    Cycle(float period, Pose pose, float steps)
        : _period(period),
          _pose(std::move(pose)),
          _steps(steps),
          _stepsInRound(int64_t(std::round(steps * std::abs(period)))) {}

private:
    void OnUpdate() override {
        if (_stepsInRound <= 0) {
            _phase = std::fmod(_phase + Time::UnscaledDelta() / _period, 1.0f);
            return Show(_phase);
        }
        // The poses that the shared clock has passed since the last, but no more than the time that this motion saw
        // pass, which leaves out a pause.
        _unposed += Time::UnscaledDelta();
        const int64_t tick = Time::PoseCount(_steps);
        if (_tick && tick == *_tick) return;
        const int64_t passed =
            _tick ? std::min(tick - *_tick, std::max<int64_t>(1, std::llround(_unposed * _steps))) : 0;
        _tick = tick;
        if (passed <= 0) return;
        _unposed = 0;
        _step = (_step + passed) % _stepsInRound;
        Show(std::copysign(float(_step) / float(_stepsInRound), _period));
    }

    void OnDisable() override {
        _phase = 0;
        _step = 0;
        _unposed = 0;
        _tick.reset();
        _posed = 0;
        _pose(GetNode(), 0);
    }

    void Show(float posed) {
        if (posed == _posed) return;
        _posed = posed;
        _pose(GetNode(), posed);
    }

    float _period;
    Pose _pose;
    float _steps;
    int64_t _stepsInRound;
    float _phase = 0;
    // On the shared clock, where poses are counted: the tick of the last pose, and the poses into the round.
    std::optional<int64_t> _tick;
    int64_t _step = 0;
    float _unposed = 0;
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
