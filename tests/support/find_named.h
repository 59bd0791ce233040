// Looks a node up by name anywhere below another.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Testing {

inline Engine::Node* FindNamed(const Engine::Node& root, std::string_view name) {
    for (Engine::Node* child : root.Children()) {
        if (child->Name() == name) return child;
        if (Engine::Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The first label at or below the named node, active or not.
inline std::string LabelText(const Engine::Node& root, std::string_view name) {
    const Engine::Node* node = FindNamed(root, name);
    if (node == nullptr) return "<no " + std::string(name) + ">";
    if (const auto* label = node->Get<Engine::Label>()) return label->Text();
    const auto* label = node->GetInChildren<Engine::Label>(Engine::Search::IncludeInactive);
    return label != nullptr ? label->Text() : "<no label>";
}

}  // namespace Testing
