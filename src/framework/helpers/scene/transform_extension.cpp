/*
 * Flips, resets and turns nodes, and walks the tree above and below them. The single-axis changes
 * go through the setters of transform_axes.h, which keep the other axes.
 */
#include "framework/helpers/scene/transform_extension.h"

namespace Quendel::TransformExtension {
namespace {

using Engine::Node;
using Engine::Vec3;

// Dropping the old sign first makes repeated calls harmless: -2 with direction 1 gives 2, and
// stays 2.
float Facing(float scale, int direction) {
    return direction >= 1 ? std::abs(scale) : -std::abs(scale);
}

}  // namespace

void SetX(Node& node, float x) {
    SetAnchoredPosX(node, x);
}
void SetY(Node& node, float y) {
    Setter<Of::AnchoredPosition, Mode::Replace, TransformAxes::Y>{}(node, y);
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
    // Such a direction has no heading, and atan2(0, 0) would turn the node to angle 0.
    if (direction.x == 0 && direction.z == 0) return node;
    node.SetRotation(glm::angleAxis(std::atan2(direction.x, direction.z), Vec3(0, 1, 0)));
    return node;
}

std::vector<Node*> GetChildren(const Node& node) {
    // The copy lets Sort reorder the children without disturbing the list it walks.
    return {node.Children().begin(), node.Children().end()};
}

std::vector<Node*> GetAllChildren(Node& node) {
    std::vector<Node*> all{&node};
    // The list is its own queue: the size is read anew each turn, and an index survives the growth
    // that would invalidate an iterator.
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
