/*
 * Measures boxes and nodes as rectangles on the screen. Corners are projected one by one and
 * gathered in an Enclosure, which yields their common rectangle, or an empty one if nothing was
 * added. The clipped variants also replace corners off the screen by the points where the box's
 * edges cross the screen's border, and report boxes that are too far out. Combined results are
 * built by adding the single rectangles to another Enclosure.
 */
#include "game/common/utilities/geometry/screen_rects.h"

#include <array>

#include "engine/ui/canvas.h"
#include "game/common/utilities/geometry/screen_markers.h"

namespace Game {

using Engine::Bounds;
using Engine::Camera;
using Engine::Node;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

namespace TransformUtility {
namespace {

// Bit n of a corner's index picks the far side on axis n, so its neighbours differ from it in one bit.
using Corners = std::array<Vec3, 8>;
// Four corners make up a whole face of the box, so a box with one face off the screen already
// counts as out.
constexpr int kMostCornersOffScreen = 3;

template <class Map>
Corners CornersOf(const Bounds& box, Map map) {
    Corners corners{};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Index 5 has bits 1 and 4 set, and so takes the far x, the near y and the far z.
        corners[i] = map(glm::mix(box.Min(), box.Max(), glm::bvec3(i & 1, i & 2, i & 4)));
    }
    return corners;
}

Vec3 Project(const Camera* camera, Vec3 world) {
    return camera != nullptr ? camera->WorldToScreen(world) : world;
}

// Collects the rectangle around some points.
class Enclosure {
public:
    void Add(Vec2 point) {
        // Starts from the first point and not from a default box, which would pull the origin into
        // the result.
        if (!_box) _box = Bounds{Vec3(point, 0)};
        _box->Encapsulate(Vec3(point, 0));
    }
    void Add(const Corners& corners) {
        for (const Vec3 corner : corners) {
            Add(corner);
        }
    }
    // An empty rectangle adds nothing, wherever it lies.
    void Add(const Rect& rect) {
        // Both sides must be zero for this: a rectangle that is flat on one axis only still
        // counts.
        if (rect.Size() == Vec2(0)) return;
        Add(rect.Min());
        Add(rect.Max());
    }
    Rect ToRect() const { return _box ? Rect::FromMinMax(_box->Min(), _box->Max()) : Rect(); }

private:
    std::optional<Bounds> _box;
};

bool IsOnScreen(Vec2 point) {
    return glm::all(glm::greaterThanEqual(point, Vec2(0))) &&
           glm::all(glm::lessThanEqual(point, Engine::Screen::Size()));
}

void AddBorderCrossings(Vec3 from, Vec3 to, Enclosure& enclosure) {
    // A corner behind the camera has been mirrored, so the line from it to a visible one is not
    // the edge seen on the screen.
    if (from.z < 0 || to.z < 0 || from.x == to.x) return;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float border : {0.0f, Engine::Screen::Size()[axis]}) {
            // The share of the way at which the edge meets the border: from -100 to 300 it crosses
            // 0 at 0.25. An edge level on y divides by zero here, and the infinity or NaN then
            // fails the range test below.
            const float t = (border - from[axis]) / (to[axis] - from[axis]);
            Vec2 crossing = Engine::LerpUnclamped(from, to, t);
            // Rounding could leave the point just beyond the border, and IsOnScreen would then
            // drop it.
            crossing[axis] = border;
            if (t >= 0 && t <= 1 && IsOnScreen(crossing)) enclosure.Add(crossing);
        }
    }
}

Bounds Frustum(const Camera& camera) {
    return Bounds::FromMinMax(camera.ViewportToWorld({0, 0, camera.nearClip}),
                              camera.ViewportToWorld({1, 1, camera.farClip}));
}

}  // namespace

Rect BoundsToScreenRect(const Camera* camera, const Bounds& box) {
    return BoundsToScreenRect(camera, std::span(&box, 1));
}

Rect BoundsToScreenRect(const Camera* camera, std::span<const Bounds> boxes, bool isInFrustumCheck) {
    Enclosure enclosure;
    for (const Bounds& box : boxes) {
        // Boxes skipped here leave no trace; if all are skipped, the result is the empty
        // rectangle.
        if (isInFrustumCheck && !box.Intersects(Frustum(*Engine::Ref(camera)))) continue;
        enclosure.Add(CornersOf(box, [camera](Vec3 corner) { return Project(camera, corner); }));
    }
    return enclosure.ToRect();
}

