/*
 * Alternates a modifier between an active and a paused phase with two countdowns, of which one
 * Update call moves at most one.
 */
#include "framework/rpg/timed_mod.h"

namespace Quendel::RPGBase {

TimedMod::TimedMod(int32_t sourceId, int32_t id, float value, float duration, float cooldown)
    : TimedMod(sourceId, id, ValueList{value}, duration, cooldown) {}

TimedMod::TimedMod(int32_t sourceId, int32_t id, ValueList values, float duration, float cooldown)
    : Mod(id, std::move(values)), sourceId(sourceId), duration(duration), cooldown(cooldown) {
    Reset();
}

TimedMod::TimedMod(int32_t id, ValueList values, float duration, float cooldown)
    : TimedMod(0, id, std::move(values), duration, cooldown) {}

void TimedMod::Reset() {
    m_tempDuration = duration;
    m_tempCooldown = cooldown;
}

void TimedMod::Update(float deltaTime) {
    if (m_tempDuration > 0) {
        m_tempDuration -= deltaTime;
        // Overshoot is not carried over: with 0.1 left, a step of 0.5 still starts a full
        // cooldown. When the cooldown is 0, neither branch runs again until Reset.
        if (m_tempDuration <= 0) m_tempCooldown = cooldown;
    } else if (m_tempCooldown > 0) {
        m_tempCooldown -= deltaTime;
        if (m_tempCooldown <= 0) m_tempDuration = duration;
    }
}

}  // namespace Quendel::RPGBase
