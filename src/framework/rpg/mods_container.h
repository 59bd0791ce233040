// The running sum of all modifiers for each stat, with the timed and linked modifiers that feed it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/rpg/linked_mod.h"
#include "framework/rpg/timed_mod.h"

namespace Quendel::RPGBase {

class ModsContainer {
public:
    // Both run inside the call that made the change, and may change the container again.
    std::function<void(const Mod&)> onModChanged;
    std::function<void(const std::vector<Mod>&)> onModsChanged;

    // A sum stays in the map when it returns to 0.
    ValueListsById mods;
    std::vector<std::shared_ptr<TimedMod>> timedMods;
    std::vector<LinkedMod> fixedMods;

    virtual ~ModsContainer() = default;

    void AddMod(int32_t modId, const ValueList& values) { AddMod(modId, values, true); }
    void RemoveMod(int32_t modId, const ValueList& values) { RemoveMod(modId, values, true); }

    // Batches tell `onModsChanged` once, and `onModChanged` not at all.
    void AddMods(const ValueListsById& batch);
    void AddMods(const std::vector<Mod>& batch);
    void RemoveMods(const std::vector<Mod>& batch);

    // A new one applies at once. One that replaces the same source's applies from the next Update.
    void AddTimedMod(int32_t sourceId, int32_t modId, float value, float duration, float cooldown);
    void AddTimedMod(int32_t sourceId, int32_t modId, const ValueList& values, float duration, float cooldown);
    bool RemoveTimedMod(int32_t sourceId, int32_t modId);
    void Update(float deltaTime);

    // Replaces what the same source gave to that stat before.
    void AddLinkedMod(int32_t sourceId, int32_t modId, float value);
    void AddLinkedMod(int32_t sourceId, int32_t modId, ValueList values);
    bool RemoveLinkedMod(int32_t sourceId, int32_t modId);

protected:
    virtual void AddModAndValues(int32_t id, const ValueList& values);
    virtual void AddMod(int32_t modId, const ValueList& values, bool sendEvent);
    virtual void RemoveModAndValues(int32_t id, const ValueList& values);
    void RemoveMod(int32_t modId, const ValueList& values, bool sendEvent);

private:
    std::shared_ptr<TimedMod> FindTimed(int32_t sourceId, int32_t modId) const;
    std::vector<LinkedMod>::iterator FindLinked(int32_t sourceId, int32_t modId);

    BOOST_DESCRIBE_CLASS(ModsContainer, (), (mods, timedMods, fixedMods), (), ())
};

}  // namespace Quendel::RPGBase
