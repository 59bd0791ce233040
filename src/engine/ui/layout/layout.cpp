/*
 * Gathers layout controllers into a pass sorted by depth and runs it. Controllers join a shared
 * list when enabled and leave it when disabled; Update builds its pass from that list and reuses
 * it while the draw order's revision stays the same, whereas Rebuild collects a new one from a
 * subtree and forces it through. Layout::Measure is what groups and fitters call during a pass to
 * settle the wishes of several sources on one node.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/draw_order.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

struct Entry {
    int depth = 0;
    int32_t instanceId = 0;
    Ref<LayoutController> controller;
};

struct Enabled {
    std::vector<LayoutController*> controllers;
    // Their pass in order, kept while the draw order's count stays, which follows all that adds or takes one away
    // and the tree, which gives their depths.
    std::vector<Entry> pass;
    std::optional<uint64_t> passAt;
};

int DepthOf(const Node& node) {
    return node.Parent() != nullptr ? DepthOf(*node.Parent()) + 1 : 0;
}

void Enter(std::vector<Entry>& pass, LayoutController& controller) {
    pass.push_back({DepthOf(controller.GetNode()), controller.InstanceId(), controller});
}

[[gnu::hot]] void Sort(std::vector<Entry>& pass) {
    // Parents come before their children, and the instance id makes the order among equal depths
    // repeatable.
    std::ranges::sort(pass, {}, [](const Entry& entry) { return std::pair(entry.depth, entry.instanceId); });
}

[[gnu::hot]] void Run(const std::vector<Entry>& pass, bool force) {
    // The horizontal axis is finished first, fitting and arranging alike, because the height of
    // wrapped text depends on its final width.
    for (const Axis axis : {kHorizontal, kVertical}) {
        for (const Entry& entry : pass | std::views::reverse) {
            if (entry.controller) Log::Guarded([&] { entry.controller->Fit(axis); });
        }
        for (const Entry& entry : pass) {
            if (entry.controller) Log::Guarded([&] { entry.controller->Arrange(axis, force); });
        }
    }
}

// The winning opinion on one size.
class Vote {
public:
    void Cast(float size, int priority) {
        // A higher priority replaces the size even with a smaller one: 80 at priority 0 gives way
        // to 50 at priority 1. Negative sizes are dropped before their priority can count.
        if (size < 0 || priority < _priority) return;
        _size = priority > _priority ? size : std::max(_size, size);
        _priority = priority;
    }
    float Size() const { return _size; }

private:
    float _size = 0;
    int _priority = INT_MIN;
};

}  // namespace

void Layout::Rebuild(Node& root) {
    Canvas::FitAll();
    std::vector<Entry> pass;
    for (LayoutController* controller : root.GetAllInChildren<LayoutController>()) {
        if (controller->IsEnabled()) Enter(pass, *controller);
    }
    Sort(pass);
    Run(pass, true);
}

[[gnu::hot]] void Layout::Update() {
    Canvas::FitAll();
    Enabled& enabled = Immortal<Enabled>();
    const uint64_t now = DrawOrder::Revision();
    if (enabled.passAt != now) {
        enabled.pass.clear();
        for (LayoutController* controller : enabled.controllers) {
            Enter(enabled.pass, *controller);
        }
        Sort(enabled.pass);
    }
    // An update from inside the pass makes a pass of its own.
    std::vector<Entry> pass = std::move(enabled.pass);
    // With the pass moved out and its stamp cleared, a nested Update must build its own and cannot
    // disturb the entries being walked here.
    enabled.passAt.reset();
    Run(pass, false);
    enabled.pass = std::move(pass);
    // The stamp is the revision read before the run, so a change made during it brings a new pass
    // next time.
    enabled.passAt = now;
}

LayoutSizes Layout::Measure(const Node& node, Axis axis) {
    Vote min, preferred, flexible;
    for (const Component* component : node.Components()) {
        const auto* source = component->IsEnabled() ? ComponentCast<const LayoutSource>(component) : nullptr;
        if (source == nullptr) continue;
        const LayoutSizes sizes = source->Measure(axis);
        min.Cast(sizes.min, source->LayoutPriority());
        preferred.Cast(sizes.preferred, source->LayoutPriority());
        flexible.Cast(sizes.flexible, source->LayoutPriority());
    }
    return {min.Size(), std::max(min.Size(), preferred.Size()), flexible.Size()};
}

void LayoutController::OnEnable() {
    // The list holds plain pointers, so an override of OnEnable or OnDisable has to call the base.
    Immortal<Enabled>().controllers.push_back(this);
}

void LayoutController::OnDisable() {
    std::erase(Immortal<Enabled>().controllers, this);
}

}  // namespace Engine
