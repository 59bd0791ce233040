// Square and isometric grids, their nodes, and paths. None of these is gated.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/debug_draw/debug_draw.h"
#include "framework/debug_draw/pen.h"

namespace Quendel::DebugDraw {

// The cell centres of a grid in the XZ plane, column by column.
std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize);

// A cube on the start of each leg. A given colour stays set as the gizmo colour.
void DrawPathGizmos(std::span<const Vec3> path, std::optional<Color> color = {}, bool loop = false);

// Call these through DEBUG_DRAW.
namespace Editor {

// In the XZ plane, with the two far borders left open.
void DrawGridLines(Vec3 root, int width, int length, float tileSize, Color color = Color::Clear(),
                   float duration = 0.1f);
void DrawGridLinesGizmos(Vec3 root, int width, int length, float tileSize);
void DrawGridNodesGizmos(Vec3 root, int width, int length, float tileSize, float nodeSize);

// In the XY plane, with marks of the given sizes on the corners and in the centres of the cells.
void DrawGridLinesGizmos(Vec2 root, float width, float length, Vec2 cellSize, float rootCellSize = 0,
                         float centerCellSize = 0);

// The colour, white by default, stays set as the gizmo colour. `showCoordinate` has no effect.
void DrawGridIsometricGizmos(Vec2 root, float sizeX, float sizeY, Vec2 cellSize, bool showCoordinate = false,
                             Color color = Color::Clear(), int cellOffset = 0);
// These two use cells 2 wide and 1 high.
void DrawCellIsometricGizmos(Vec2 root, Color color = Color::Clear(), int cellOffset = 0);
void DrawIsometricAreaGizmos(Vec2 root, int areaWidth, int areaLength, Color color = Color::Clear(),
                             int cellOffset = 0);

}  // namespace Editor
}  // namespace Quendel::DebugDraw
