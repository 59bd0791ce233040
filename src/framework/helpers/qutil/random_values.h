// Random members, points and texts. All but the text draw from the game's shared generator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Quendel::QUtil {

template <Engine::DescribedEnum E>
E GetRandomEnum() {
    const auto values = Engine::EnumValues<E>();
    return values.at(Engine::Random::Index(values.size()));
}

// Always `count` points in the circle, `minDistance` apart as far as that many further tries for each can manage.
std::vector<Engine::Vec2> GetRandomPositions(int count, float radius, float minDistance, int safeLoops = 100);

// Lower-case letters.
std::string GetRandomString(int length);

}  // namespace Quendel::QUtil
