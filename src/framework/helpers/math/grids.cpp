/*
 * Lists tile centres and converts between world points and isometric cells. Adding and subtracting
 * the scaled coordinates turns the diamond grid into a square one, and IsometricCellToWorld undoes
 * this. CalcIsometricCells goes through both, adding each cell's offset in world space.
 */
#include "framework/helpers/math/grids.h"

#include "engine/core/numbers.h"

namespace Quendel::MathHelper {

using Engine::Vec2;
using Engine::Vec3;

std::vector<Vec3> CalcGridNodes(Vec3 root, int width, int length, float tileSize, bool rootIsCentre) {
    const Vec3 corner = rootIsCentre ? root - Vec3(width, 0, length) * tileSize * 0.5f : root;
    std::vector<Vec3> nodes;
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < length; ++z) {
            // Half a tile leads from corner to centre: 2 by 2 tiles of size 1 around the origin
            // begin at (-0.5, 0, -0.5).
            nodes.push_back(corner + Vec3(float(x) + 0.5f, 0, float(z) + 0.5f) * tileSize);
        }
    }
    return nodes;
}

std::vector<glm::ivec3> CalcIsometricCells(Vec2 cellSize, Vec2 position, glm::ivec2 tileSize, int flip) {
    if (flip == -1) std::swap(tileSize.x, tileSize.y);
    position.y -= float(std::min(tileSize.x, tileSize.y)) * 0.5f;
    std::vector<glm::ivec3> cells;
    for (int y = 0; y < tileSize.y; ++y) {
        for (int x = 0; x < tileSize.x; ++x) {
            const Vec2 offset = IsometricCellToWorld({x, y, 0}, cellSize.x, cellSize.y);
            // An object of 2 by 2 at the origin, with cells of 2 by 1, covers -1 and 0 on both
            // axes.
            cells.push_back(WorldToIsometricCell(position + offset, cellSize.x, cellSize.y));
        }
    }
    return cells;
}

glm::ivec3 WorldToIsometricCell(Vec2 world, float cellWidth, float cellHeight) {
    const Vec2 scaled = world / Vec2(cellWidth, cellHeight);
    // Flooring puts -0.5 into cell -1; cutting the fraction off would merge it with cell 0.
    return {Engine::FloorToInt(scaled.x + scaled.y), Engine::FloorToInt(scaled.y - scaled.x), 0};
}

Vec3 IsometricCellToWorld(glm::ivec3 cell, float cellWidth, float cellHeight) {
    const Vec2 place = cell;
    return {(place.x - place.y) * cellWidth * 0.5f, (place.x + place.y) * cellHeight * 0.5f, 0};
}

Vec3 GetIsometricWorldPosition(Vec2 world, float cellWidth, float cellHeight) {
    return IsometricCellToWorld(WorldToIsometricCell(world, cellWidth, cellHeight), cellWidth, cellHeight);
}

}  // namespace Quendel::MathHelper
