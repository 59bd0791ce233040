/*
 * Keeps one entry for each registered object and answers whether any of them is still moving.
 */
#include "game/level/animating_system.h"

#include <algorithm>

namespace Game {

void AnimatingSystem::Register(IAnimate& animate) {
    const Engine::Ref<IAnimate> entry = animate;
    if (std::ranges::find(_animates, entry) == _animates.end()) _animates.push_back(entry);
}

void AnimatingSystem::UnRegister(IAnimate& animate) {
    // Null entries go too, so the list does not fill up with them.
    std::erase_if(_animates, [&](const auto& entry) { return !entry || entry.Get() == &animate; });
}

bool AnimatingSystem::IsAnimating() const {
    return std::ranges::any_of(_animates, [](const auto& entry) { return entry && entry->IsAnimating(); });
}

}  // namespace Game
