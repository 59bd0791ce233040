// The registry of board objects that can be in motion. The board has settled when none of them is.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/level/base_manager.h"

namespace Game {

// Implemented by components.
class IAnimate {
public:
    virtual ~IAnimate() = default;
    virtual bool IsAnimating() const = 0;
};

class AnimatingSystem final : public BaseManager {
public:
    // Registering twice changes nothing. The end of a level empties the registry.
    void Register(IAnimate& animate);
    void UnRegister(IAnimate& animate);

    bool IsAnimating() const;

    void HandleLevelDisposed() override { _animates.clear(); }

private:
    void OnDisable() override { _animates.clear(); }

    std::vector<Engine::Ref<IAnimate>> _animates;
};

}  // namespace Game
