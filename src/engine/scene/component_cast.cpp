/*
 * Doubles the table from 16 slots up, always a power of two as Find's mask needs, and rehashes its
 * entries.
 */
#include "engine/scene/component_cast.h"

#include <algorithm>

namespace Engine::Detail {

void TypeTable::Grow() {
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max<size_t>(16, 2 * _slots.size())));
    _used = 0;
    for (const Slot& slot : old) {
        if (slot.type != nullptr) Find(*slot.type, [&slot] { return slot.offset; });
    }
}

}  // namespace Engine::Detail
