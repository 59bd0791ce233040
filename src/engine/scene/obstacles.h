// Ray casts in 3D. The engine has no solid bodies, so nothing is hit until someone installs a caster.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace Engine::Obstacles {

struct Ray {
    Vec3 origin{};
    Vec3 direction{};
    float range = 0;
    // One bit for each layer that stops the ray.
    uint32_t layers = 0;
};

using Caster = std::function<std::optional<Vec3>(const Ray&)>;

void Install(Caster caster);
// The first point that the ray hits.
std::optional<Vec3> Cast(const Ray& ray);

}  // namespace Engine::Obstacles
