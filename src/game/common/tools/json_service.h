// JSON text with one fixed set of options: compact, without null members, and integer vectors as [x,y].
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json_binding.h"

namespace Game {

namespace Vector2IntConverter {

inline Engine::Json WriteJson(glm::ivec2 vector) {
    return Engine::Json::Array({vector.x, vector.y});
}

// Null reads as (0, 0). Throws std::invalid_argument for fewer than two numbers.
inline glm::ivec2 ReadJson(const Engine::Json& json) {
    if (!json.IsNull() && json.Items().size() < 2) throw std::invalid_argument("a vector needs two numbers");
    return {json[size_t{0}].AsInt(), json[size_t{1}].AsInt()};
}

}  // namespace Vector2IntConverter

class JsonService {
public:
    template <class T>
    std::string Serialize(const T& value) const {
        return Engine::ToJsonText(value, _settings);
    }

    // Throws std::invalid_argument for text that is not JSON of that type.
    template <class T>
    T Deserialize(std::string_view text) const {
        T value{};
        if (std::string error; !Engine::FromJsonText(text, value, &error)) throw std::invalid_argument(error);
        return value;
    }

private:
    Engine::JsonOptions _settings{.omitNull = true};
};

}  // namespace Game

// The binding finds a type's converter in that type's own namespace.
namespace glm {

inline Engine::Json EncodeJson(const ivec2& vector) {
    return Game::Vector2IntConverter::WriteJson(vector);
}

inline bool DecodeJson(const Engine::Json& json, ivec2& vector) {
    vector = Game::Vector2IntConverter::ReadJson(json);
    return true;
}

}  // namespace glm
