// Lets a record hold sprites, which JSON names by their keys. The empty text is the empty sprite.
#pragma once

#include "engine/core/json.h"
#include "engine/render/sprite.h"

namespace Engine {

inline Json EncodeJson(const Sprite& sprite) {
    return sprite ? sprite.Name() : "";
}

inline bool DecodeJson(const Json& json, Sprite& sprite) {
    if (!json.IsString()) return false;
    const std::string key = json.AsString();
    sprite = key.empty() ? Sprite() : Sprite::Find(key);
    return true;
}

}  // namespace Engine
