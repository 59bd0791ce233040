// Stretches a background inside a safe rectangle back over the unsafe margin.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Quendel {

class IgnoreScreenSafe : public Engine::Component {
public:
    void Validate();

private:
    void OnStart() override;

    Engine::Vec2 m_original{0};
    Engine::Vec2 m_sizeDelta{0};
};

}  // namespace Quendel
