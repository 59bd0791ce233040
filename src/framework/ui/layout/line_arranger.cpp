/*
 * Places the active children of its node along a line, at once or through a tween. Both ways
 * rebuild the list of moves first, so children added or hidden since the last call are taken into
 * account. The tween only drives progress; _report is a separate routine that waits for it and
 * calls onFinish.
 */
#include "framework/ui/layout/line_arranger.h"

#include "engine/tween/tweens.h"

namespace Quendel {

using namespace Engine;

void LineArranger::OnStart() {
    if (autoWhenStart) Align();
}

void LineArranger::Align() {
    RefreshPositions();
    m_lerp = 1;
    _arrangement.Place(1);
}

void LineArranger::AlignByTweener(std::function<void()> onFinish) {
    RefreshPositions();
    m_lerp = 0;
    // Stopped before the tween is killed, so that the end of the old tween cannot reach the old
    // onFinish.
    _report.Stop();
    m_tweener.Kill();
    m_tweener = Tweens::Float(*this, 0, 1, tweenTime, [this](float progress) {
        m_lerp = progress;
        _arrangement.Place(Clamp01(animCurve ? Arrangement::Remap(*animCurve, progress) : progress));
    });
    m_tweener.Unscaled().SetEase(animCurve ? kDefaultEase : Ease::InQuint);
    if (_tellsItems) {
        m_tweener.OnStart([this] { _arrangement.Tell(&ITweenItem::OnTweenStart); });
        m_tweener.OnComplete([this] { _arrangement.Tell(&ITweenItem::OnTweenFinish); });
    }
    if (onFinish) _report = StartRoutine(ReportArrival(std::move(onFinish)));
}

Task<> LineArranger::ReportArrival(std::function<void()> onFinish) {
    co_await m_tweener;
    // Let go before the call, because onFinish may start another animation, which would stop the
    // routine still held here.
    _report = {};
    onFinish();
}

void LineArranger::RefreshPositions() {
    const auto children = Arrangement::ActiveChildren(GetNode());
    const int count = int(children.size());
    // Has to come before PlaceOf, since it may change the spacing that the places are computed
    // from.
    Prepare(count);
    _arrangement.Clear();
    for (int i = 0; i < count; ++i) {
        _arrangement.Add(*children[size_t(i)], PlaceOf(i, count), moveFromRoot ? std::optional(Vec3(0)) : std::nullopt);
    }
}

}  // namespace Quendel
