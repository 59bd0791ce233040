// The names of the layer numbers that a node can carry. Layers only label nodes; drawing goes by sorting layer.
#pragma once

#include <string_view>

namespace Engine {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

// -1 for an unknown name.
constexpr int LayerNamed(std::string_view name) {
    if (name == "Default") return kDefaultLayer;
    return name == "UI" ? kUiLayer : -1;
}

}  // namespace Engine
