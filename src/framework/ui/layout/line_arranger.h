// The base of the arrangers that stand their active children in one row or one column. Animations run on unscaled time,
// and those of the canvas arrangers tell each ITweenItem.
#pragma once

#include <optional>

#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "framework/ui/layout/arrangement.h"
#include "framework/ui/layout/i_aligned.h"

namespace Quendel {

class LineArranger : public Engine::Component, public IAligned {
public:
    bool autoWhenStart = false;
    float tweenTime = 0.25f;
    // An animation starts every child at the origin instead of where it stands.
    bool moveFromRoot = false;
    // Re-maps the eased progress. With no curve at all, the ease is InQuint.
    std::optional<Engine::Curve> animCurve = Engine::Curve();

    // From 0 at the old places to 1 at the new ones.
    float Lerp() const { return m_lerp; }

    void Align() override;
    void AlignByTweener(std::function<void()> onFinish) override;

protected:
    explicit LineArranger(ArrangeSpace space) : _arrangement(space), _tellsItems(space == ArrangeSpace::Anchored) {}

    // Runs before the places of that many children are asked for.
    virtual void Prepare(int /*count*/) {}
    virtual Engine::Vec2 PlaceOf(int index, int count) const = 0;

    void OnStart() override;

private:
    void RefreshPositions();
    Engine::Task<> ReportArrival(std::function<void()> onFinish);

    Arrangement _arrangement;
    bool _tellsItems;
    float m_lerp = 0;
    Engine::Tween m_tweener;
    Engine::Flow _report;
};

}  // namespace Quendel
