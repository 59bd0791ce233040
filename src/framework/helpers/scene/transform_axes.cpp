/*
 * Gives every placement property the same shape, a Vec3, so that the setters can change single
 * axes of it. They read the value, alter some axes and write all of it back, so Write has to take
 * back unharmed what Read gave. A property with only two axes reads a z of 0, which Write ignores.
 */
#include "framework/helpers/scene/transform_axes.h"

namespace Quendel::TransformAxes {

Engine::Vec3 Read(const Engine::Node& node, Of property) {
    switch (property) {
        case Of::Position: return node.Position();
        case Of::LocalPosition: return node.LocalPosition();
        case Of::Rotation: return Engine::ToEuler(node.Rotation());
        case Of::LocalRotation: return node.LocalEulerAngles();
        case Of::Scale: return node.LocalScale();
        // The depth comes from the local position, so a change to x or y writes the same z back.
        case Of::AnchoredPosition: return {node.AnchoredPosition(), node.LocalPosition().z};
        case Of::OffsetMin: return {node.OffsetMin(), 0};
        case Of::OffsetMax: return {node.OffsetMax(), 0};
        case Of::SizeDelta: return {node.SizeDelta(), 0};
    }
    return {};
}

void Write(Engine::Node& node, Of property, Engine::Vec3 value) {
    switch (property) {
        case Of::Position: return node.SetPosition(value);
        case Of::LocalPosition: return node.SetLocalPosition(value);
        case Of::Rotation: return node.SetRotation(Engine::FromEuler(value));
        case Of::LocalRotation: return node.SetLocalEulerAngles(value);
        case Of::Scale: return node.SetLocalScale(value);
        case Of::AnchoredPosition:
            // Only z changes here; the anchored position goes last and settles x and y.
            node.SetLocalPosition({Engine::Vec2(node.LocalPosition()), value.z});
            return node.SetAnchoredPosition(value);
        // Both offsets are set together, so the other one is passed on as it stands.
        case Of::OffsetMin: return node.SetOffsets(value, node.OffsetMax());
        case Of::OffsetMax: return node.SetOffsets(node.OffsetMin(), value);
        case Of::SizeDelta: return node.SetSizeDelta(value);
    }
}

}  // namespace Quendel::TransformAxes
