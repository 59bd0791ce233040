#include "engine/render/scene_painter.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/prefetch.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_shapes.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

GroupPicture* PictureOf(const Node& node) {
    for (Component* component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* picture = ComponentCast<GroupPicture>(component)) return picture;
    }
    return nullptr;
}

// Whether all that is drawn on and below the node sorts on that layer.
bool AllOnLayer(const Node& node, SortingLayer layer) {
    if (!node.IsActiveInHierarchy()) return true;
    for (const Component* component : node.Components()) {
        const auto* drawable = ComponentCast<Drawable>(component);
        if (drawable != nullptr && component->IsEnabled() && drawable->Sorting().layer != layer) return false;
    }
    return std::ranges::all_of(node.Children(), [layer](const Node* child) { return AllOnLayer(*child, layer); });
}

bool IsUprightRectangle(const SpriteMask& mask) {
    const Mat4& world = mask.GetNode().WorldMatrix();
    return !mask.Sprite() && world[0].y == 0 && world[1].x == 0;
}

Rect WorldBoundsOf(DrawList& list, const Component& component, Rect local) {
    list.SetTransform(component.GetNode().WorldMatrix());
    return list.WorldBounds(local);
}

bool IsAlone(const Drawable* drawable) {
    return drawable != nullptr && drawable->DrawsAlone() && drawable->MaskInteraction() == MaskInteraction::None;
}

// A part of fewer would cost more in handing out than it saves. Several parts for each thread let one that starts
// late, or reaches the scene's memory more slowly, draw fewer.
constexpr size_t kItemsPerPart = 32;
constexpr size_t kPartsPerThread = 4;
// Fewer than this are split only while the other threads are awake: waking them takes longer than they save.
constexpr size_t kSplitAsleepFrom = 1500;
std::optional<size_t> splitFrom;
uint64_t runsDrawnInParts = 0;

}  // namespace

void ScenePainter::SetSplitFrom(size_t items) {
    splitFrom = items != 0 ? std::optional(items) : std::nullopt;
}

uint64_t ScenePainter::RunsDrawnInParts() {
    return runsDrawnInParts;
}

[[gnu::hot]] void ScenePainter::Paint(DrawList& list) {
    // The walk over the whole tree is kept while nothing that it reads has changed: the roots, and all that the draw
    // order's count follows.
    Scenes::CollectRoots(_newRoots);
    if (_newRoots != _roots || _collectedAt != DrawOrder::Revision()) {
        std::swap(_roots, _newRoots);
        _collectedAt = DrawOrder::Revision();
        _items.clear();
        _masks.clear();
        _scopes.assign(1, {});
        for (const Node* root : _roots) {
            Collect(*root, 0);
        }
        Sort();
    }

    _openMasks.clear();
    PaintScope(list, 0);
    list.ResetState();
}

void ScenePainter::Collect(const Node& node, uint32_t scope) {
    if (!node.IsActiveInHierarchy()) return;
    // A group takes in its own node, wherever it stands among the components.
    for (const Component* component : node.Components()) {
        const auto* group = ComponentCast<SortingGroup>(component);
        if (group == nullptr || !group->IsEnabled()) continue;
        GroupPicture* picture = PictureOf(node);
        if (picture != nullptr && !AllOnLayer(node, group->Sorting().layer)) continue;
        const uint32_t outer = group->SortsAtRoot() ? 0 : scope;
        scope = uint32_t(_scopes.size());
        _scopes.push_back({.parent = outer, .key = group->Sorting(), .picture = picture});
        _items.push_back({outer, group->Sorting(), uint32_t(_items.size()), nullptr, scope});
    }
    for (Component* component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* drawable = ComponentCast<Drawable>(component)) {
            _items.push_back({.scope = scope,
                              .key = drawable->Sorting(),
                              .treeOrder = uint32_t(_items.size()),
                              .drawable = drawable,
                              .node = &node});
        } else if (const auto* mask = ComponentCast<SpriteMask>(component)) {
            _masks.push_back({mask, scope});
        }
    }
    for (const Node* child : node.Children()) {
        Collect(*child, scope);
    }
}

