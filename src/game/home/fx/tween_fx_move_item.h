// The burst-and-fly effect of the home screen's reward fly-ins: a label, icon particles that scatter around a start
// point, pop in and rise, then fly one after another along a curve to a target. Each landing calls back with its place
// in the order of landings (0 for the first), so the last call is always the last landing; after it the mover switches
// itself off.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Engine {
class Label;
}

namespace Game {

// The path shape of a flight.
enum class MoveType { Liner = 0, SphericalLinear = 1, Jump = 2 };

// Marks one icon particle of a mover.
class TweenFXItem final : public Engine::Component {};

class TweenFXMoveItem final : public Engine::Component {
public:
    enum class State { None = 0, Appear = 1, Move = 2, MoveOneHalf = 3, Hide = 4 };

    struct Config {
        Engine::Ref<Engine::Node> moveFrom;
        // In the world, for a play without `moveFrom`.
        Engine::Vec3 moveFromPos{0};
        Engine::Ref<Engine::Node> moveTo;
        int count = 1;
        std::function<void(int)> onStarted;
        std::function<void(int)> onFinished;
        // Empty keeps the template's picture.
        Engine::Sprite icon;
        // Empty hides the label.
        std::string displayValue;
        // An x of 0 or less keeps the template's size.
        Engine::Vec3 sizeIcon{0};
        float additionalModeDelay = 0;
    };

    // Makes `node` a mover whose particles copy `particle`, a child of it that a prefab of its own made with its
    // TweenFXItem. `label` may be null.
    static TweenFXMoveItem& Make(Engine::Node& node, Engine::Node& particle, Engine::Label* label);

    // Where the mover returns when it is switched off.
    Engine::Ref<Engine::Node> m_initParent;
    // The first is copied when more are needed.
    std::vector<Engine::Ref<TweenFXItem>> m_fxItems;
    Engine::Ref<Engine::Label> txtValue;
    // Above 0, the label stands that far beside the start, on the side toward the middle of the screen, rather than
    // where it was laid out: a flight that starts on a column of buttons would otherwise show it over the next one.
    float labelBeside = 0;
    float radiusPerParticle = 10;
    float startYOffset = 100;
    float scaleUpDuration = 0.2f;
    float fadeInDuration = 0.3f;
    float moveDelay = 0.5f;
    // Canvas units a second at 62.5 frames a second.
    int moveSpeed = 2000;
    float emitDelay = 0.1f;
    MoveType moveType = MoveType::Liner;
    Engine::Curve posXOverMoveTime = Engine::Curve::Linear();
    Engine::Curve posYOverMoveTime = Engine::Curve::Linear();
    // Used only with at least two keys.
    Engine::Curve scaleXOverMoveTime;
    Engine::Curve scaleYOverMoveTime;

    State CurState() const { return _state; }
    bool Moving() const { return _moving; }
    bool Emitting() const { return _emitting; }

    void Play(const Config& config);
    void Play(Engine::Node& moveFrom, Engine::Node& moveTo, int count, std::function<void(int)> onStarted,
              std::function<void(int)> onFinished, Engine::Sprite icon, std::string displayValue, Engine::Vec3 sizeIcon,
              float additionalModeDelay);
    void Play(Engine::Vec3 moveFrom, Engine::Node& moveTo, int count, std::function<void(int)> onStarted,
              std::function<void(int)> onFinished, Engine::Sprite icon, std::string displayValue, Engine::Vec3 sizeIcon,
              float additionalModeDelay);
    // Again, to the stored target, without callbacks.
    void Play();

    float GetWarmUpDuration() const;
    float GetDuration() const;

    // A point on the path at progress (cx, cy) from `from` to `to`, in the world; z is 0.
    static Engine::Vec3 PathPoint(MoveType type, Engine::Vec3 from, Engine::Vec3 to, float cx, float cy);
    // How long a flight of that distance takes at a speed that is given per frame of 16 ms, at the frame rate of the
    // moment.
    static float FlightSeconds(float distance, float speed);

protected:
    void OnDisable() override;

private:
    // What one play shares with the callbacks of its particles, which may outlive the emission.
    struct Emission {
        std::function<void(int)> onStarted;
        std::function<void(int)> onFinished;
        Engine::Sprite icon;
        float extraDelay = 0;
        std::vector<Engine::Vec2> spots;
        // Each particle's flight time is fixed when it sets off, from the frame time of that moment, so after a slow
        // frame a later particle can land before an earlier one. Landings are counted in the order they happen.
        int landed = 0;
    };

    void Start(std::function<void(int)> onStarted, std::function<void(int)> onFinished, Engine::Sprite icon,
               float additionalModeDelay);
    Engine::Task<> Emit(std::shared_ptr<Emission> emission, int play);
    void ShowLabel();
    void LaunchParticle(const std::shared_ptr<Emission>& emission, int play, int index);
    void MoveParticle(Engine::Node& particle, int index, float progress, Engine::Vec2 spot);
    TweenFXItem& ObtainParticle();
    float MoveTime(Engine::Vec3 from) const;

    Engine::Vec3 m_moveFrom{0};
    Engine::Ref<Engine::Node> m_moveTo;
    int m_count = 1;
    Engine::Vec3 m_sizeDelta{0};
    std::string m_displayValue;
    State _state = State::None;
    bool _moving = false;
    bool _emitting = false;
    // Tells a play from the next one, so that the particles of a finished play leave a new one alone.
    int _play = 0;
};

}  // namespace Game
