/*
 * Draws paths and grids, square or slanted, by reducing each grid to a Lattice: an origin and two
 * steps. A lattice draws lines along one axis only, so a full grid takes two passes, the second
 * with the axes swapped. The same lattice yields corner or centre points, which become node lists,
 * cubes or marks. Some functions set the gizmo colour first and then draw with the pen for the
 * current gizmos, so that order must hold.
 */
#include "framework/debug_draw/grids.h"

#include <cmath>

#include "engine/render/debug_draw.h"
#include "framework/debug_draw/gizmo_shapes.h"

namespace Quendel::DebugDraw {
namespace {

namespace Gizmos = Engine::Gizmos;

// The edge of a path's cubes, and the scale of the points on isometric corners.
constexpr float kMarkSize = 0.1f;
constexpr Vec2 kIsometricCell{2, 1};

// A grid of any slant: an origin and the step of one cell along each of two axes.
struct Lattice {
    Vec3 origin;
    Vec3 first;
    Vec3 second;

    static Lattice Ground(Vec3 root, float tile) { return {root, {tile, 0, 0}, {0, 0, tile}}; }
    // The root is the lowest corner of a diamond. A cell of 2 by 1 steps by (1, 0.5) and (-1,
    // 0.5), so its opposite corner lies at (0, 1) from the root. The offset lifts the whole grid
    // by that many cell heights.
    static Lattice Isometric(Vec2 root, Vec2 cell, int cellOffset) {
        return {{root.x, root.y + static_cast<float>(cellOffset) * cell.y, 0},
                {cell.x / 2, cell.y / 2, 0},
                {-cell.x / 2, cell.y / 2, 0}};
    }

    // Fractions are allowed: (0.5, 0.5) is the centre of the first cell.
    Vec3 At(double i, double j) const {
        return origin + first * static_cast<float>(i) + second * static_cast<float>(j);
    }
    // Lets DrawLines, which walks the first axis, draw the crossing lines too.
    Lattice Swapped() const { return {origin, second, first}; }

    // One line of `length` cells from each whole step of the first axis, up to `last`.
    void DrawLines(const Pen& pen, double last, double length) const {
        // The limit is included: 2.5 gives lines at 0, 1 and 2, and a negative limit gives none.
        for (int i = 0; i <= last; ++i) {
            pen.Line(At(i, 0), At(i, length));
        }
    }

    // The point `inset` into each cell that begins inside the given size.
    std::vector<Vec3> Points(double width, double length, double inset) const {
        std::vector<Vec3> points;
        // Here the limit is excluded, but a cell that is partly inside counts: 2.5 gives cells 0,
        // 1 and 2.
        for (int i = 0; i < width; ++i) {
            for (int j = 0; j < length; ++j) {
                points.push_back(At(i + inset, j + inset));
            }
        }
        return points;
    }
};

void DrawOpenGrid(const Pen& pen, Vec3 root, int width, int length, float tileSize) {
    const Lattice grid = Lattice::Ground(root, tileSize);
    // Stopping one short leaves the far border open: a width of 4 draws lines at 0 to 3.
    grid.DrawLines(pen, width - 1.0, length);
    grid.Swapped().DrawLines(pen, length - 1.0, width);
}

void DrawCubes(std::span<const Vec3> centers, Vec3 size) {
    for (const Vec3 center : centers) {
        Gizmos::DrawCube(center, size);
    }
}

}  // namespace

std::vector<Vec3> BuildGridNodes(Vec3 root, int width, int length, float tileSize) {
    // With the root at zero and tiles of 2, the first centres are (1, 0, 1) and (1, 0, 3).
    return Lattice::Ground(root, tileSize).Points(width, length, 0.5);
}

void DrawPathGizmos(std::span<const Vec3> path, std::optional<Color> color, bool loop) {
    // Set even if the path is too short to draw.
    if (color) Gizmos::SetCurrentColor(*color);
    if (path.size() < 2) return;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Gizmos::DrawCube(path[i], Vec3(kMarkSize));
        Gizmos::DrawLine(path[i], path[i + 1]);
    }
    // With two points the closing line would only retrace the single leg. The last point gets its
    // cube here, since it now starts a leg.
    if (loop && path.size() > 2) {
        Gizmos::DrawCube(path.back(), Vec3(kMarkSize));
        Gizmos::DrawLine(path.front(), path.back());
    }
}

void Editor::DrawGridLines(Vec3 root, int width, int length, float tileSize, Color color, float duration) {
    DrawOpenGrid(Pen::ForLines(color, duration), root, width, length, tileSize);
}

void Editor::DrawGridLinesGizmos(Vec3 root, int width, int length, float tileSize) {
    DrawOpenGrid(Pen::ForCurrentGizmos(), root, width, length, tileSize);
}

void Editor::DrawGridNodesGizmos(Vec3 root, int width, int length, float tileSize, float nodeSize) {
    DrawCubes(BuildGridNodes(root, width, length, tileSize), Vec3(nodeSize));
}

void Editor::DrawGridLinesGizmos(Vec2 root, float width, float length, Vec2 cellSize, float rootCellSize,
                                 float centerCellSize) {
    const Lattice grid{{root, 0}, {cellSize.x, 0, 0}, {0, cellSize.y, 0}};
    const Pen pen = Pen::ForCurrentGizmos();
    // The full width is passed, so whole sizes also get their far borders, unlike the ground grid.
    grid.DrawLines(pen, width, length);
    grid.Swapped().DrawLines(pen, length, width);
    if (rootCellSize > 0)
        DrawCubes(grid.Points(std::floor(width) + 1, std::floor(length) + 1, 0), {rootCellSize, rootCellSize, 0});
    if (centerCellSize > 0) DrawCubes(grid.Points(width, length, 0.5), {centerCellSize, centerCellSize, 0});
}

void Editor::DrawGridIsometricGizmos(Vec2 root, float sizeX, float sizeY, Vec2 cellSize, bool /*showCoordinate*/,
                                     Color color, int cellOffset) {
    Gizmos::SetCurrentColor(OrWhite(color));
    const Lattice grid = Lattice::Isometric(root, cellSize, cellOffset);
    const Pen pen = Pen::ForCurrentGizmos();
    grid.Swapped().DrawLines(pen, sizeY, sizeX);
    grid.DrawLines(pen, sizeX, sizeY);
    // Makes the marks stand out from the lines: red gets cyan marks of the same alpha.
    const Color inverted = (Color::White() - OrWhite(color)).WithAlpha(OrWhite(color).a);
    // One mark for each cell, on its lowest corner, so the far borders carry none.
    for (const Vec3 corner : grid.Swapped().Points(sizeY, sizeX, 0)) {
        DrawGizmosPoint(corner, inverted, kMarkSize);
    }
}

void Editor::DrawCellIsometricGizmos(Vec2 root, Color color, int cellOffset) {
    Gizmos::SetCurrentColor(OrWhite(color));
    const Lattice cell = Lattice::Isometric(root, kIsometricCell, cellOffset);
    // Two lines in each direction, one cell long, make the four edges of the diamond.
    cell.Swapped().DrawLines(Pen::ForCurrentGizmos(), 1, 1);
    cell.DrawLines(Pen::ForCurrentGizmos(), 1, 1);
}

void Editor::DrawIsometricAreaGizmos(Vec2 root, int areaWidth, int areaLength, Color color, int cellOffset) {
    DrawGridIsometricGizmos(root, static_cast<float>(areaWidth), static_cast<float>(areaLength), kIsometricCell, false,
                            color, cellOffset);
}

}  // namespace Quendel::DebugDraw