void ScenePainter::Sort() {
    const auto before = [](const Item& a, const Item& b) {
        return std::tie(a.scope, a.key, a.treeOrder) < std::tie(b.scope, b.key, b.treeOrder);
    };
    if (!std::ranges::is_sorted(_items, before)) std::ranges::sort(_items, before);
    for (uint32_t i = 0; i < _items.size(); ++i) {
        Scope& scope = _scopes[_items[i].scope];
        if (scope.itemCount++ == 0) scope.firstItem = i;
    }
    for (size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        if (!IsAlone(item.drawable)) continue;
        const bool goesOn = i + 1 < _items.size() && _items[i + 1].scope == item.scope;
        item.aloneRun = 1 + (goesOn ? _items[i + 1].aloneRun : 0);
    }
}

namespace {

// A frame of many drawables waits mostly for memory: each drawable and its node are asked for ahead of their turn, the
// node's lines to be written, as those of a node that moved are.
constexpr size_t kAhead = 8;
constexpr size_t kDrawableBytes = 192;

template <class Item>
void AskFor(const Item& item) {
    if (item.drawable == nullptr) return;
    Prefetch<kDrawableBytes>(item.drawable);
    Node::AskForMovingLinesToWrite(item.node);
}

// Before the first: those that the first few turns would have asked for.
template <class Item>
void AskFirst(std::span<const Item> items) {
    for (size_t i = 0; i < std::min(kAhead, items.size()); ++i) {
        AskFor(items[i]);
    }
}

template <class Item>
void AskAhead(std::span<const Item> items, size_t i) {
    if (i + kAhead < items.size()) AskFor(items[i + kAhead]);
}

}  // namespace

[[gnu::hot]] void ScenePainter::PaintScope(DrawList& list, uint32_t scope) {
    const std::span<const Item> items = std::span(_items).subspan(_scopes[scope].firstItem, _scopes[scope].itemCount);
    AskFirst(items);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.aloneRun > 0) {
            // The whole run at once: from its first item, aloneRun reaches its end.
            const size_t end = i + item.aloneRun;
            if (item.aloneRun < splitFrom.value_or(kSplitFrom) ||
                !PaintInParts(list, items.subspan(i, item.aloneRun))) {
                PaintAlone(list, items, i, end);
            }
            i = end - 1;
            continue;
        }
        AskAhead(items, i);
        if (item.drawable != nullptr) {
            PaintItem(list, item);
        } else if (_scopes[item.innerScope].picture != nullptr) {
            PaintPictured(list, item.innerScope);
        } else {
            PaintScope(list, item.innerScope);
        }
    }
}

[[gnu::hot]] bool ScenePainter::PaintInParts(DrawList& list, std::span<const Item> run) {
    const size_t parts = Parallel::Chunks(run.size(), kItemsPerPart, kPartsPerThread);
    if (parts == 1) return false;
    const bool helped = Parallel::Awake() + 1 >= std::min(parts, Parallel::Threads());
    if (!splitFrom && run.size() < kSplitAsleepFrom && !helped) return false;
    if (_parts.size() < parts) _parts.resize(parts);
    // No mask is open for any of them, as for the first one drawn by itself.
    CloseMasks(list);
    Parallel::For(
        run.size(), kItemsPerPart,
        [&](size_t part, size_t begin, size_t end) {
            Part& into = _parts[part];
            into.list.BeginPart(list);
            into.drawn = DrawAlone(into.list, run.subspan(begin, end - begin));
        },
        kPartsPerThread);
    _drawnParts.clear();
    for (const Part& part : std::span(_parts).first(parts)) {
        if (!part.drawn) return false;
        _drawnParts.push_back(&part.list);
    }
    list.AddParts(_drawnParts);
    ++runsDrawnInParts;
    return true;
}

// Each item as PaintItem draws it with no mask to open, reading the matrices as threads that share them may. A failure
// is left to the caller to log, drawing them again one by one.
[[gnu::hot]] bool ScenePainter::DrawAlone(DrawList& part, std::span<const Item> items) {
    AskFirst(items);
    for (size_t i = 0; i < items.size(); ++i) {
        AskAhead(items, i);
        Drawable& drawable = *items[i].drawable;
        part.SetTransform(items[i].node->SharedWorldMatrix());
        try {
            drawable.Draw(part);
        } catch (...) {
            return false;
        }
    }
    return !part.MissedArt();
}

