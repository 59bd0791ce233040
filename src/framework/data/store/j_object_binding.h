// The bodies of JObjectRecord. Only the source file of a record includes this.
#pragma once

#include "engine/core/json_binding.h"
#include "framework/data/store/j_object_data.h"

namespace Quendel {

template <class Record>
Engine::Json JObjectRecord<Record>::WriteMembers(bool omitDefaults) const {
    return Engine::ToJson(static_cast<const Record&>(*this), {.omitDefault = omitDefaults});
}

template <class Record>
bool JObjectRecord<Record>::ReadMembers(const Engine::Json& json) {
    return Engine::FromJson(json, static_cast<Record&>(*this));
}

}  // namespace Quendel
