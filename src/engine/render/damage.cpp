#include "engine/render/damage.h"

#include <utility>

namespace Engine {

Damage::Plan Damage::Draw(const Region& changed, int age, bool outline, glm::ivec2 size) {
    Plan plan;
    if (outline) plan.outline = ToPaint(age, changed).Within({0, 0, float(size.x), float(size.y)});
    // Outlines change the surface too: the new ones where they are drawn, the last ones where they are painted over.
    Region changedHere = changed;
    changedHere.Add(plan.outline);
    changedHere.Add(std::exchange(_outlined, plan.outline));
    plan.paint = ToPaint(age, changedHere);
    plan.lasting = !changedHere.IsEverywhere();
    if (!_drawn) _drawn.emplace();
    _drawn->Add(changedHere);
    return plan;
}

Region Damage::ToPaint(int age, const Region& changed) const {
    if (age <= 0) return Region::Everywhere();
    // A frame drawn since the last was shown is what the surface holds.
    if (_drawn) return changed;
    if (size_t(age - 1) > _shown.size()) return Region::Everywhere();
    Region area = changed;
    for (size_t frame = 0; frame + 1 < size_t(age); ++frame) {
        area.Add(_shown[frame]);
    }
    return area;
}

Region Damage::Shown() {
    const Region changed = _drawn.value_or(Region());
    _drawn.reset();
    _shown.push_front(changed);
    if (_shown.size() > kFramesKept) _shown.pop_back();
    return changed;
}

}  // namespace Engine
