// A builder function that makes a subtree. A node remembers the prefab that made it, so a copy is that builder run
// again.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace Engine {

// Whether a new copy is switched on. Either way its create hooks have run, so it can be filled before it shows.
enum class Activation { Active, Inactive };

class Prefab {
public:
    // Fills the given root. No hook runs until it has returned.
    using Builder = std::function<void(Node& root)>;

    // An absent prefab.
    Prefab() = default;
    // A prefab that is not registered: for a widget that is built inside a layout and copied while live.
    Prefab(std::string name, Builder builder);

    // Registering a key again replaces it.
    static Prefab Register(std::string key, Builder builder);
    // Absent when nothing has that key.
    static Prefab Find(std::string_view key);
    // The prefab that made `node`; absent when none did.
    static Prefab Of(const Node& node);
    // `T::Build(Node&)`, registered on first use under the short name of T.
    template <class T>
    static Prefab For() {
        const std::string& key = ShortTypeName<T>();
        const Prefab known = Find(key);
        return known ? known : Register(key, [](Node& root) { T::Build(root); });
    }

    explicit operator bool() const { return _definition != nullptr; }
    bool operator==(const Prefab&) const = default;
    const std::string& Key() const;

    // The copy is named after the key and placed relative to `parent`. Inside another builder its hooks wait for that.
    Node& Instantiate(Node* parent = nullptr, Activation activation = Activation::Active) const;

    // An inert copy that lasts for the whole run, for reading the settings or standing for the prefab. Only a
    // registered prefab has one.
    Node& Prototype() const;

    // Copies a prototype, or a live node that a prefab made along with its sprites, texts, sizes and active flags.
    static Node& Copy(const Node& original, Node* parent, Activation activation);

private:
    explicit Prefab(std::shared_ptr<PrefabDefinition> definition) : _definition(std::move(definition)) {}

    PrefabDefinition& Definition() const;
    Node& Build(Node* parent, Scene* scene) const;
    static void CopyLook(const Node& from, Node& to);
    static void Wake(Node& root, Activation activation);

    std::shared_ptr<PrefabDefinition> _definition;
};

inline Node& Instantiate(const Node& original, Node* parent = nullptr, Activation activation = Activation::Active) {
    return Prefab::Copy(original, parent, activation);
}

// Copies the component's node and gives the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent = nullptr, Activation activation = Activation::Active) {
    return *Ref<T>(Prefab::Copy(original.GetNode(), parent, activation).template Get<T>());
}

// The component on the prototype of `T::Build`: what a field holds when it stands for a template.
template <std::derived_from<Component> T>
T& Prototype() {
    return *Ref<T>(Prefab::For<T>().Prototype().template Get<T>());
}

}  // namespace Engine
