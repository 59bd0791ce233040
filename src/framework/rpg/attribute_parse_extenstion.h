// Lookups in a plain list of attributes. Each stops at the first attribute with the id.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "framework/rpg/attribute.h"

namespace Quendel::RPGBase::AttributeParseExtenstion {

// Null when there is none.
template <class List>
auto* Find(List& list, int32_t id) {
    const auto found = std::ranges::find(list, id, &Attribute::id);
    return found == list.end() ? nullptr : &*found;
}

// 0 when there is none.
float GetValueOf(std::span<const Attribute> list, int32_t id, int32_t level);

// One line for each attribute.
std::string LogValues(std::span<const Attribute> list);

}  // namespace Quendel::RPGBase::AttributeParseExtenstion
