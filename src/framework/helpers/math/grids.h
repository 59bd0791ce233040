// Square grids in the XZ plane, and isometric grids in the XY plane.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Quendel::MathHelper {

// The centres of the tiles, column by column. The root is the grid's corner unless it is its centre.
std::vector<Engine::Vec3> CalcGridNodes(Engine::Vec3 root, int width, int length, float tileSize, bool rootIsCentre);

// The cells that an object of `tileSize` cells covers; a flip of -1 exchanges its two sides.
std::vector<glm::ivec3> CalcIsometricCells(Engine::Vec2 cellSize, Engine::Vec2 position, glm::ivec2 tileSize, int flip);
inline std::vector<glm::ivec3> CalcIsometricCells(Engine::Vec2 position, glm::ivec2 tileSize, int flip) {
    return CalcIsometricCells({2, 1}, position, tileSize, flip);
}

glm::ivec3 WorldToIsometricCell(Engine::Vec2 world, float cellWidth, float cellHeight);
Engine::Vec3 IsometricCellToWorld(glm::ivec3 cell, float cellWidth, float cellHeight);
// Snaps to the cell's corner.
Engine::Vec3 GetIsometricWorldPosition(Engine::Vec2 world, float cellWidth, float cellHeight);

}  // namespace Quendel::MathHelper
