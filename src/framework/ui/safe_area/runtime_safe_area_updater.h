// Refits the ISafeAreaUpdatable on its node at the start and whenever the safe area changes.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Quendel {

class RuntimeSafeAreaUpdater : public Engine::Component {
private:
    void OnStart() override { Apply(); }
    void OnUpdate() override;
    void Apply();

    Engine::Rect _safeArea;
};

}  // namespace Quendel
