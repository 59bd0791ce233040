#include "engine/ui/shine_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

// How far the band leans to the right for each unit of height.
constexpr float kSlant = 0.45f;

}  // namespace

void ShineEffect::Restart() {
    _elapsed = 0;
    _shown = 0;
    _playing = true;
}

void ShineEffect::OnEnable() {
    if (playOnEnable) Restart();
}

void ShineEffect::OnUpdate() {
    if (!_playing) return;
    _elapsed += Time::UnscaledDelta();
    if (wrapMode == WrapMode::Once) {
        _playing = _elapsed < duration;
    } else if (_elapsed >= duration + interval) {
        _elapsed = 0;
    }
    // With poses, the band moves when the clock that all that poses shares says so, to the last of its own poses; a
    // sweep begins at once.
    if (poses <= 0) {
        _shown = _elapsed;
    } else if (const int64_t pose = Time::PoseCount(poses); pose != _pose || _elapsed < _shown) {
        _pose = pose;
        _shown = std::floor(_elapsed * poses) / poses;
    }
}

void ShineEffect::Open(DrawList& list, const Paint& inherited) {
    const Rect rect = GetNode().LocalRect();
    if (!_playing || !list.IsVisible(rect)) return;
    Graphic* shape = GetNode().Get<Graphic>();
    if (shape == nullptr || !shape->IsEnabled()) return;

    list.BeginMask();
    shape->Emit(list, {});
    list.EndMask();

    const float halfWidth = width * std::max(rect.width, rect.height) / 2;
    const float lean = kSlant * rect.height;
    // Between two sweeps the band waits past the graphic's far edge, where the mask hides it, so that the frame's
    // batches stay as they are: one that gains or loses a mask is painted everywhere, and a sweep's start and end
    // would then repaint the screen rather than the band.
    const float middle = Lerp(rect.x - lean - halfWidth, rect.Max().x + halfWidth, std::min(_shown / duration, 1.0f));
    const Paint paint{.tint = inherited.tint * color.WithAlpha(color.a * shape->Alpha()), .additive = true};
    const auto corner = [&](float x, bool top, float alpha) {
        return MeshVertex{.position = top ? Vec2(x + lean, rect.Max().y) : Vec2(x, rect.y),
                          .uv = Vec2(0.5f),
                          .color = Color::White().WithAlpha(alpha)};
    };
    for (const float edge : {middle - halfWidth, middle + halfWidth}) {
        list.AddQuad(Sprite::White(),
                     {corner(edge, false, 0), corner(edge, true, 0), corner(middle, true, 1), corner(middle, false, 1)},
                     paint);
    }
    list.PopMask();
}

}  // namespace Engine