// Projects two corners instead of eight. Under a turned camera the other six may reach further,
// and this rectangle does not cover them.
Rect BoundsToScreenRectMinMax(const Camera* camera, const Bounds& box) {
    Enclosure enclosure;
    enclosure.Add(Project(camera, box.Min()));
    enclosure.Add(Project(camera, box.Max()));
    return enclosure.ToRect();
}

Rect CalculateScreenRect(const Node& node, const Camera* camera, bool cutDecimals) {
    if (Engine::Canvas::RootOf(node) != nullptr) {
        // Corners 0 and 2 are taken as opposite ones and are not sorted, which is how a mirrored
        // rectangle keeps its negative size.
        const Vec2 min = Project(camera, node.WorldCorners()[0]);
        const Vec2 max = Project(camera, node.WorldCorners()[2]);
        // Truncation goes towards zero, so 10.9 becomes 10 and -10.9 becomes -10. Nodes outside a
        // canvas ignore this flag.
        return cutDecimals ? Rect::FromMinMax(glm::trunc(min), glm::trunc(max)) : Rect::FromMinMax(min, max);
    }
    Enclosure enclosure;
    if (const std::optional<Bounds> local = LocalRendererBounds(node)) {
        // Each corner passes through the node's transform before projection, so the node's
        // rotation is taken into account.
        enclosure.Add(CornersOf(*local, [&](Vec3 corner) { return Project(camera, node.TransformPoint(corner)); }));
    }
    return enclosure.ToRect();
}

Rect RectTransformToScreenSpace(std::span<Node* const> nodes, const Camera* camera) {
    Enclosure enclosure;
    for (const Node* node : nodes) {
        // A node with nothing to measure gives an empty rectangle, which the enclosure ignores, so
        // it does not drag the result to the origin.
        enclosure.Add(CalculateScreenRect(*node, camera));
    }
    return enclosure.ToRect();
}

std::optional<Rect> ScreenRectToLocalRectInRectangle(const Node& node, const Rect& screenRect, const Camera* camera) {
    const std::optional<Vec2> min = MathUtility::ScreenToLocalPoint(node, screenRect.Min(), camera);
    const std::optional<Vec2> max = MathUtility::ScreenToLocalPoint(node, screenRect.Max(), camera);
    if (!min || !max) return std::nullopt;
    return Rect::FromMinMax(*min, *max);
}

ClippedRect CalculateScreenRectFromBound(const Node& node, const Camera* camera, const Bounds& box) {
    if (camera == nullptr) return {};
    // The box has the node's scale in it already.
    const Vec3 scale = glm::mix(node.LocalScale(), Vec3(1), glm::equal(node.LocalScale(), Vec3(0)));
    const Corners corners = CornersOf(box, [&](Vec3 corner) {
        return MathUtility::CalculateScreenPosition(node.TransformPoint(corner / scale), *camera);
    });
    // Needs a test of its own, because IsOnScreen looks at x and y alone and a mirrored corner
    // behind the camera can pass it.
    const bool allBehind = std::ranges::all_of(corners, [](Vec3 corner) { return corner.z < 0; });
    if (allBehind || std::ssize(corners) - std::ranges::count_if(corners, IsOnScreen) > kMostCornersOffScreen)
        return {.outOfScreen = true};

    Enclosure enclosure;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (IsOnScreen(corners[i])) {
            enclosure.Add(corners[i]);
            continue;
        }
        for (const size_t bit : {1, 2, 4}) {
            // Flipping one bit gives the neighbour along one axis, such as 5 ^ 1 = 4. An edge with
            // one end on the screen is handled from its other end.
            AddBorderCrossings(corners[i], corners[i ^ bit], enclosure);
        }
    }
    return {enclosure.ToRect()};
}

ClippedRect CalculateCombineScreenRect(const NodeBounds& unscaledBounds, const Camera* camera) {
    Enclosure enclosure;
    bool outOfScreen = false;
    for (const auto& [node, box] : unscaledBounds) {
        const ClippedRect one = CalculateScreenRectFromBound(*node, camera, box);
        // A box that is out adds an empty rectangle and so does not change the union, but one such
        // box is enough to set the flag for all.
        enclosure.Add(one.rect);
        outOfScreen |= one.outOfScreen;
    }
    return {enclosure.ToRect(), outOfScreen};
}

}  // namespace TransformUtility

// Compares with the main camera's view rectangle, so the position must be in the same space as
// that. Unlike IsOnScreen, this treats a point on the edge as off.
bool ScreenUtility::IsPositionOffScreen(Vec2 position) {
    const Rect view = Camera::MainView();
    return glm::any(glm::lessThanEqual(position, view.Min())) || glm::any(glm::greaterThanEqual(position, view.Max()));
}

}  // namespace Game
