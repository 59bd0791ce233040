// An object in the scene tree: a name, an active flag, a transform, an anchored rectangle, children and components.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefetch.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"

namespace Engine {

class Scene;
struct PrefabDefinition;

// Whether a search also looks below nodes that are switched off.
enum class Search { ActiveOnly, IncludeInactive };
// What stays as it is when a node gets a new parent.
enum class Keep { World, Local };

class Node final : public Object {
public:
    // A new root of the active scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);
    // How many nodes exist, prototypes apart.
    static size_t LiveCount();

    // Destroys the node and all below it: at the end of the frame, or inside the call.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // The node's own flag, and whether it and all its ancestors are on.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The tree. Children() is a view: copy it before a loop that adds, moves or destroys children.
    Node* Parent() const { return _parent; }
    Node& Root();
    std::span<Node* const> Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    // The same as a count above 0, read from the node's moving lines.
    bool HasChildren() const { return _hasChildren; }
    Node& Child(int index) const { return *_children.at(size_t(index)); }
    // By name, or by a path of names such as "Card/Title".
    Node* FindChild(std::string_view path) const;
    // True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    // Null makes it a root of the scene it is in.
    void SetParent(Node* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Changes whenever a child is added or switched on or off.
    uint32_t ChildrenRevision() const { return _childrenRevision; }

    // Null for a prefab's prototype, which is in no scene and never wakes.
    Scene* GetScene() const;
    bool IsPrototype() const { return GetScene() == nullptr; }
    // Lets this node's root, and so everything below it, survive scene changes.
    void MakePersistent();

    // Components. On an active node, Add runs the create and enable hooks before it returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    std::span<Component* const> Components() const { return _components; }

    // Lookups match base classes and interfaces too, and give null when there is none.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (auto* match = ComponentCast<T>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing != nullptr ? *existing : Add<T>();
    }
    // On this node or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match != nullptr || _parent == nullptr ? match : _parent->GetInParents<T>();
    }
    // On this node or below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* match = Get<T>();
        for (size_t i = 0; match == nullptr && i < _children.size(); ++i) {
            if (_children[i]->IsFoundBy(search)) match = _children[i]->GetInChildren<T>(search);
        }
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (Component* component : CollectComponents(search)) {
            if (auto* match = ComponentCast<T>(component)) matches.push_back(match);
        }
        return matches;
    }

    // The transform, relative to the parent's pivot. The (x, y) setter leaves z as it is.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, _anchoredPosition.z}); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    // Degrees about z, anticlockwise.
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }

    // The transform in the world; readable on inactive nodes too.
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const {
        if (_stale != Staleness::Fresh) Recompute();
        return _world;
    }
    // The same, for a pass that reads many nodes' matrices on several threads at once: a stale node, or a stale
    // ancestor that two threads meet, is worked out by one of them while the others wait for it. Nothing may change a
    // node during such a pass, nor read it through WorldMatrix or Size.
    const Mat4& SharedWorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    // Whether the world matrix and the size are known, so that reading them writes nothing.
    bool IsUpToDate() const { return _stale == Staleness::Fresh; }
    // Asks for the two lines of the node at that place that a move of it writes and a frame's build of it reads (its
    // placement, size and staleness, then its matrix), ahead of either: what a pass over many nodes waits for. A place
    // that holds no node is only asked for, never read.
    static void AskForMovingLines(const void* node) {
        Prefetch<kMovingBytes>(static_cast<const char*>(node) + kMovingLinesAt);
    }
    // The same, to be written: a build that finds the node moved works out its size, staleness and matrix there.
    static void AskForMovingLinesToWrite(const void* node) {
        static_assert(kMovingBytes == 128);
        const char* const lines = static_cast<const char*>(node) + kMovingLinesAt;
        PrefetchForWrite(lines);
        PrefetchForWrite(lines + 64);
    }
    // An axis that is scaled to 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The rectangle. Anchors are fractions of the parent's rectangle; the anchored position is the pivot's offset from
    // them, and the size delta is what the size exceeds their span by. A new node is an empty rectangle at the centre.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const {
        if (_stale != Staleness::Fresh) Recompute();
        return _size;
    }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    // The corners' offsets from the two anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    // Fills the parent, less a margin on every side.
    void Stretch(float margin = 0);
    Rect LocalRect() const { return Rect::FromMinMax(-Size() * _pivot, Size() * (1.0f - _pivot)); }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    // Never true while the node is scaled to nothing.
    bool ContainsWorldPoint(Vec2 world) const;

private:
    friend class Component;
    friend class Prefab;
    friend class Scene;

    Node(std::string name, Node* parent, Scene* scene);
    ~Node() override = default;

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    bool IsFoundBy(Search search) const { return _active || search == Search::IncludeInactive; }
    std::vector<Component*> CollectComponents(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& into) const;

    std::vector<Node*>& Siblings() const;
    void Link(Node* parent, Scene* scene);
    // Out of its parent's children, or its scene's roots.
    void Unlink();
    bool IsHeld() const { return _held || (_parent != nullptr && _parent->IsHeld()); }
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& changed);
    static void RunActivityHooks(const std::vector<Ref<Component>>& changed);
    void Bury();

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    // How much of the world matrix and the size is out of date. Placement: only what places the node in its parent has
    // changed (its position, anchors, pivot or size), so it keeps the axes, which come from its parent's matrix, its
    // rotation and its scale alone. Whole: anything else, and every node below a stale one. Claimed: being worked out
    // by one thread of a pass that reads matrices on several, which is over before anything changes a node again.
    enum class Staleness : uint8_t { Fresh, Placement, Whole, Claimed };

    template <class T>
    void Change(T& member, const T& value, Staleness staleness);
    void Invalidate(Staleness staleness = Staleness::Whole);
    void Recompute() const;
    // Works out the size and the matrix, that much of them stale, from the parent's, which are up to date.
    void Recompute(Staleness stale) const;

    static constexpr size_t kMovingLinesAt = 64;
    static constexpr size_t kMovingBytes = 128;

    // What a move writes and a frame's build reads, on as few lines as they fit: a tween that moves a node writes its
    // place and marks it stale, looking no further when it has no children; the build works out its placement and size
    // from these and reads its matrix. The class is aligned to a line, so these fill the one after the object's own
    // fields, and the matrix the next.
    alignas(64) Node* _parent = nullptr;
    Vec3 _anchoredPosition{0};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    mutable Vec2 _size{0};
    mutable Staleness _stale = Staleness::Whole;
    // Whether _children holds any, kept with every change of it.
    bool _hasChildren = false;
    alignas(64) mutable Mat4 _world{1};
    // Read by a turn or a scaling, and by the walks over the tree.
    Vec3 _scale{1};
    Quat _rotation = kNoRotation;
    // Both are owned, and handed to the graveyard on destruction.
    std::vector<Node*> _children;
    std::vector<Component*> _components;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    // Set on roots only.
    Scene* _scene = nullptr;
    std::shared_ptr<PrefabDefinition> _prefab;
    uint32_t _childrenRevision = 0;

    bool _active = true;
    bool _activeInHierarchy = false;
    // Kept from waking: still being built, or a prototype.
    bool _held = false;
    bool _dying = false;
};

}  // namespace Engine
