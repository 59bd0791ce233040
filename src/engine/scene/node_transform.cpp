// The transform and the rectangle of a node. The world matrix and the size are worked out on demand and kept until the
// node or an ancestor changes.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>

#include "engine/scene/node.h"

namespace Engine {

template <class T>
void Node::Change(T& member, const T& value, Staleness staleness) {
    if (member == value) return;
    member = value;
    Invalidate(staleness);
}

[[gnu::hot]] void Node::Invalidate(Staleness staleness) {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, _parent) == kMovingLinesAt && offsetof(Node, _world) == kMovingLinesAt + 64 &&
                      offsetof(Node, _hasChildren) < kMovingLinesAt + 64,
                  "AskForMovingLines asks for the lines that hold the placement and the matrix");
#pragma clang diagnostic pop
    const Staleness was = _stale;
    _stale = std::max(was, staleness);
    // Below a stale node everything is wholly stale already, so a second change stops here. That is why the children
    // are made wholly stale even when this node has only moved: were they only out of place, a turn of this node that
    // came next would stop here and leave them their old axes.
    if (was != Staleness::Fresh || !_hasChildren) return;
    for (Node* child : _children) {
        child->Invalidate();
    }
}

// Read in place by both of the next two: a frame of moving nodes works out each one's matrix here.
[[gnu::always_inline]] inline void Node::Recompute(Staleness stale) const {
    // AnchorSpan and LocalPosition.
    const Vec2 parentSize = _parent != nullptr ? _parent->_size : Vec2(0);
    _size = (_parent != nullptr ? parentSize * (_anchorMax - _anchorMin) : Vec2(0)) + _sizeDelta;
    const Vec2 anchorPoint =
        _parent != nullptr ? parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) : Vec2(0);
    const Vec4 place(_anchoredPosition + Vec3(anchorPoint, 0), 1);
    if (stale == Staleness::Placement) {
        // The last column of the product, worked out as the whole product works it out.
        if (_parent == nullptr) {
            _world[3] = place;
        } else {
            const Mat4& parent = _parent->_world;
            _world[3] = parent[0] * place[0] + parent[1] * place[1] + parent[2] * place[2] + parent[3] * place[3];
        }
        return;
    }
    Mat4 local = _rotation == kNoRotation ? Mat4(1) : glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= _scale[axis];
    }
    local[3] = place;
    _world = _parent != nullptr ? _parent->_world * local : local;
}

[[gnu::hot]] void Node::Recompute() const {
    // The parent's size is worked out with its matrix.
    if (_parent != nullptr && _parent->_stale != Staleness::Fresh) _parent->Recompute();
    Recompute(_stale);
    _stale = Staleness::Fresh;
}

const Mat4& Node::SharedWorldMatrix() const {
    std::atomic_ref<Staleness> stale(_stale);
    Staleness seen = stale.load(std::memory_order_acquire);
    if (seen == Staleness::Fresh) return _world;
    if (seen != Staleness::Claimed &&
        stale.compare_exchange_strong(seen, Staleness::Claimed, std::memory_order_acquire)) {
        // A thread waits only for an ancestor of what it has claimed, so two never wait for each other.
        if (_parent != nullptr) _parent->SharedWorldMatrix();
        Recompute(seen);
        stale.store(Staleness::Fresh, std::memory_order_release);
        return _world;
    }
    // Another thread has it, and is a matrix product or a few away from done.
    while (stale.load(std::memory_order_acquire) != Staleness::Fresh) {
        std::this_thread::yield();
    }
    return _world;
}

Vec2 Node::AnchorSpan() const {
    return _parent != nullptr ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    if (_parent == nullptr) return Vec2(0);
    return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

[[gnu::hot]] Vec3 Node::LocalPosition() const {
    return _anchoredPosition + Vec3(AnchorPoint(), 0);
}

[[gnu::hot]] void Node::SetLocalPosition(Vec3 position) {
    Change(_anchoredPosition, position - Vec3(AnchorPoint(), 0), Staleness::Placement);
}

void Node::SetLocalScale(Vec3 scale) {
    Change(_scale, scale, Staleness::Whole);
}

void Node::SetLocalRotation(Quat rotation) {
    Change(_rotation, rotation, Staleness::Whole);
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return _parent != nullptr ? _parent->Rotation() * _rotation : _rotation;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return _parent != nullptr ? _parent->WorldScale() * _scale : _scale;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    const Vec3 unturned = glm::conjugate(_rotation) * (inParent - LocalPosition());
    return glm::mix(unturned / _scale, Vec3(0), glm::equal(_scale, Vec3(0)));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(_anchorMin, min, Staleness::Placement);
    Change(_anchorMax, max, Staleness::Placement);
}

void Node::SetPivot(Vec2 pivot) {
    Change(_pivot, pivot, Staleness::Placement);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Change(_anchoredPosition, Vec3(position, _anchoredPosition.z), Staleness::Placement);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    Change(_sizeDelta, sizeDelta, Staleness::Placement);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * _pivot);
}

void Node::Stretch(float margin) {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(margin), Vec2(-margin));
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

bool Node::ContainsWorldPoint(Vec2 world) const {
    const Vec3 scale = WorldScale();
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(InverseTransformPoint(Vec3(world, Position().z)));
}

}  // namespace Engine
