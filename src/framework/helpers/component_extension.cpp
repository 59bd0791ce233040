/*
 * Switches nodes on and off through their components, compares names and searches node trees. The
 * searches recurse through Children() and take a parent before its children. FindChildObject stops
 * at the first match, while FindChildObjects visits the whole tree and collects.
 */
#include "framework/helpers/component_extension.h"

#include "engine/core/strings.h"
#include "framework/common/debug.h"

namespace Quendel::ComponentExtension {
namespace {

namespace Strings = Engine::Strings;

bool ExistsOrLog(const Engine::Ref<Engine::Component>& component) {
    if (!component) Debug::LogError("The component no longer exists.");
    return bool(component);
}

}  // namespace

void SetActive(Engine::Ref<Engine::Component> component, bool active) {
    if (ExistsOrLog(component)) component->GetNode().SetActive(active);
}

bool IsActive(Engine::Ref<Engine::Component> component) {
    // The check stands on the left so that an absent component is never dereferenced.
    return ExistsOrLog(component) && component->GetNode().IsActive();
}

// With no tags the answer is false.
bool CompareTags(const Engine::Node& node, std::span<const std::string> tags) {
    return std::ranges::find(tags, node.Tag()) != tags.end();
}

bool NameComesBefore(std::string_view first, std::string_view second) {
    const auto order = Strings::ToLower(first) <=> Strings::ToLower(second);
    // Lower-case letters have the higher codes, so the reversed comparison puts "apple" before
    // "Apple". Equal names give false both ways, which the sort in SortByName requires.
    return order != 0 ? order < 0 : first > second;
}

bool NameMatches(const Engine::Node& node, std::string_view wanted, bool contain) {
    return contain ? Strings::ContainsIgnoreCase(node.Name(), wanted) : Strings::EqualsIgnoreCase(node.Name(), wanted);
}

// Each child is followed by its own descendants: children B (with child D) and C give B, D, C.
std::vector<Engine::Node*> GetAllChildren(const Engine::Node& node) {
    std::vector<Engine::Node*> all;
    for (Engine::Node* child : node.Children()) {
        all.push_back(child);
        std::ranges::copy(GetAllChildren(*child), std::back_inserter(all));
    }
    return all;
}

Engine::Node* FindChildObject(Engine::Node& node, std::string_view name, bool contain) {
    if (NameMatches(node, name, contain)) return &node;
    for (Engine::Node* child : node.Children()) {
        // A null result only rules out this branch; the loop goes on with the next sibling.
        if (Engine::Node* found = FindChildObject(*child, name, contain)) return found;
    }
    return nullptr;
}

// Appends to `found` without clearing it, so results of several calls can be gathered.
void FindChildObjects(Engine::Node& node, std::string_view name, std::vector<Engine::Node*>& found, bool contain) {
    if (contain ? Strings::Contains(node.Name(), name) : node.Name() == name) found.push_back(&node);
    for (Engine::Node* child : node.Children()) {
        FindChildObjects(*child, name, found, contain);
    }
}

}  // namespace Quendel::ComponentExtension
