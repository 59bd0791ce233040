// Finds the drawables of every scene, puts them in order and has them draw, within their sprite masks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

class GroupPicture;
class SpriteMask;

class ScenePainter {
public:
    void Paint(DrawList& list);

private:
    // A drawable or a sorting group, in the scope that sorts it. Scope 0 is the scene; each group opens another.
    struct Item {
        uint32_t scope = 0;
        SortKey key;
        uint32_t treeOrder = 0;
        Drawable* drawable = nullptr;
        uint32_t innerScope = 0;
    };
    struct Scope {
        uint32_t parent = 0;
        SortKey key;
        uint32_t firstItem = 0;
        uint32_t itemCount = 0;
        // What shows a group's scope as one picture, if anything does.
        GroupPicture* picture = nullptr;
    };
    struct ScopedMask {
        const SpriteMask* mask = nullptr;
        uint32_t scope = 0;
    };

    void Collect(const Node& node, uint32_t scope);
    void Sort();
    void PaintScope(DrawList& list, uint32_t scope);
    void PaintPictured(DrawList& list, uint32_t scope);
    void CloseMasks(DrawList& list);
    void PaintItem(DrawList& list, const Item& item);

    bool Reaches(const ScopedMask& mask, const Item& item) const;
    void FindMasks(DrawList& list, const Item& item);
    void OpenMasks(DrawList& list, MaskInteraction interaction);

    std::vector<Node*> _roots;
    std::vector<Node*> _newRoots;
    std::optional<uint64_t> _collectedAt;
    std::vector<Item> _items;
    std::vector<Scope> _scopes;
    std::vector<ScopedMask> _masks;

    // Neighbours in the order that have the same masks share one stencil.
    std::vector<const SpriteMask*> _wantedMasks;
    std::vector<const SpriteMask*> _openMasks;
    MaskInteraction _openInteraction = MaskInteraction::None;
};

}  // namespace Engine
