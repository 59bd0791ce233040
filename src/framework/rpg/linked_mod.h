// A modifier that belongs to a source, such as an equipped item, and is replaced or removed with it.
#pragma once

#include "framework/rpg/mod.h"

namespace Quendel::RPGBase {

class LinkedMod : public Mod {
public:
    int32_t sourceId = 0;

    LinkedMod() = default;
    LinkedMod(int32_t sourceId, int32_t id, float value) : Mod(id, value), sourceId(sourceId) {}
    LinkedMod(int32_t sourceId, int32_t id, ValueList values) : Mod(id, std::move(values)), sourceId(sourceId) {}

    BOOST_DESCRIBE_CLASS(LinkedMod, (Mod), (sourceId), (), ())
};

}  // namespace Quendel::RPGBase
