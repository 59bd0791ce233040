/*
 * Shows the star count as text and plays an effect on its icon, at a limited rate since many stars
 * can land close together.
 */
#include "game/board/counters/star_display.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/audio/audio_controller.h"
#include "game/level/constant.h"

namespace Game {
namespace {

using namespace Engine;

constexpr double kEmitInterval = 0.2;

}  // namespace

StarDisplay& StarDisplay::Build(Node& root) {
    auto& display = root.Add<StarDisplay>();
    display._pill = CounterPill::Build(root, "icons/star", kWidth);
    return display;
}

Node& StarDisplay::Icon() const {
    return _pill.icon->GetNode();
}

void StarDisplay::SetValue(float value) {
    _pill.count->SetText(ToText(value));
}

void StarDisplay::EmitFx() {
    // After an effect at 10.0 seconds, a call at 10.1 is dropped and one at 10.3 plays.
    if (Time::Scaled() < _lastTimeEmit + kEmitInterval) return;
    _lastTimeEmit = Time::Scaled();
    _pill.sparkle->Play();
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_STAR_COLLECT);
    // Ends a running punch and restores the scale, so that the new one starts from full size.
    Tweens::Kill(Icon());
    Icon().SetLocalScale(1);
    Tweens::PunchScale(Icon(), Vec3(0.5f), 0.32f, 1, 1);
}

}  // namespace Game
