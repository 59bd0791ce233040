/*
 * Reads a value by id from a span of attributes and writes such a span out as text for logging.
 */
#include "framework/rpg/attribute_parse_extenstion.h"

#include <vector>

#include "engine/core/strings.h"

namespace Quendel::RPGBase::AttributeParseExtenstion {

float GetValueOf(std::span<const Attribute> list, int32_t id, int32_t level) {
    const Attribute* attribute = Find(list, id);
    // Reads the scalar fields only, so a found attribute that is still locked gives 0 just like a
    // missing one.
    return attribute ? attribute->GetValue(level, Attribute::kScalar) : 0;
}

std::string LogValues(std::span<const Attribute> list) {
    using Engine::ToText7;
    std::vector<std::string> lines;
    for (const Attribute& attribute : list) {
        // Shows the stored base fields, not the value at a level.
        lines.push_back(Engine::Format("Id:{0}, Value:{1}, Increase:{2}, Max:{3}", attribute.id,
                                       ToText7(attribute.value), ToText7(attribute.increase), ToText7(attribute.max)));
    }
    return Engine::Strings::Join(lines, "\n");
}

}  // namespace Quendel::RPGBase::AttributeParseExtenstion
