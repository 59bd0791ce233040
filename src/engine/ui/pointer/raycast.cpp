/*
 * Answers each query from a fresh snapshot of the scene. The snapshot walks every root, gives each
 * collider and each graphic that takes raycasts a rectangle and a rank, and sorts them topmost
 * first. A point query then takes the targets that contain the point, while Tappables looks for a
 * point on each target where a tap would really arrive. Nodes are held by raw pointer, so a
 * snapshot must not outlive a change to the scene.
 */
#include "engine/ui/pointer/raycast.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/render/sorting_group.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/pointer/box_collider_2d.h"

namespace Engine::Raycast {
namespace {

// A place in the order of painting: the sort key and tree position of each enclosing group or canvas, then its own.
using Rank = std::vector<std::pair<SortKey, int>>;

// A rectangle that stops the pointer.
struct Target {
    Node* node = nullptr;
    Rect local;
    // Upright, and cut to the view.
    Rect world;
    bool isGraphic = false;
    Rank rank;

    bool Contains(Vec2 point) const {
        // The upright box is a cheap first test. For a rotated node it also covers corners outside
        // the rectangle, which the test in the node's own space rejects.
        return world.Contains(point) && local.Contains(node->InverseTransformPoint({point, node->Position().z})) &&
               (!isGraphic || CanvasElement::IsRevealed(*node, point));
    }
};

template <class T>
const T* GetEnabled(const Node& node) {
    const T* component = node.Get<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

Rect WorldBounds(const Node& node, Rect local) {
    Bounds bounds{.center = node.TransformPoint({local.Min(), 0})};
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // outermost. A unit square turned by 45 degrees gets a box about 1.41 wide.
    for (const Vec2 corner : {local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        bounds.Encapsulate(node.TransformPoint({corner, 0}));
    }
    return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

// Every target in view, as the scene stands at one moment.
class Targets {
public:
    Targets() {
        for (Node* root : Scenes::AllRoots()) {
            Visit(*root, {});
        }
        std::ranges::sort(_targets, std::ranges::greater(), &Target::rank);
    }

    const std::vector<Target>& TopmostFirst() const { return _targets; }

    // The list is sorted, so the first match is the topmost. The pointer leads into this object's
    // list and is valid only as long as the object is.
    const Target* At(Vec2 world) const {
        const auto found = std::ranges::find_if(_targets, [&](const Target& each) { return each.Contains(world); });
        return found != _targets.end() ? &*found : nullptr;
    }

private:
    // What a node takes over from its ancestors. The ranks live in the callers' frames.
    struct Context {
        const Rank* group = nullptr;
        const Rank* canvas = nullptr;
        bool blocksRaycasts = true;
    };

    Rank RankWithin(const Rank* outer, SortKey key) const {
        Rank rank = outer != nullptr ? *outer : Rank();
        rank.emplace_back(key, _visited);
        return rank;
    }

    // The context comes by value, so what a node changes reaches its descendants but not its
    // siblings. An inactive node ends the walk of its whole branch.
    void Visit(Node& node, Context context) {
        if (!node.IsActiveInHierarchy()) return;
        ++_visited;
        Rank groupRank, canvasRank;
        if (const auto* group = GetEnabled<SortingGroup>(node)) {
            // A group that sorts at the root starts an empty rank, leaving its enclosing groups
            // out of the comparison.
            groupRank = RankWithin(group->SortsAtRoot() ? nullptr : context.group, group->Sorting());
            context.group = &groupRank;
        }
        if (const auto* canvas = GetEnabled<Canvas>(node); canvas != nullptr && canvas->SortsItself()) {
            canvasRank = RankWithin(context.group, canvas->Sorting());
            context.canvas = &canvasRank;
        }
        // Once an enclosing group has turned raycasts off, no group further down can turn them on
        // again. Colliders do not look at this flag.
        if (const auto* group = GetEnabled<CanvasGroup>(node)) context.blocksRaycasts &= group->BlocksRaycasts();

        if (const auto* collider = GetEnabled<BoxCollider2D>(node)) {
            // The collider itself is not painted, so it borrows the sort key of a drawable found
            // from its node, or a default key when there is none.
            const Drawable* look = node.GetInChildren<Drawable>();
            Add(node, collider->LocalRect(), false,
                RankWithin(context.group, look != nullptr ? look->Sorting() : SortKey{}));
        }
        const auto* graphic = context.canvas != nullptr && context.blocksRaycasts ? GetEnabled<Graphic>(node) : nullptr;
        if (graphic != nullptr && graphic->IsRaycastTarget()) {
            Add(node, graphic->TouchRect(), true, RankWithin(context.canvas, {}));
        }
        for (Node* child : node.Children()) {
            Visit(*child, context);
        }
    }

    void Add(Node& node, Rect local, bool isGraphic, Rank rank) {
        const Rect world = WorldBounds(node, local).Intersection(_view);
        // Targets scaled to nothing or outside the view are dropped here, so the points tried
        // later lie within the view.
        if (world.width > 0 && world.height > 0) _targets.push_back({&node, local, world, isGraphic, std::move(rank)});
    }

    Rect _view = Camera::MainView();
    int _visited = 0;
    std::vector<Target> _targets;
};

Node* TapReceiver(Node* hit) {
    // A click handler takes precedence, and a pointer-down handler counts only when no click
    // handler is found from the hit.
    Node* clicked = FindHandlerNode<PointerClickHandler>(hit);
    return clicked != nullptr ? clicked : FindHandlerNode<PointerDownHandler>(hit);
}

// Tries a grid over the target, from its middle outwards.
std::optional<Vec2> FindOpenPoint(const Targets& targets, const Target& target, const Node* receiver) {
    static constexpr std::array kShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            // The middle row goes first. For a box of 200 by 100 at the origin the points are
            // (100,50), (60,50), (140,50), (20,50), (180,50), then the row at y 30. An opening
            // that falls between the 25 points is not found.
            const Vec2 point = target.world.Min() + Vec2(x, y) * target.world.Size();
            const Target* top = targets.At(point);
            // Another target on top is fine as long as it leads to the same receiver, as a picture
            // inside a button may.
            if (top != nullptr && TapReceiver(top->node) == receiver) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Node*> All(Vec2 screenPoint) {
    const Targets targets;
    std::vector<Node*> hits;
    for (const Target& target : targets.TopmostFirst()) {
        // A node with both a collider and a graphic can appear twice.
        if (target.Contains(ScreenToWorld(screenPoint))) hits.push_back(target.node);
    }
    return hits;
}

Node* Top(Vec2 screenPoint) {
    const std::vector<Node*> hits = All(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool IsOverCanvas(Vec2 screenPoint) {
    const Targets targets;
    const Target* top = targets.At(ScreenToWorld(screenPoint));
    return top != nullptr && top->isGraphic;
}

std::vector<Tappable> Tappables() {
    const Targets targets;
    std::vector<Tappable> tappables;
    std::set<const Node*> listed;
    for (const Target& target : targets.TopmostFirst()) {
        Node* receiver = TapReceiver(target.node);
        if (receiver == nullptr || listed.contains(receiver)) continue;
        if (const auto* control = GetEnabled<Selectable>(*receiver); control && !control->AcceptsInput()) continue;
        if (const auto point = FindOpenPoint(targets, target, receiver)) {
            tappables.push_back({receiver, WorldToScreen(*point)});
            // A receiver is listed only once a point was found, so when one of its targets is
            // fully covered, a lower one still gets its try.
            listed.insert(receiver);
        }
    }
    return tappables;
}

}  // namespace Engine::Raycast
