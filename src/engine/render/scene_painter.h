// Finds the drawables of every scene, puts them in order and has them draw, within their sprite masks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace Engine {

class GroupPicture;
class SpriteMask;

class ScenePainter {
public:
    // Drawables that draw alone and meet no mask, this many or more in a row, may be drawn in parts on several threads
    // and the parts joined in order, which gives the very list that drawing them one by one gives. Fewer are drawn by
    // the caller alone, and so is a run of fewer than 1,500 while the other threads sleep, as waking them would cost
    // more than it saves.
    static constexpr size_t kSplitFrom = 256;
    // For tests: another count from which to split, whether or not the other threads are awake; 0 goes back to
    // kSplitFrom.
    static void SetSplitFrom(size_t items);
    // How many runs have been drawn in parts so far.
    static uint64_t RunsDrawnInParts();

    void Paint(DrawList& list);

private:
    // A drawable or a sorting group, in the scope that sorts it. Scope 0 is the scene; each group opens another.
    struct Item {
        uint32_t scope = 0;
        SortKey key;
        uint32_t treeOrder = 0;
        Drawable* drawable = nullptr;
        uint32_t innerScope = 0;
        // How many items in a row from this one on, in its scope, draw alone and meet no mask.
        uint32_t aloneRun = 0;
        // The drawable's, kept here so that it can be asked for ahead of its turn without reading the drawable first.
        const Node* node = nullptr;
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
    // A run of items that draw alone and meet no mask, [begin, end) of a scope's items, one by one.
    void PaintAlone(DrawList& list, std::span<const Item> items, size_t begin, size_t end);
    void PaintItem(DrawList& list, const Item& item);
    void DrawItem(DrawList& list, const Item& item);
    // False, with nothing added, where the run is drawn on the caller alone: when there is one thread, when the run is
    // short and the other threads are asleep, or when a part meets what it cannot draw as the whole list would, art not
    // yet on the sheet or a failure.
    bool PaintInParts(DrawList& list, std::span<const Item> run);
    static bool DrawAlone(DrawList& part, std::span<const Item> items);

    bool Reaches(const ScopedMask& mask, const Item& item) const;
    void FindMasks(DrawList& list, const Item& item);
    void OpenMasks(DrawList& list, MaskInteraction interaction);

    std::vector<Node*> _roots;
    std::vector<Node*> _newRoots;
    std::optional<uint64_t> _collectedAt;
    std::vector<Item> _items;
    std::vector<Scope> _scopes;
    std::vector<ScopedMask> _masks;
    // Each on lines of its own, as it is written on its own thread; kept from frame to frame for its memory.
    struct alignas(64) Part {
        DrawList list;
        bool drawn = false;
    };
    std::vector<Part> _parts;
    std::vector<const DrawList*> _drawnParts;

    // Neighbours in the order that have the same masks share one stencil.
    std::vector<const SpriteMask*> _wantedMasks;
    std::vector<const SpriteMask*> _openMasks;
    MaskInteraction _openInteraction = MaskInteraction::None;
};

}  // namespace Engine
