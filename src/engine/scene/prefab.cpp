/*
 * Runs builder functions to make node subtrees and switches the result on in a separate step.
 * Instantiate and Copy both go through Build, which leaves the new root held and inactive, and
 * then Wake, which runs the create hooks and refreshes the activity. Prototype stops after Build,
 * so its root stays held. Handles, nodes and the registry share one definition by shared pointer.
 */
#include "engine/scene/prefab.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/immortal.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/scene.h"

namespace Engine {

struct PrefabDefinition {
    std::string key;
    Prefab::Builder builder;
    bool registered = false;
    Ref<Node> prototype;
};

namespace {

struct Registry {
    std::map<std::string, Prefab, std::less<>> byKey;
};

}  // namespace

Prefab::Prefab(std::string name, Builder builder)
    : _definition(std::make_shared<PrefabDefinition>(std::move(name), std::move(builder))) {}

Prefab Prefab::Register(std::string key, Builder builder) {
    Prefab prefab(key, std::move(builder));
    prefab._definition->registered = true;
    // Only the registry's handle is replaced: nodes made under the earlier registration keep their
    // old definition and its prototype.
    return Permanent<Registry>().byKey[std::move(key)] = prefab;
}

Prefab Prefab::Find(std::string_view key) {
    const auto& byKey = Permanent<Registry>().byKey;
    const auto found = byKey.find(key);
    return found != byKey.end() ? found->second : Prefab();
}

Prefab Prefab::Of(const Node& node) {
    return Prefab(node._prefab);
}

PrefabDefinition& Prefab::Definition() const {
    if (!_definition) throw AbsentRefError("an absent prefab was used");
    return *_definition;
}

const std::string& Prefab::Key() const {
    return Definition().key;
}

Node& Prefab::Instantiate(Node* parent, Activation activation) const {
    Node& root = Build(parent, &Scene::ForNewRoots());
    Wake(root, activation);
    return root;
}

Node& Prefab::Prototype() const {
    PrefabDefinition& definition = Definition();
    if (!definition.registered) throw std::logic_error(definition.key + " is not registered, so it has no prototype");
    // Built on the first call and kept. When the builder throws, nothing is stored, so the next
    // call builds again.
    if (!definition.prototype) definition.prototype = Build(nullptr, &Scene::Prototypes());
    return *definition.prototype;
}

Node& Prefab::Copy(const Node& original, Node* parent, Activation activation) {
    if (!original._prefab) throw std::logic_error(original.Name() + " cannot be copied: no prefab made it");
    Node& root = Of(original).Build(parent, &Scene::ForNewRoots());
    // A live node may have changed since its builder ran, so its state is carried over to the
    // fresh build.
    if (!original.IsPrototype()) CopyLook(original, root);
    Wake(root, activation);
    return root;
}

Node& Prefab::Build(Node* parent, Scene* scene) const {
    Node& root = parent != nullptr ? parent->AddChild(Key()) : *new Node(Key(), nullptr, scene);
    root._prefab = _definition;
    root._held = true;
    root._activeInHierarchy = false;
    try {
        _definition->builder(root);
    } catch (...) {
        // The half-filled root is destroyed before the caller sees the exception.
        root.DestroyNow();
        throw;
    }
    return root;
}

void Prefab::CopyLook(const Node& from, Node& to) {
    to._active = from._active;
    to.SetAnchors(from._anchorMin, from._anchorMax);
    to.SetPivot(from._pivot);
    to.SetSizeDelta(from._sizeDelta);
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetLocalScale(from._scale);
    to.SetLocalRotation(from._rotation);

    for (size_t i = 0; i < std::min(from._components.size(), to._components.size()); ++i) {
        const Component& source = *from._components[i];
        Component& target = *to._components[i];
        if (typeid(source) != typeid(target)) continue;
        target._enabled = source._enabled;
        DrawOrder::Touch();
        target.CopyLookFrom(source);
    }
    // Children pair up by index and must also agree in name. With A, B, C copied onto A, C, only A
    // is carried over, because B meets C at index 1.
    for (size_t i = 0; i < std::min(from._children.size(), to._children.size()); ++i) {
        if (from._children[i]->_name == to._children[i]->_name) CopyLook(*from._children[i], *to._children[i]);
    }
}

void Prefab::Wake(Node& root, Activation activation) {
    root._active = activation == Activation::Active;
    // A root of a scene under construction is let go together with the rest of that scene.
    if (root._parent == nullptr && root._scene->_underConstruction) return;

    // Under a held parent the create hooks are left for the wake of the subtree above.
    if (root._parent == nullptr || !root._parent->IsHeld()) {
        // The subtree stays held meanwhile, so that no create hook can cause an early enable.
        for (Component* component : root.CollectComponents(Search::ActiveOnly)) {
            component->Create();
        }
    }
    // A create hook may have doomed the root, and a dying root must stay held.
    root._held = root._dying;
    root.RefreshActivity();
}

}  // namespace Engine
