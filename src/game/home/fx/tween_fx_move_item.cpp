/*
 * Flies a burst of icon particles from a start point to a target node and reports each launch and
 * landing through callbacks. The Play overloads that take a target store the flight on the mover
 * and call Start, whose flow launches the particles one after another, each with its own tween
 * sequence. What belongs to one play (callbacks, spots, landing count) sits in a shared Emission
 * that the sequences hold, while the mover's fields describe the latest play. A play number tells
 * the two apart, so that a late callback of an older play can't end a newer one.
 */
#include "game/home/fx/tween_fx_move_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/helpers/qutil/random_values.h"

namespace Game {
namespace {

constexpr float kLabelFade = 0.2f;
constexpr float kLabelHold = 0.6f;
constexpr int kSpotRetries = 100;
// Speeds are given for frames of this length.
constexpr float kReferenceFrame = 0.016f;

// A curve with fewer than two keys counts as unset, and that axis then keeps the scale the
// particle already has.
bool HasScaleCurve(const Engine::Curve& curve) {
    return curve.Keys().size() >= 2;
}

}  // namespace

TweenFXMoveItem& TweenFXMoveItem::Make(Engine::Node& node, Engine::Node& particle, Engine::Label* label) {
    auto& mover = node.Add<TweenFXMoveItem>();
    // The home parent: OnDisable brings the mover back to it, and ShowLabel measures the label's
    // side against it.
    mover.m_initParent = node.Parent();
    mover.m_fxItems = {particle.Get<TweenFXItem>()};
    mover.txtValue = label;
    particle.SetActive(false);
    return mover;
}

// Progress is given per axis, so two different curves bend the path. Liner from (0, 0) to (100,
// 200) with cx 0.75 and cy 0.5 gives (75, 100). The result is flat, with z at 0.
Engine::Vec3 TweenFXMoveItem::PathPoint(MoveType type, Engine::Vec3 from, Engine::Vec3 to, float cx, float cy) {
    switch (type) {
        case MoveType::Liner: return {from.x + cx * (to.x - from.x), from.y + cy * (to.y - from.y), 0};
        case MoveType::SphericalLinear:
            return {Engine::SlerpUnclamped(from, to, cx).x, Engine::SlerpUnclamped(from, to, cy).y, 0};
        case MoveType::Jump: {
            const Engine::Vec2 start(from), end(to);
            // The control point stands above the midpoint by the full distance, and the arc rises
            // to half of that. From (0, 0) to (300, 0) it is (150, 300), and the icon passes (150,
            // 150) halfway.
            const Engine::Vec2 middle = (start + end) * 0.5f + Engine::Vec2(0, glm::distance(start, end));
            const auto bezier = [](float a, float b, float c, float t) {
                const float u = 1 - t;
                return u * u * a + 2 * u * t * b + t * t * c;
            };
            // Only this path clamps its progress; on the other two a curve may overshoot the
            // target.
            const float tx = std::clamp(cx, 0.0f, 1.0f), ty = std::clamp(cy, 0.0f, 1.0f);
            return {bezier(start.x, middle.x, end.x, tx), bezier(start.y, middle.y, end.y, ty), 0};
        }
    }
    return from;
}

void TweenFXMoveItem::Play(const Config& config) {
    // A start node takes precedence over moveFromPos. The target is dereferenced either way, so it
    // must be set.
    if (config.moveFrom) {
        Play(*config.moveFrom, *config.moveTo, config.count, config.onStarted, config.onFinished, config.icon,
             config.displayValue, config.sizeIcon, config.additionalModeDelay);
    } else {
        Play(config.moveFromPos, *config.moveTo, config.count, config.onStarted, config.onFinished, config.icon,
             config.displayValue, config.sizeIcon, config.additionalModeDelay);
    }
}

void TweenFXMoveItem::Play(Engine::Node& moveFrom, Engine::Node& moveTo, int count, std::function<void(int)> onStarted,
                           std::function<void(int)> onFinished, Engine::Sprite icon, std::string displayValue,
                           Engine::Vec3 sizeIcon, float additionalModeDelay) {
    m_moveFrom = moveFrom.Position();
    GetNode().SetPosition(m_moveFrom);
    m_moveTo = moveTo;
    // A count of zero or less still flies one particle, so that there is a last landing to end the
    // play.
    m_count = std::max(count, 1);
    m_displayValue = std::move(displayValue);
    m_sizeDelta = sizeIcon;
    Start(std::move(onStarted), std::move(onFinished), icon, additionalModeDelay);
}

void TweenFXMoveItem::Play(Engine::Vec3 moveFrom, Engine::Node& moveTo, int count, std::function<void(int)> onStarted,
                           std::function<void(int)> onFinished, Engine::Sprite icon, std::string displayValue,
                           Engine::Vec3 sizeIcon, float additionalModeDelay) {
    // A world unit is a canvas unit on the home screen, so the point is where the mover goes.
    GetNode().SetPosition(moveFrom);
    const Engine::Vec3 local = GetNode().LocalPosition();
    GetNode().SetLocalPosition({local.x, local.y, 0});
    m_moveFrom = moveFrom;
    m_moveTo = moveTo;
    m_count = std::max(count, 1);
    m_displayValue = std::move(displayValue);
    m_sizeDelta = sizeIcon;
    Start(std::move(onStarted), std::move(onFinished), icon, additionalModeDelay);
}

// Replays with the stored target, count and label, without callbacks, and the particles keep their
// sprites. Unlike the other overloads it switches the mover on itself.
void TweenFXMoveItem::Play() {
    GetNode().SetActive(true);
    Start({}, {}, {}, 0);
}

void TweenFXMoveItem::Start(std::function<void(int)> onStarted, std::function<void(int)> onFinished,
                            Engine::Sprite icon, float additionalModeDelay) {
    _state = State::None;
    _moving = true;
    _emitting = true;
    auto emission = std::make_shared<Emission>();
    emission->onStarted = std::move(onStarted);
    emission->onFinished = std::move(onFinished);
    emission->icon = icon;
    emission->extraDelay = additionalModeDelay;
    // The emission goes on while the mover is switched off, as a flow of the mover rather than a routine.
    StartFlow(Emit(std::move(emission), ++_play));
}

// The time until the last particle sets off. With a move delay of 0.1, scale-up 0.3, fade-in 0.2,
// emit delay 0.05 and five particles it is 0.1 + 0.3 + 0.2 = 0.6 seconds. The play's additional
// delay is not counted.
float TweenFXMoveItem::GetWarmUpDuration() const {
    return moveDelay + std::max(scaleUpDuration, fadeInDuration) + emitDelay * float(m_count - 1);
}

float TweenFXMoveItem::MoveTime(Engine::Vec3 from) const {
    if (!m_moveTo || moveSpeed <= 0) return 0;
    return FlightSeconds(glm::distance(from, m_moveTo->Position()), float(moveSpeed));
}

// Scales with the frame length, so a flight takes about the same number of frames at any frame
// rate. 1400 units at speed 1400 take 1 second with frames of 0.016 and 2 seconds with frames of
// 0.032. The speed must not be zero, which MoveTime checks first.
float TweenFXMoveItem::FlightSeconds(float distance, float speed) {
    return distance / speed * (Engine::Time::SmoothDelta() / kReferenceFrame);
}

float TweenFXMoveItem::GetDuration() const {
    return GetWarmUpDuration() + MoveTime(m_moveFrom);
}

void TweenFXMoveItem::OnDisable() {
    if (m_initParent && GetNode().Parent() != m_initParent.Get())
        GetNode().SetParent(m_initParent.Get(), Engine::Keep::Local);
}

void TweenFXMoveItem::ShowLabel() {
    if (!txtValue) return;
    Engine::Label& label = *txtValue;
    label.GetNode().SetActive(!m_displayValue.empty());
    if (m_displayValue.empty()) return;
    label.SetText(m_displayValue);
    if (labelBeside > 0 && m_initParent) {
        const auto corners = m_initParent->WorldCorners();
        // The label goes to the side facing the parent's centre. With labelBeside at 100, a mover
        // left of the centre gets it at x 100 with the pivot on its left edge, so longer text
        // grows away from the icon.
        const bool toTheRight = GetNode().Position().x < (corners[0].x + corners[2].x) / 2;
        Engine::Node& node = label.GetNode();
        node.SetAnchor({0.5f, 0.5f});
        node.SetPivot({toTheRight ? 0.0f : 1.0f, 0.5f});
        node.SetAnchoredPosition({toTheRight ? labelBeside : -labelBeside, 0});
    }
    label.SetAlpha(0);
    // Ends the fade of an earlier play, whose last step would otherwise hide the label in the
    // middle of this one.
    Engine::Tweens::Kill(label);
    Engine::Sequence(label)
        .Append(Engine::Tweens::Fade(label, 1, kLabelFade))
        .AppendInterval(kLabelHold)
        .Append(Engine::Tweens::Fade(label, 0, kLabelFade))
        .AppendCallback([&label] { label.GetNode().SetActive(false); });
}

// An inactive particle counts as free, and LaunchParticle takes it by switching it on. The first
// item is the template for copies, so it must exist; copies stay in the list for later plays.
TweenFXItem& TweenFXMoveItem::ObtainParticle() {
    for (const auto& item : m_fxItems) {
        if (item && !item->GetNode().IsActive()) return *item;
    }
    TweenFXItem& copy = Engine::Instantiate(*m_fxItems.front(), &GetNode(), Engine::Activation::Inactive);
    m_fxItems.push_back(copy);
    return copy;
}

Engine::Task<> TweenFXMoveItem::Emit(std::shared_ptr<Emission> emission, int play) {
    for (const auto& item : m_fxItems) {
        if (!item) continue;
        // A particle of an earlier play that is still flying stops where it is.
        Engine::Tweens::Kill(item->GetNode());
        item->GetNode().SetActive(false);
    }
    ShowLabel();
    // The loop and the spots must agree on one count, even if m_count changes during a wait.
    const int count = m_count;
    // The spread grows with the count: at 20 per particle, five particles get a radius of 100,
    // while a single one starts in the centre.
    const float radius = count > 1 ? radiusPerParticle * float(count) : 0;
    const float gap = m_sizeDelta.x > 0 ? m_sizeDelta.x / 2 : radiusPerParticle;
    emission->spots = Quendel::QUtil::GetRandomPositions(count, radius, gap, kSpotRetries);
    for (Engine::Vec2& spot : emission->spots)
        spot.y -= startYOffset;

    for (int i = 0; i < count; ++i) {
        LaunchParticle(emission, play, i);
        if (txtValue) txtValue->GetNode().SetAsLastSibling();
        if (i < count - 1) co_await Engine::Delay(emitDelay);
    }
}

void TweenFXMoveItem::LaunchParticle(const std::shared_ptr<Emission>& emission, int play, int index) {
    Engine::Node& particle = ObtainParticle().GetNode();
    particle.SetActive(true);
    particle.SetAsFirstSibling();
    auto* image = particle.Get<Engine::Image>();
    if (emission->icon && image != nullptr) {
        image->SetSprite(emission->icon);
        if (m_sizeDelta.x > 0) particle.SetSize({m_sizeDelta.x, m_sizeDelta.y});
    }

    const int last = m_count - 1;
    const Engine::Vec2 lowered = emission->spots[size_t(index)];
    Engine::Sequence sequence(particle);
    if (scaleUpDuration > 0) {
        sequence.Append(Engine::Tweens::Scale(particle, 1, scaleUpDuration).From(0.0f).OnStart([this, index] {
            if (index == 0) _state = State::Appear;
        }));
    }
    if (auto* graphic = particle.Get<Engine::Graphic>(); graphic != nullptr && fadeInDuration > 0) {
        // A reused particle still has the alpha of its last flight, so it is cleared before the
        // fade.
        graphic->SetColor(graphic->GetColor().WithAlpha(0));
        sequence.Join(Engine::Tweens::Fade(*graphic, 1, fadeInDuration));
    }
    particle.SetLocalPosition({lowered.x, lowered.y, 0});
    sequence.Join(Engine::Tweens::LocalMoveY(particle, lowered.y + startYOffset, fadeInDuration)
                      .OnStart([this, index] {
                          if (index == 0) _state = State::Appear;
                      })
                      .OnComplete([this, emission, index, last, play] {
                          // The rise has undone the lowering from Emit, and the flight must begin
                          // where it ended. With an offset of 50, a spot at 30 is lowered to -20,
                          // rises to 30 and is stored as 30 again.
                          emission->spots[size_t(index)].y += startYOffset;
                          if (index == last && play == _play) _emitting = false;
                      }));

    const Engine::Vec3 origin = GetNode().Position();
    // The duration is fixed at launch, while MoveParticle reads the target's position at each
    // step. A target that moves is still met, in the same time.
    const float moveTime = MoveTime({origin.x + lowered.x, origin.y + lowered.y, 0});
    Engine::Node* node = &particle;
    sequence.Append(Engine::Tweens::Float(particle, 0, 1, moveTime,
                                          [this, node, emission, index](float progress) {
                                              MoveParticle(*node, index, progress, emission->spots[size_t(index)]);
                                          })
                        .SetDelay(moveDelay + emission->extraDelay)
                        .OnStart([this, index, play] {
                            if (index == 0 && play == _play) _state = State::Move;
                        }));
    sequence.AppendCallback([this, node, emission, last, play] {
        // Counts arrivals rather than launches: the first particle to land reports 0, whatever its
        // index.
        const int landing = emission->landed++;
        if (emission->onFinished) emission->onFinished(landing);
        node->SetActive(false);
        // Only the last landing of the latest play ends the mover. Switching its node off then
        // takes it back to its home parent through OnDisable.
        if (landing != last || play != _play) return;
        _moving = false;
        _state = State::Hide;
        GetNode().SetActive(false);
    });
    if (emission->onStarted) emission->onStarted(index);
}

void TweenFXMoveItem::MoveParticle(Engine::Node& particle, int index, float progress, Engine::Vec2 spot) {
    // The middle particle speaks for the burst: index 2 of five, or index 0 of one. Hide is left
    // alone, so a finished mover doesn't seem to be flying again.
    if (index == m_count / 2 && progress > 0.5f && _state != State::Hide) _state = State::MoveOneHalf;
    // Without a target the particle stays where it is, yet its sequence still runs on to the
    // landing callback.
    if (!m_moveTo) return;
    const Engine::Vec3 origin = GetNode().Position();
    const Engine::Vec3 from{origin.x + spot.x, origin.y + spot.y, origin.z};
    const float cx = posXOverMoveTime.Evaluate(progress);
    const float cy = posYOverMoveTime.Evaluate(progress);
    particle.SetPosition(PathPoint(moveType, from, m_moveTo->Position(), cx, cy));
    Engine::Vec3 scale = particle.LocalScale();
    if (HasScaleCurve(scaleXOverMoveTime)) scale.x = scaleXOverMoveTime.Evaluate(progress);
    if (HasScaleCurve(scaleYOverMoveTime)) scale.y = scaleYOverMoveTime.Evaluate(progress);
    particle.SetLocalScale(scale);
}

}  // namespace Game
