/*
 * Keeps the scene tree: its links, its activity and the ownership of its components. Each change
 * of activity goes through RefreshActivity, which first settles the flags of the subtree and then
 * runs hooks. Hooks may change the tree while it is being worked on, so the code holds Refs or
 * checks again after them. Destruction unlinks a node and hands the subtree to the graveyard,
 * which keeps the memory until its flush.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/scene/draw_order.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

size_t CountTree(const Node& node) {
    size_t count = 1;
    for (const Node* child : node.Children()) {
        count += CountTree(*child);
    }
    return count;
}

}  // namespace

Node::Node(std::string name, Node* parent, Scene* scene) : _name(std::move(name)) {
    Link(parent, scene);
    // Only a root is held while its scene is being built; nodes below it stay inactive because
    // they take their parent's state.
    _held = parent == nullptr && scene->_underConstruction;
    _activeInHierarchy = parent != nullptr ? parent->_activeInHierarchy : !_held;
}

Node& Node::Create(std::string name) {
    return *new Node(std::move(name), nullptr, &Scene::ForNewRoots());
}

Node& Node::AddChild(std::string name) {
    if (!GetHandle().IsAlive()) ThrowAbsentRef();
    return *new Node(std::move(name), this, nullptr);
}

size_t Node::LiveCount() {
    size_t count = 0;
    for (const Node* root : Scenes::AllRoots()) {
        count += CountTree(*root);
    }
    return count;
}

void Node::Destroy() {
    Graveyard::Schedule([node = Ref(this)] {
        if (node) node->DestroyNow();
    });
}

void Node::DestroyNow() {
    // Stops a hook that destroys this same node from starting over.
    if (_dying) return;
    _dying = true;
    // Forces the subtree inactive whatever _active says, so the disable hooks run before any
    // OnDestroy.
    _held = true;
    RefreshActivity();
    // Plain pointers will do, because a component that a hook removes keeps its memory in the
    // graveyard.
    const auto components = CollectComponents(Search::IncludeInactive);
    for (Component* component : components) {
        // A hook may have moved part of the tree to safety.
        if (component->_node->IsInside(*this)) component->Dismantle();
    }
    // Or destroyed an ancestor, and this node with it.
    if (!GetHandle().IsAlive()) return;
    Unlink();
    DrawOrder::Touch();
    Bury();
}

void Node::Bury() {
    _dying = true;
    Retire();
    for (Component* component : _components) {
        // Does nothing for components that DestroyNow has dismantled, but catches any that a hook
        // added since.
        component->Dismantle();
        component->Retire();
        Graveyard::Bury(std::unique_ptr<Object>(component));
    }
    _hasChildren = false;
    for (Node* child : std::exchange(_children, {})) {
        child->Bury();
    }
    Graveyard::Bury(std::unique_ptr<Object>(this));
}

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    SpreadActivity(changed);
    RunActivityHooks(changed);
}

// Every flag is settled before any hook runs, so a hook sees the whole subtree in its new state.
void Node::SpreadActivity(std::vector<Ref<Component>>& changed) {
    // A child reads its parent's flag, so the parent must be settled first. Where the result is
    // unchanged the walk stops, since nothing below can differ.
    const bool active = _active && !_held && (_parent == nullptr || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    DrawOrder::Touch();
    if (_parent != nullptr) ++_parent->_childrenRevision;
    changed.insert(changed.end(), _components.begin(), _components.end());
    for (Node* child : _children) {
        child->SpreadActivity(changed);
    }
}

void Node::RunActivityHooks(const std::vector<Ref<Component>>& changed) {
    for (const auto& component : changed) {
        if (!component) continue;
        // Every component is created in this first pass before the second enables any, so an
        // OnEnable can count on its neighbours' OnCreate. A Ref goes empty if an earlier hook
        // destroyed its component.
        component->_node->_activeInHierarchy ? component->Create() : component->StopRoutines();
    }
    for (const auto& component : changed) {
        if (component) component->Synchronise();
    }
}

Node& Node::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // Without a slash, substr takes the whole path. For "Card/Title" only the first child named
    // Card is searched, even if a later one of that name has a Title.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsInside(ancestor));
}

std::vector<Node*>& Node::Siblings() const {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

void Node::Link(Node* parent, Scene* scene) {
    _parent = parent;
    _scene = parent != nullptr ? nullptr : scene;
    Siblings().push_back(this);
    DrawOrder::Touch();
    if (parent != nullptr) {
        parent->_hasChildren = true;
        ++parent->_childrenRevision;
    }
}

// Must come before Link, which overwrites the parent and scene that Siblings looks up.
void Node::Unlink() {
    std::erase(Siblings(), this);
    if (_parent != nullptr) _parent->_hasChildren = !_parent->_children.empty();
}

int Node::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (_dying) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the siblings without this node: moving A to 2 in A, B, C gives B, C, A.
    // Clamping lets INT_MAX mean the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    DrawOrder::Touch();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent || _dying) return;
    if (parent != nullptr && !parent->GetHandle().IsAlive()) ThrowAbsentRef();
    if (parent != nullptr && parent->IsInside(*this)) throw std::logic_error(_name + " cannot be put inside itself");

    // Read before the move, since afterwards the world matrix follows from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Only roots store their scene, so it is looked up while the old parent is still linked.
    Scene* scene = Root()._scene;
    Unlink();
    Link(parent, scene);
    Invalidate();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent != nullptr ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scaled by 2 becomes 3 locally. On an axis where the
        // parent's scale is 0 there is no such quotient, so the local scale stays.
        SetLocalScale(glm::mix(scale / inherited, _scale, glm::equal(inherited, Vec3(0))));
    }
    // Last, so that hooks woken or put to sleep by the new parent see the final transform.
    RefreshActivity();
}

Scene* Node::GetScene() const {
    if (_parent != nullptr) return _parent->GetScene();
    return _scene == &Scene::Prototypes() ? nullptr : _scene;
}

void Node::MakePersistent() {
    Node& root = Root();
    if (root._dying || IsPrototype() || root._scene == &Scenes::Persistent()) return;
    root.Unlink();
    root.Link(nullptr, &Scenes::Persistent());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    if (!GetHandle().IsAlive()) ThrowAbsentRef();
    Component& attached = *_components.emplace_back(component.release());
    DrawOrder::Touch();
    // Set before Synchronise, which reads the node and may run OnCreate and OnEnable before this
    // returns.
    attached._node = this;
    attached.Synchronise();
    return attached;
}

void Node::Remove(Component& component) {
    component.Dismantle();
    // A hook may have destroyed the node or removed the component already; burying it again would
    // give it two owners.
    if (!component.GetHandle().IsAlive()) return;
    component.Retire();
    std::erase(_components, &component);
    DrawOrder::Touch();
    Graveyard::Bury(std::unique_ptr<Object>(&component));
}

std::vector<Component*> Node::CollectComponents(Search search) const {
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void Node::CollectComponents(Search search, std::vector<Component*>& into) const {
    into.insert(into.end(), _components.begin(), _components.end());
    for (const Node* child : _children) {
        if (child->IsFoundBy(search)) child->CollectComponents(search, into);
    }
}

}  // namespace Engine
