// The development log's dumps of described records.
#pragma once

#include <string_view>

#include "engine/core/json_binding.h"
#include "engine/core/type_name.h"
#include "framework/common/debug.h"

namespace Quendel::Debug {

// The type's name in colour and then the JSON; nothing for null or for a record without members.
void LogJson(std::string_view typeName, const Engine::Json& json, Engine::Color color);

template <class T>
void LogJson(const T& record, Engine::Color color = Engine::Color::Clear()) {
    if (!Enabled()) return;
    if constexpr (requires { *record; }) {
        if (record) LogJson(*record, color);
    } else {
        LogJson(Engine::FullTypeName(typeid(record)), Engine::ToJson(record), color);
    }
}

// Prints nothing: only described records can be dumped.
template <class T>
void LogGeneralJson(const T& /*value*/, Engine::Color /*color*/ = Engine::Color::Clear()) {}

template <class T>
void WriteJsonObject(const T& record, std::string_view fileName) {
    WriteFile(Engine::ToJsonText(record), fileName);
}

}  // namespace Quendel::Debug
