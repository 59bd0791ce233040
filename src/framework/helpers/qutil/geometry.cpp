#include "framework/helpers/qutil/geometry.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace Quendel {

using Engine::Vec3;

std::vector<Vec3> QUtil::MakeSmoothCurve(std::span<const Vec3> points, float smoothness) {
    std::vector<Vec3> curve(points.size() * size_t(Engine::RoundToInt(std::max(1.0f, smoothness))));
    for (size_t sample = 0; sample < curve.size(); ++sample) {
        const float t = Engine::InverseLerp(0, float(curve.size() - 1), float(sample));
        std::vector<Vec3> level(points.begin(), points.end());
        for (size_t count = level.size() - 1; count > 0; --count) {
            for (size_t i = 0; i < count; ++i) {
                level[i] = (1 - t) * level[i] + t * level[i + 1];
            }
        }
        curve[sample] = level.front();
    }
    return curve;
}

void QUtilExtension::SortByDistanceToPosition(std::vector<Vec3>& positions, Vec3 position) {
    std::ranges::stable_sort(positions, {}, [position](Vec3 each) { return glm::distance(each, position); });
}

bool QUtilExtension::IsChildOfParent(const Engine::Node* item, const Engine::Node* parent) {
    return item != nullptr && (parent == nullptr || (item != parent && item->IsInside(*parent)));
}

}  // namespace Quendel
