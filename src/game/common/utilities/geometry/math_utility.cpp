/*
 * Picks an index at random by weight, and scatters points at random with a minimum spacing. The
 * scatter grows outward from the middle of the region: GetPointsInRegion draws a spawn point,
 * TryAround proposes candidates one radius away from it, and PointGrid rejects those too close to
 * an accepted point. The circle version trims the result for its enclosing square.
 */
#include "game/common/utilities/geometry/math_utility.h"

#include <map>
#include <numbers>
#include <numeric>
#include <optional>

#include "engine/core/random.h"

namespace Game::MathUtility {
namespace {

using Engine::Vec2;

constexpr int kTriesPerSpawnPoint = 10;

// The accepted points, in cells so small that each holds at most one.
class PointGrid {
public:
    explicit PointGrid(float radius) : _radius(radius) {}

    void Add(Vec2 point) { _cells[CellOf(point)] = point; }

    bool IsValidPoint(Vec2 candidate) const {
        const auto [column, row] = CellOf(candidate);
        // Two cells measure about 1.41 radii, so a point outside this block of five by five cells
        // is too far away to conflict.
        for (int x = column - 2; x <= column + 2; ++x) {
            for (auto cell = _cells.lower_bound({x, row - 2}); cell != _cells.upper_bound({x, row + 2}); ++cell) {
                if (glm::dot(candidate - cell->second, candidate - cell->second) < _radius * _radius) return false;
            }
        }
        return true;
    }

private:
    std::pair<int, int> CellOf(Vec2 point) const {
        // This side makes a cell's diagonal equal to the radius, which is why two accepted points
        // cannot share one. With radius 10 the side is about 7.07, and (15, 3) falls in cell (2,
        // 0).
        const glm::ivec2 cell = point / (_radius / std::numbers::sqrt2_v<float>);
        return {cell.x, cell.y};
    }

    float _radius;
    std::map<std::pair<int, int>, Vec2> _cells;
};

std::optional<Vec2> TryAround(Vec2 spawn, float radius, const Engine::Rect& region, const PointGrid& grid) {
    for (int attempt = 0; attempt < kTriesPerSpawnPoint; ++attempt) {
        const float angle = Engine::Random::Value() * Engine::kPi * 2;
        const Vec2 candidate = spawn + Vec2(std::sin(angle), std::cos(angle)) * radius;
        if (region.Contains(candidate) && grid.IsValidPoint(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

int RandomChoiceFollowingDistribution(std::span<const float> probabilities) {
    std::vector<float> sums(probabilities.size());
    std::partial_sum(probabilities.begin(), probabilities.end(), sums.begin());
    // Weights 1, 3, 6 give sums 1, 4, 10; a draw of 3.5 ends the search at index 1, the first sum
    // not below it. With no weights, at() throws.
    const float draw = Engine::Random::Range(0.0f, sums.at(sums.size() - 1));
    int low = 0;
    for (int high = int(sums.size()) - 1; low <= high;) {
        const int middle = std::midpoint(low, high);
        if (sums[size_t(middle)] == draw) return middle;
        if (sums[size_t(middle)] < draw) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

std::vector<Vec2> GetPointsInRegion(float objectRadius, Vec2 regionSize) {
    // With no radius there would be no end to the points.
    if (objectRadius <= 0) return {};
    PointGrid grid(objectRadius);
    std::vector<Vec2> points;
    // The middle only seeds the growth; it is not itself one of the returned points.
    std::vector<Vec2> spawns{regionSize * 0.5f};
    while (!spawns.empty()) {
        const auto spawn = spawns.begin() + ptrdiff_t(Engine::Random::Index(spawns.size()));
        if (const auto point = TryAround(*spawn, objectRadius, Engine::Rect::FromMinMax(Vec2(0), regionSize), grid)) {
            grid.Add(*point);
            points.push_back(*point);
            spawns.push_back(*point);
        } else {
            // A spawn point is dropped after one round of failed tries, which is what ends the
            // loop; its accepted point stays in the result.
            spawns.erase(spawn);
        }
    }
    return points;
}

std::vector<Vec2> GetPointsInCirce(float circleRadius, float objectRadius) {
    std::vector<Vec2> points = GetPointsInRegion(objectRadius, Vec2(2 * circleRadius));
    // The circle's centre is (circleRadius, circleRadius), and points on the rim go too. With
    // radius 5, (1, 1) is about 5.66 away and is removed.
    std::erase_if(points, [=](Vec2 point) { return glm::distance(point, Vec2(circleRadius)) >= circleRadius; });
    return points;
}

}  // namespace Game::MathUtility
