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
    if (!_playing || _shown >= duration) return;
    // One told to sweep over another node's graphic sweeps over nothing once that is gone, not over its own node's.
    Graphic* graphic = shape.GetHandle() != Handle{} ? shape.Get() : GetNode().Get<Graphic>();
    if (graphic == nullptr || !graphic->IsEnabled()) return;
    // Another node's graphic is masked and swept where that node is, and what this node holds is drawn where it is.
    const Node& node = graphic->GetNode();
    if (&node == &GetNode()) return Sweep(list, *graphic, inherited);
    if (!node.IsActiveInHierarchy()) return;
    list.SetTransform(node.WorldMatrix());
    Sweep(list, *graphic, inherited);
    list.SetTransform(GetNode().WorldMatrix());
}

void ShineEffect::Sweep(DrawList& list, Graphic& graphic, const Paint& inherited) const {
    const Rect rect = graphic.GetNode().LocalRect();
    if (!list.IsVisible(rect)) return;

    list.BeginMask();
    graphic.Emit(list, {});
    list.EndMask();

    const float halfWidth = width * std::max(rect.width, rect.height) / 2;
    const float lean = kSlant * rect.height;
    const float middle = Lerp(rect.x - lean - halfWidth, rect.Max().x + halfWidth, _shown / duration);
    const Paint paint{.tint = inherited.tint * color.WithAlpha(color.a * graphic.Alpha()), .additive = true};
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