// A picture is painted from a list of its own and shown outside every mask, with none left open in either list.
void ScenePainter::PaintPictured(DrawList& list, uint32_t scope) {
    CloseMasks(list);
    const auto draw = [&](DrawList& into) {
        PaintScope(into, scope);
        CloseMasks(into);
    };
    if (!_scopes[scope].picture->Show(list, draw)) PaintScope(list, scope);
}

void ScenePainter::CloseMasks(DrawList& list) {
    if (_openMasks.empty() && _openInteraction == MaskInteraction::None) return;
    list.ResetState();
    _openMasks.clear();
    _openInteraction = MaskInteraction::None;
}

[[gnu::hot]] void ScenePainter::PaintAlone(DrawList& list, std::span<const Item> items, size_t begin, size_t end) {
    // They meet no mask, so none is looked for: those that are open close, and a drawable that draws alone leaves them
    // closed.
    CloseMasks(list);
    for (size_t i = begin; i < end; ++i) {
        AskAhead(items, i);
        DrawItem(list, items[i]);
    }
}

[[gnu::hot]] void ScenePainter::PaintItem(DrawList& list, const Item& item) {
    const MaskInteraction interaction = item.drawable->MaskInteraction();
    FindMasks(list, item);
    if (_wantedMasks.empty() && interaction == MaskInteraction::VisibleInsideMask) return;
    if (_wantedMasks != _openMasks || interaction != _openInteraction) OpenMasks(list, interaction);
    DrawItem(list, item);
}

[[gnu::hot]] void ScenePainter::DrawItem(DrawList& list, const Item& item) {
    list.SetTransform(item.node->WorldMatrix());
    try {
        item.drawable->Draw(list);
    } catch (...) {
        Log::Failure(std::current_exception(), item.drawable->GetNode().Name());
        list.ResetState();
        _openMasks.clear();
    }
}

bool ScenePainter::Reaches(const ScopedMask& mask, const Item& item) const {
    // From outside a group, all that is in it stands at the group's place.
    SortKey key = item.key;
    for (uint32_t scope = item.scope; scope != mask.scope; scope = _scopes[scope].parent) {
        if (scope == 0) return false;
        key = _scopes[scope].key;
    }
    return mask.mask->Reaches(key);
}

void ScenePainter::FindMasks(DrawList& list, const Item& item) {
    _wantedMasks.clear();
    if (item.drawable->MaskInteraction() == MaskInteraction::None) return;
    const std::optional<Rect> drawn = item.drawable->DrawnRect();
    const Rect bounds = drawn ? WorldBoundsOf(list, *item.drawable, *drawn) : list.View();
    for (const ScopedMask& scoped : _masks) {
        if (Reaches(scoped, item) && bounds.Overlaps(WorldBoundsOf(list, *scoped.mask, scoped.mask->LocalRect()))) {
            _wantedMasks.push_back(scoped.mask);
        }
    }
}

void ScenePainter::OpenMasks(DrawList& list, MaskInteraction interaction) {
    list.ResetState();
    _openMasks = _wantedMasks;
    _openInteraction = interaction;
    if (_openMasks.empty()) return;

    const bool inside = interaction == MaskInteraction::VisibleInsideMask;
    if (const SpriteMask& only = *_openMasks.front(); inside && _openMasks.size() == 1 && IsUprightRectangle(only)) {
        list.SetTransform(only.GetNode().WorldMatrix());
        list.PushClip(only.LocalRect());
        return;
    }
    list.BeginMask();
    for (const SpriteMask* mask : _openMasks) {
        const Sprite shape = mask->Sprite() ? mask->Sprite() : Sprite::White();
        list.SetTransform(mask->GetNode().WorldMatrix());
        DrawSliced(list, shape, mask->LocalRect(), {}, 1 / shape.PixelsPerUnit());
    }
    list.EndMask(inside ? MaskMode::Inside : MaskMode::Outside);
}

}  // namespace Engine
