// Where a marker goes that points at something, on or beyond the edge of the screen.
#pragma once

#include <optional>

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

namespace Game::MathUtility {

struct MarkerPlace {
    // In the canvas.
    Engine::Vec3 targetLocation{};
    bool outOfScreen = false;
};

// Where the ray from the rectangle's centre through `pivot` leaves the rectangle.
Engine::Vec2 CalculateEdgeIntercept(Engine::Vec2 pivot, const Engine::Rect& rect);
// Further out along that ray, by half the marker's diagonal.
Engine::Vec2 CalculateOffsetPoint(Engine::Vec2 center, Engine::Vec2 interceptPoint, Engine::Vec2 displaySize);

// Mirrored through the centre when it is behind the camera.
Engine::Vec3 CalculateScreenPosition(Engine::Vec3 position, const Engine::Camera& camera);
// `position` counts from the screen's centre.
bool TargetInBoundCheck(Engine::Vec3 position, Engine::Vec2 screenBorderPosition);

// The rest give none while the rectangle is scaled to nothing, and the markers also without a camera or a canvas.
std::optional<Engine::Vec2> ScreenToLocalPoint(const Engine::Node& rectangle, Engine::Vec2 screenPoint,
                                               const Engine::Camera* camera);
// The point in the canvas, with the depth as z.
std::optional<Engine::Vec3> CalculateLocalRectPoint(Engine::Vec3 worldPosition, const Engine::Camera& camera,
                                                    const Engine::Canvas& canvas);

// `screenOffset` is the share of the screen that the inner frame covers. The marker of a node is always on that frame;
// that of a position sits on the position itself while it is inside.
std::optional<Engine::Vec3> CalculateOutOfScreenPosition(const Engine::Node& target, const Engine::Camera* camera,
                                                         const Engine::Canvas* canvas, float screenOffset);
std::optional<MarkerPlace> CalculateOutOfScreenPosition(Engine::Vec3 position, const Engine::Camera* camera,
                                                        const Engine::Canvas* canvas, float screenOffset);

}  // namespace Game::MathUtility
