/*
 * Keeps one sum of amounts for each stat in step with the modifiers that come and go. Changes
 * reach the sum through AddModAndValues and RemoveModAndValues. Timed modifiers record in `added`
 * whether they are in the sum, and linked ones hold the amounts they put there. Listeners may call
 * back into the container, so records are brought up to date before a listener runs.
 */
#include "framework/rpg/mods_container.h"

#include <algorithm>
#include <utility>

namespace Quendel::RPGBase {
namespace {

// The callback is a copy, so that it may replace itself. Callers finish their own bookkeeping first.
template <class Callback, class Change>
void Notify(Callback callback, const Change& change) {
    if (callback) callback(change);
}

}  // namespace

void ModsContainer::AddMods(const ValueListsById& batch) {
    std::vector<Mod> list;
    for (const auto& [id, values] : batch) {
        list.emplace_back(id, values);
    }
    // Goes through the vector form so that listeners get the same single batch event.
    AddMods(list);
}

void ModsContainer::AddMods(const std::vector<Mod>& batch) {
    for (const Mod& mod : batch) {
        // False holds back the event for each modifier; the batch is announced once, below.
        AddMod(mod.id, mod.values, false);
    }
    Notify(onModsChanged, batch);
}

void ModsContainer::RemoveMods(const std::vector<Mod>& batch) {
    for (const Mod& mod : batch) {
        RemoveModAndValues(mod.id, mod.values);
    }
    Notify(onModsChanged, batch);
}

void ModsContainer::AddTimedMod(int32_t sourceId, int32_t modId, float value, float duration, float cooldown) {
    AddTimedMod(sourceId, modId, ValueList{value}, duration, cooldown);
}

void ModsContainer::AddTimedMod(int32_t sourceId, int32_t modId, const ValueList& values, float duration,
                                float cooldown) {
    const TimedMod fresh(sourceId, modId, values, duration, cooldown);
    if (const auto existing = FindTimed(sourceId, modId)) {
        // The new modifier takes the old one's place before the sum changes, so a listener already
        // finds it there. The old amounts are taken out only if they were in the sum.
        const TimedMod replaced = std::exchange(*existing, fresh);
        if (replaced.added) RemoveMod(modId, replaced.values);
    } else {
        timedMods.push_back(std::make_shared<TimedMod>(fresh));
        // A step of no time applies the new modifier at once without ageing the others.
        Update(0);
    }
}

bool ModsContainer::RemoveTimedMod(int32_t sourceId, int32_t modId) {
    const auto timed = FindTimed(sourceId, modId);
    if (!timed) return false;
    std::erase(timedMods, timed);
    // Clearing the flag along with the test lets the amounts leave the sum only once. One that is
    // cooling down has nothing in the sum, but its removal still returns true.
    if (std::exchange(timed->added, false)) RemoveMod(modId, timed->values);
    return true;
}

void ModsContainer::Update(float deltaTime) {
    // A listener may add and remove modifiers, so walk a copy.
    const std::vector newestFirst(timedMods.rbegin(), timedMods.rend());
    for (const auto& timed : newestFirst) {
        // A listener called earlier in this walk may have removed it.
        if (std::ranges::count(timedMods, timed) == 0) continue;
        timed->Update(deltaTime);
        // Nothing to do while it stays active or stays inactive; only a switch between the two
        // touches the sum.
        if (timed->IsActive() == timed->added) continue;

        // Set before AddMod, because its listener may call RemoveTimedMod, which goes by this
        // flag. Set later, the amounts would stay in the sum.
        timed->added = timed->IsActive();
        if (timed->added) {
            AddMod(timed->id, timed->values);
        } else {
            // Without a cooldown it is finished. Otherwise it stays listed and is added again if
            // it turns active.
            if (timed->cooldown == 0) std::erase(timedMods, timed);
            RemoveMod(timed->id, timed->values);
        }
    }
}

void ModsContainer::AddLinkedMod(int32_t sourceId, int32_t modId, float value) {
    AddLinkedMod(sourceId, modId, ValueList{value});
}

void ModsContainer::AddLinkedMod(int32_t sourceId, int32_t modId, ValueList values) {
    if (const auto linked = FindLinked(sourceId, modId); linked != fixedMods.end()) {
        // Empties the record before the sum changes, so that a listener that removes this link
        // does not subtract the amounts twice. Replacing 5 by 8 therefore sends two events, one
        // for each amount.
        RemoveMod(modId, std::exchange(linked->values, {}));
    }
    // Look again: the listener may have removed or refilled it. It must hold exactly what it has put into the sum.
    if (const auto linked = FindLinked(sourceId, modId); linked != fixedMods.end()) {
        AddInto(linked->values, values);
    } else {
        // Recorded before AddMod, so a listener can already find and remove it.
        fixedMods.emplace_back(sourceId, modId, values);
    }
    AddMod(modId, values);
}

bool ModsContainer::RemoveLinkedMod(int32_t sourceId, int32_t modId) {
    const auto linked = FindLinked(sourceId, modId);
    if (linked == fixedMods.end()) return false;
    // Taken out first, since erasing destroys the record and RemoveMod still needs the amounts.
    const ValueList values = std::move(linked->values);
    fixedMods.erase(linked);
    RemoveMod(modId, values);
    return true;
}

void ModsContainer::AddModAndValues(int32_t id, const ValueList& values) {
    const auto [sum, isNew] = mods.try_emplace(id, values);
    // A new stat already starts with these amounts, so adding them again would double them.
    if (!isNew) AddInto(sum->second, values);
}

void ModsContainer::AddMod(int32_t modId, const ValueList& values, bool sendEvent) {
    // A copy, as `values` may belong to a record that a listener changes.
    const Mod change(modId, values);
    AddModAndValues(modId, change.values);
    if (sendEvent) Notify(onModChanged, change);
}

void ModsContainer::RemoveModAndValues(int32_t id, const ValueList& values) {
    // A stat without a sum is left alone and gets no negative entry.
    if (ValueList* sum = mods.Find(id)) SubtractFrom(*sum, values);
}

void ModsContainer::RemoveMod(int32_t modId, const ValueList& values, bool sendEvent) {
    const Mod change(modId, values);
    RemoveModAndValues(modId, change.values);
    // The event carries the amounts as they were given, not negated, and is sent even if the stat
    // had no sum.
    if (sendEvent) Notify(onModChanged, change);
}

std::shared_ptr<TimedMod> ModsContainer::FindTimed(int32_t sourceId, int32_t modId) const {
    const auto found =
        std::ranges::find_if(timedMods, [&](const auto& mod) { return mod->sourceId == sourceId && mod->id == modId; });
    // Returns a shared owner, so the modifier outlives its removal from the list.
    return found == timedMods.end() ? nullptr : *found;
}

std::vector<LinkedMod>::iterator ModsContainer::FindLinked(int32_t sourceId, int32_t modId) {
    // The iterator goes stale once `fixedMods` changes, so callers look again after a listener has
    // run.
    return std::ranges::find_if(fixedMods,
                                [&](const auto& mod) { return mod.sourceId == sourceId && mod.id == modId; });
}

}  // namespace Quendel::RPGBase
