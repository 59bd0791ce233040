#include "framework/helpers/scene/transform_extension.h"

namespace Quendel::TransformExtension {
namespace {

using Engine::Node;
using Engine::Vec3;

Node& With(Node& node, void (Node::*set)(Vec3), Vec3 value) {
    (node.*set)(value);
    return node;
}

float Facing(float scale, int direction) {
    return direction >= 1 ? std::abs(scale) : -std::abs(scale);
}

}  // namespace

Node& SetPosX(Node& node, float x) {
    return With(node, &Node::SetPosition, SetX(node.Position(), x));
}
Node& SetPosY(Node& node, float y) {
    return With(node, &Node::SetPosition, SetY(node.Position(), y));
}
Node& SetPosZ(Node& node, float z) {
    return With(node, &Node::SetPosition, SetZ(node.Position(), z));
}

Node& AddPosX(Node& node, float amount) {
    return SetPosX(node, node.Position().x + amount);
}
Node& AddPosY(Node& node, float amount) {
    return SetPosY(node, node.Position().y + amount);
}
Node& AddPosZ(Node& node, float amount) {
    return SetPosZ(node, node.Position().z + amount);
}

Node& SetLocalPosX(Node& node, float x) {
    return With(node, &Node::SetLocalPosition, SetX(node.LocalPosition(), x));
}
Node& SetLocalPosY(Node& node, float y) {
    return With(node, &Node::SetLocalPosition, SetY(node.LocalPosition(), y));
}
Node& SetLocalPosZ(Node& node, float z) {
    return With(node, &Node::SetLocalPosition, SetZ(node.LocalPosition(), z));
}

Node& SetScaleX(Node& node, float x) {
    return With(node, &Node::SetLocalScale, SetX(node.LocalScale(), x));
}
Node& SetScaleY(Node& node, float y) {
    return With(node, &Node::SetLocalScale, SetY(node.LocalScale(), y));
}
Node& SetScaleZ(Node& node, float z) {
    return With(node, &Node::SetLocalScale, SetZ(node.LocalScale(), z));
}

void SetX(Node& node, float x) {
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}
void SetY(Node& node, float y) {
    node.SetAnchoredPosition({node.AnchoredPosition().x, y});
}

Node& SetAnchoredPosX(Node& node, float x) {
    SetX(node, x);
    return node;
}

Node& FlipX(Node& node) {
    return SetScaleX(node, -node.LocalScale().x);
}
Node& FlipX(Node& node, int direction) {
    return SetScaleX(node, Facing(node.LocalScale().x, direction));
}
Node& FlipY(Node& node) {
    return SetScaleY(node, -node.LocalScale().y);
}
Node& FlipY(Node& node, int direction) {
    return SetScaleY(node, Facing(node.LocalScale().y, direction));
}

Node& Reset(Node& node) {
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(Engine::kNoRotation);
    node.SetLocalScale(1);
    return node;
}

Node& LookAtDirection(Node& node, Vec3 direction) {
    if (direction.x == 0 && direction.z == 0) return node;
    node.SetRotation(glm::angleAxis(std::atan2(direction.x, direction.z), Vec3(0, 1, 0)));
    return node;
}

std::vector<Node*> GetChildren(const Node& node) {
    return {node.Children().begin(), node.Children().end()};
}

std::vector<Node*> GetAllChildren(Node& node) {
    std::vector<Node*> all{&node};
    for (size_t next = 0; next < all.size(); ++next) {
        const auto children = all[next]->Children();
        all.insert(all.end(), children.begin(), children.end());
    }
    return all;
}

int HierarchyDeep(const Node& node) {
    return node.Parent() != nullptr ? 1 + HierarchyDeep(*node.Parent()) : 0;
}

}  // namespace Quendel::TransformExtension
