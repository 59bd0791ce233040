#include "framework/helpers/qutil/random_values.h"

#include <algorithm>

namespace Quendel::QUtil {

std::vector<Engine::Vec2> GetRandomPositions(int count, float radius, float minDistance, int safeLoops) {
    std::vector<Engine::Vec2> points;
    for (int pass = 0; pass < count; ++pass) {
        for (int retries = 0; retries <= std::max(safeLoops, 0); ++retries) {
            const Engine::Vec2 candidate = Engine::Random::InsideUnitCircle() * radius;
            const auto tooClose = [&](Engine::Vec2 point) { return glm::distance(point, candidate) < minDistance; };
            if (std::ranges::any_of(points, tooClose)) continue;
            points.push_back(candidate);
            break;
        }
    }
    while (std::ssize(points) < count) {
        points.push_back(Engine::Random::InsideUnitCircle() * radius);
    }
    return points;
}

std::string GetRandomString(int length) {
    std::string text(size_t(std::max(length, 0)), ' ');
    std::ranges::generate(text, [] { return char('a' + Engine::Random::Unseeded().Range(0, 26)); });
    return text;
}

}  // namespace Quendel::QUtil
