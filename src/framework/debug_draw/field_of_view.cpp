/*
 * Draws a fan of rays from a node, centred on its yaw plus an extra angle. Each ray ends at the
 * first obstacle on the chosen layers, or at full range if it meets none.
 */
#include "framework/debug_draw/field_of_view.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/node.h"
#include "engine/scene/obstacles.h"

namespace Quendel::DebugDraw::Editor {
namespace {

constexpr int kDegreesPerRay = 5;

}  // namespace

void DrawFOV(const FOVInfo& fov) {
    if (!Enabled()) return;
    // Comes before the angle check, so the gizmo colour is set even when no ray is drawn.
    if (fov.usingGizmos) Engine::Gizmos::SetCurrentColor(fov.color);
    if (!std::isfinite(fov.viewAngle)) return;

    const Pen pen = fov.usingGizmos ? Pen::ForGizmos(fov.color) : Pen::ForLines(fov.color, fov.duration);
    const Vec3 origin = fov.root->Position();
    const float heading = Engine::ToEuler(fov.root->Rotation()).y + fov.directionAngle;
    // An angle of 90 gives 18 gaps and so 19 rays, from 45 degrees on one side of the heading to
    // 45 on the other.
    const int gaps = Engine::SaturateCast(fov.viewAngle) / kDegreesPerRay;
    for (int i = 0; i <= gaps; ++i) {
        // A fan too narrow for two rays has one, along the heading.
        const float across = gaps == 0 ? 0 : static_cast<float>(i) / static_cast<float>(gaps) - 0.5f;
        const Vec3 direction = Engine::FromEuler({0, heading + fov.viewAngle * across, 0}) * Vec3(0, 0, 1);
        const auto hit = Engine::Obstacles::Cast({origin, direction, fov.range, fov.obstacleLayer});
        pen.Line(origin, hit.value_or(origin + direction * fov.range));
    }
}

}  // namespace Quendel::DebugDraw::Editor
