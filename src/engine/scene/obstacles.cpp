/*
 * Forwards each ray to the one stored caster; a later install replaces it, and installing an empty
 * function turns casting off again.
 */
#include "engine/scene/obstacles.h"

#include <utility>

#include "engine/core/immortal.h"

namespace Engine::Obstacles {
namespace {

struct State {
    Caster caster;
};

}  // namespace

void Install(Caster caster) {
    Immortal<State>().caster = std::move(caster);
}

std::optional<Vec3> Cast(const Ray& ray) {
    const Caster& caster = Immortal<State>().caster;
    return caster ? caster(ray) : std::nullopt;
}

}  // namespace Engine::Obstacles
