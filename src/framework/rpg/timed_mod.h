// A modifier that is active for `duration`, pauses for `cooldown` and starts again. With no cooldown it runs once.
#pragma once

#include "framework/rpg/mod.h"

namespace Quendel::RPGBase {

class TimedMod : public Mod {
public:
    int32_t sourceId = 0;
    float duration = 0;
    float cooldown = 0;
    // Whether its values are in its container's sums.
    bool added = false;

    TimedMod() = default;
    TimedMod(int32_t sourceId, int32_t id, float value, float duration, float cooldown);
    TimedMod(int32_t sourceId, int32_t id, ValueList values, float duration, float cooldown);
    TimedMod(int32_t id, ValueList values, float duration, float cooldown);

    // Back to the start of an active phase.
    void Reset();
    void Update(float deltaTime) override;
    bool IsActive() const override { return m_tempDuration > 0; }

private:
    float m_tempDuration = 0;
    float m_tempCooldown = 0;

    BOOST_DESCRIBE_CLASS(TimedMod, (Mod), (sourceId, duration, cooldown, added), (), (m_tempDuration, m_tempCooldown))
};

}  // namespace Quendel::RPGBase
