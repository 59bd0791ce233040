// The squash-and-stretch tween, searches and walks over a node's children, and conversions between rectangles. The
// per-axis setters are in transform_axes.h.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
}

namespace Game::TransformExtensions {

// Wide, then tall, then back to the scale that the node has now.
Engine::Sequence DOBouncyScale(Engine::Node& node, float duration, float strength = 0.1f);

// Direct children first, then the same search inside each.
Engine::Node* FindChildTransform(const Engine::Node& node, std::string_view name);
inline Engine::Node* FindChildGameObject(const Engine::Node& node, std::string_view name) {
    return FindChildTransform(node, name);
}
// Only the breadth-first search compares the root itself.
Engine::Node* FindDeepChildBreadthFirst(Engine::Node& root, std::string_view name);
Engine::Node* FindDeepChildDepthFirst(Engine::Node& root, std::string_view name);

// The limit counts levels below the root; a negative one is no limit. The inverse walk visits children first.
void TraverseHierarchy(Engine::Node& root, const std::function<void(Engine::Node&)>& action, int depthLimit = -1);
void InverseTraverseHierarchy(Engine::Node& root, const std::function<void(Engine::Node&)>& action,
                              int depthLimit = -1);
Engine::Node* SearchHierarchy(Engine::Node& root, const std::function<bool(Engine::Node&)>& accepts,
                              int depthLimit = -1);

// An unknown layer name gives -1.
void ChangeLayersRecursively(Engine::Node& root, std::string_view layerName);
void ChangeLayersRecursively(Engine::Node& root, int layer);

// At the end of the frame, unless forced.
void RemoveAllChildren(Engine::Node& node, bool force = false);
inline void Destroy(Engine::Node& node) {
    node.Destroy();
}
template <class T>
T& GetOrAddComponent(Engine::Node& node) {
    return node.GetOrAdd<T>();
}
template <class T>
T& GetOrAddComponent(const Engine::Component& component) {
    return component.GetNode().GetOrAdd<T>();
}

// Stretches the node over its parent, upright and at scale 1.
void Fill(Engine::Node& node);
void FillWithParent(Engine::Node& node, Engine::Node& parent, bool worldPositionStays = true);
// Makes a content-size fitter take effect now.
void ManualUpdate(const Engine::Component& fitter);

// The size delta that would give the node this size.
Engine::Vec2 GetSizeDelta(const Engine::Node& node, Engine::Vec2 size);
inline float GetSizeDeltaX(const Engine::Node& node, float sizeX) {
    return GetSizeDelta(node, {sizeX, 0}).x;
}
inline float GetSizeDeltaY(const Engine::Node& node, float sizeY) {
    return GetSizeDelta(node, {0, sizeY}).y;
}

Engine::Bounds CalculateRelativeLocalBounds(const Engine::Node& node);
// The node's position taken through the camera and back; zero when there is no camera.
Engine::Vec2 ToWorldPosition(const Engine::Node& node, const Engine::Camera* camera = nullptr);

// The anchored position that would put the pivot of `to` on the pivot of `from`.
Engine::Vec2 ConvertAnchorPos(const Engine::Node& from, const Engine::Node& to);
inline Engine::Vec2 GetAnchorPosFrom(const Engine::Node& node, const Engine::Node& other) {
    return ConvertAnchorPos(node, other);
}

}  // namespace Game::TransformExtensions
