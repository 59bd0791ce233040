/*
 * Answers both kinds of unlock level through one shared look-up, and puts a usable life interval
 * in place after a load.
 */
#include "game/config/remote/balancing_config.h"

#include "engine/core/log.h"
#include "game/config/remote/first_row.h"

namespace Game {

namespace {

template <class Type>
int32_t UnlockLevel(const std::vector<EnumTypedObject<Type, int32_t>>& levels, Type type) {
    const auto entry = FirstRow(levels, [&](const auto& level) { return level.type == type; });
    // A caller cannot tell a missing entry from one whose level is 0. If a type is listed twice,
    // its first entry counts.
    return entry ? entry->pairedObject : 0;
}

}  // namespace

int32_t BalancingConfig::GetBoosterUnlockLevel(IDs::Booster type) const {
    return UnlockLevel(boosterUnlockLevels, type);
}

int32_t BalancingConfig::GetPowerUpUnlockLevel(IDs::PowerUp type) const {
    return UnlockLevel(powerUpUnlockLevels, type);
}

void BalancingConfig::OnAfterDeserialize() {
    if (liveCooldownTime > 0) return;
    // Logged before the assignment, so that the message shows the value that was refused.
    Engine::Log::Error("liveCooldownTime is {}; using {} seconds.", liveCooldownTime, Constants::ENERGY_REGEN);
    liveCooldownTime = Constants::ENERGY_REGEN;
}

}  // namespace Game
