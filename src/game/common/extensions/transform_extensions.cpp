/*
 * Builds a three-step scale tween, searches and walks node trees, and fits or converts rectangles
 * between nodes. The two traversals go through ForEachChild, which works from a copy of the child
 * list, so their callbacks may add or remove children. The searches read the live list instead, so
 * a predicate must not edit the tree. Nothing is kept between calls.
 */
#include "game/common/extensions/transform_extensions.h"

#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/layers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout.h"
#include "framework/helpers/scene/transform_extension.h"

namespace Game::TransformExtensions {
namespace {

using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;

// On a copy, since the visit may change the tree.
void ForEachChild(const Node& node, const std::function<void(Node&)>& visit) {
    // A child added during the walk is not in this copy and is not visited in this pass; a
    // reference that has become empty is skipped.
    for (const auto& child : std::vector<Engine::Ref<Node>>(node.Children().begin(), node.Children().end())) {
        if (child) visit(*child);
    }
}

}  // namespace

// With duration 1 and strength 0.1, a node at (2, 2, 1) goes to (2.2, 1.8, 1) in 0.4, to (1.8,
// 2.2, 1) in 0.4 and back in 0.2.
Engine::Sequence DOBouncyScale(Node& node, float duration, float strength) {
    const Vec3 rest = node.LocalScale();
    return Engine::Sequence(node)
        .Append(Engine::Tweens::Scale(node, rest * Vec3(1 + strength, 1 - strength, 1), 2 * duration / 5))
        .Append(Engine::Tweens::Scale(node, rest * Vec3(1 - strength, 1 + strength, 1), 2 * duration / 5))
        .Append(Engine::Tweens::Scale(node, rest, duration / 5));
}

// This is not breadth-first below the first level: with children A and B, a match at A/X/T is
// returned before one at B/T. The starting node is never compared.
Node* FindChildTransform(const Node& node, std::string_view name) {
    for (Node* child : node.Children()) {
        if (child->Name() == name) return child;
    }
    for (const Node* child : node.Children()) {
        if (Node* found = FindChildTransform(*child, name)) return found;
    }
    return nullptr;
}

Node* FindDeepChildBreadthFirst(Node& root, std::string_view name) {
    for (Node* node : Quendel::TransformExtension::GetAllChildren(root)) {
        if (node->Name() == name) return node;
    }
    return nullptr;
}

Node* FindDeepChildDepthFirst(Node& root, std::string_view name) {
    // SearchHierarchy tests the root first, so the root is turned down by address; a descendant
    // that shares its name still matches.
    return SearchHierarchy(root, [&](const Node& node) { return &node != &root && node.Name() == name; });
}

void TraverseHierarchy(Node& root, const std::function<void(Node&)>& action, int depthLimit) {
    action(root);
    // Each level passes on one less: a limit of 1 reaches the direct children, which get 0 and
    // stop. A negative limit only moves further from 0.
    if (depthLimit != 0) ForEachChild(root, [&](Node& child) { TraverseHierarchy(child, action, depthLimit - 1); });
}

void InverseTraverseHierarchy(Node& root, const std::function<void(Node&)>& action, int depthLimit) {
    if (depthLimit != 0)
        ForEachChild(root, [&](Node& child) { InverseTraverseHierarchy(child, action, depthLimit - 1); });
    action(root);
}

Node* SearchHierarchy(Node& root, const std::function<bool(Node&)>& accepts, int depthLimit) {
    if (accepts(root)) return &root;
    for (int i = 0; depthLimit != 0 && i < root.ChildCount(); ++i) {
        if (Node* found = SearchHierarchy(root.Child(i), accepts, depthLimit - 1)) return found;
    }
    return nullptr;
}

void ChangeLayersRecursively(Node& root, std::string_view layerName) {
    ChangeLayersRecursively(root, Engine::LayerNamed(layerName));
}

void ChangeLayersRecursively(Node& root, int layer) {
    TraverseHierarchy(root, [layer](Node& node) { node.SetLayer(layer); });
}

void RemoveAllChildren(Node& node, bool force) {
    // Counts down because a forced destroy takes effect at once, and removing the last child
    // leaves the lower indexes valid.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        force ? node.Child(i).DestroyNow() : node.Child(i).Destroy();
    }
}

void Fill(Node& node) {
    node.SetLocalPosition(Vec3(0));
    node.SetPivot(Vec2(0.5f));
    node.Stretch();
    node.SetRotation(Engine::kNoRotation);
    node.SetLocalScale(1);
}

void FillWithParent(Node& node, Node& parent, bool worldPositionStays) {
    node.SetParent(&parent, worldPositionStays ? Engine::Keep::World : Engine::Keep::Local);
    Fill(node);
}

void ManualUpdate(const Engine::Component& fitter) {
    Engine::Layout::Rebuild(fitter.GetNode());
}

Vec2 GetSizeDelta(const Node& node, Vec2 size) {
    // Anchors that are apart already span part of the parent. In a parent 200 wide with anchors at
    // 0.25 and 0.75, a width of 150 needs 150 - 100 = 50.
    return size - Engine::Ref(node.Parent())->Size() * (node.AnchorMax() - node.AnchorMin());
}

Engine::Bounds CalculateRelativeLocalBounds(const Node& node) {
    return {Vec3(node.LocalRect().Center(), 0), Vec3(glm::abs(node.Size()), 0)};
}

Vec2 ToWorldPosition(const Node& node, const Engine::Camera* camera) {
    if (camera == nullptr) camera = Engine::Camera::Main();
    return camera != nullptr ? Vec2(camera->WorldToViewport(camera->ViewportToWorld(node.Position()))) : Vec2(0);
}

Vec2 ConvertAnchorPos(const Node& from, const Node& to) {
    return to.AnchoredPosition() + Vec2(to.InverseTransformPoint(from.Position()));
}

}  // namespace Game::TransformExtensions
