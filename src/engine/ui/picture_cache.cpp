#include "engine/ui/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/screen.h"

namespace Engine {
namespace {

// How many draws what the subtree draws must hold still before it is painted into a picture, unless it changed in one
// step from what had held still.
constexpr int kDrawsToHold = 3;
// For one that follows whole pixels, which poses as its node slides and never for what it holds: half a second, so
// that a subtree with something in it that moves by itself, as a twinkle, is drawn as it is.
constexpr int kDrawsToHoldSliding = 30;
// How many more before the poses that it holds get pictures of their own: painting one costs about as much as drawing
// the subtree as it is, so a subtree whose content changes every second or so is left with one picture.
constexpr int kDrawsToSettle = 120;
// The most pictures of one subtree, each for a pose: enough for a pulse, which takes about as many scales as it poses
// in half a beat.
constexpr size_t kMostPoses = 32;
// The most room that one picture may take on the sheet, in pixels.
constexpr int kLargestSide = 2048;
constexpr int kLargestArea = GraphicsDevice::kTextureWidth * GraphicsDevice::kTextureHeight / 16;
// How far a corner may stray, in pixels, and its texture coordinates, for a quad to be taken as the same.
constexpr float kPositionSlack = 1.0f / 64;
constexpr float kUvSlack = 1.0f / (64 * GraphicsDevice::kTextureWidth);
// The same for a glyph's edge, which follows the scale, as a share of its value.
constexpr float kEdgeSlack = 1e-4f;
// How many times smaller than the scale that what it holds was last taken at a parent's scale may be for that one to
// still be the scale that it is compared at.
constexpr float kParentShrink = 1.25f;
// Nothing is left out for being off the screen: the node may yet move onto it.
constexpr float kFar = 1e7f;
constexpr Rect kEverywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};

bool Near(float a, float b, float slack) {
    return std::abs(a - b) <= slack;
}

bool AlikeCorners(const Vertex& a, const Vertex& b) {
    const float edge = kEdgeSlack * std::max({1.0f, std::abs(a.gain), std::abs(a.bias)});
    return a.color == b.color && a.grey == b.grey && Near(a.position.x, b.position.x, kPositionSlack) &&
           Near(a.position.y, b.position.y, kPositionSlack) && Near(a.uv.x, b.uv.x, kUvSlack) &&
           Near(a.uv.y, b.uv.y, kUvSlack) && Near(a.gain, b.gain, edge) && Near(a.bias, b.bias, edge);
}

// The inverse of a transform on the plane; none when it squashes the plane to nothing.
std::optional<Mat4> PlaneInverse(const Mat4& world) {
    const Vec2 x = world[0];
    const Vec2 y = world[1];
    const float determinant = x.x * y.y - x.y * y.x;
    if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
    Mat4 inverse(1);
    inverse[0] = Vec4(y.y, -x.y, 0, 0) / determinant;
    inverse[1] = Vec4(-y.x, x.x, 0, 0) / determinant;
    const Vec2 origin = world[3];
    inverse[3] = Vec4(-(Vec2(inverse[0]) * origin.x + Vec2(inverse[1]) * origin.y), 0, 1);
    return inverse;
}

float Area(Vec2 x, Vec2 y) {
    return std::abs(x.x * y.y - x.y * y.x);
}

}  // namespace

void PictureCache::Quads::Take(const DrawList& list, float scale) {
    vertices.assign(list.Vertices().begin(), list.Vertices().end());
    batches.assign(list.Batches().begin(), list.Batches().end());
    pixelsPerUnit = scale;
}

bool PictureCache::Quads::IsLike(const DrawList& list, float scale) const {
    return scale == pixelsPerUnit && std::ranges::equal(batches, list.Batches()) &&
           std::ranges::equal(vertices, list.Vertices(), AlikeCorners);
}

bool PictureCache::Pose::IsLike(const Pose& other, float across, bool anyMove) const {
    // An axis that differs moves the far side of the picture by that share of its width.
    const float slack = kPositionSlack / std::max(across, 1.0f);
    const auto alike = [slack](Vec2 a, Vec2 b) { return glm::length(a - b) <= slack * glm::length(b); };
    const Vec2 shift = origin - other.origin;
    return alike(x, other.x) && alike(y, other.y) &&
           (anyMove || glm::all(glm::lessThanEqual(glm::abs(shift - glm::round(shift)), Vec2(kPositionSlack))));
}

Mat4 PictureCache::Pose::ToPixels() const {
    Mat4 matrix(1);
    matrix[0] = Vec4(x, 0, 0);
    matrix[1] = Vec4(y, 0, 0);
    matrix[3] = Vec4(origin, 0, 1);
    return matrix;
}

bool PictureCache::Picture::IsOf(const DrawList& posed, const Frame& now) const {
    return frame == now && std::ranges::equal(quads->batches, posed.Batches()) &&
           std::ranges::equal(quads->vertices, posed.Vertices());
}

bool PictureCache::Show(DrawList& list, const std::function<void(DrawList&)>& draw) {
    _pictured = _shownAsPainted = false;
    if (!Renderer::ShowsPictures()) return false;
    const Node& node = GetNode();
    const std::optional<Mat4> worldToNode = PlaneInverse(node.WorldMatrix());
    if (!worldToNode) return false;
    // What it holds is compared in the node's own space, at about the screen's pixels as the parent scales them, so
    // that the node's own scale, which may change every frame, changes nothing in it. Nor does a parent's that moves
    // about the scale that it was last taken at, as a pulse on a node above it does: it is compared at that one as long
    // as the parent's is no larger, and not much smaller. A parent that grows past it has it taken again, so that a
    // picture shown before the poses have pictures of their own is not shown much larger than it was painted, nor
    // much smaller; one that grows to rest, as a panel that pops in, has it painted at rest.
    const Vec3 inherited = node.Parent() != nullptr ? glm::abs(node.Parent()->WorldScale()) : Vec3(1);
    const float parentScale = std::max(inherited.x, inherited.y);
    const float comparedAt = _takenAtParentScale >= parentScale && _takenAtParentScale <= parentScale * kParentShrink
                                 ? _takenAtParentScale
                                 : parentScale;
    const float pixelsPerUnit = list.PixelsPerWorldUnit() * comparedAt;
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return false;
    const int64_t now = ++_draws;

    // Drawn just as into the frame: a picture painted from these very quads is what they paint.
    _posed.Begin(kEverywhere, list.PixelsPerWorldUnit());
    draw(_posed);
    _posed.ResetState();
    if (_posed.Vertices().empty()) {
        _drawnBounds = {};
        return true;
    }
    _drawnBounds = BoundsOf(_posed.Vertices());
    const Frame frame{.surfaceSize = Screen::WindowSize(),
                      .viewport = Screen::Viewport(),
                      .view = list.View(),
                      .pixelsPerWorldUnit = list.PixelsPerWorldUnit()};

    const Mat4 worldToPixels =
        glm::translate(glm::scale(Mat4(1), Vec3(list.PixelsPerWorldUnit(), list.PixelsPerWorldUnit(), 1)),
                       Vec3(-list.View().Min(), 0));
    const Mat4 nodeToPixels = worldToPixels * node.WorldMatrix();
    const Pose pose{nodeToPixels[0], nodeToPixels[1], nodeToPixels[3]};

    TextureSheet& sheet = TextureSheet::Shared();
    std::erase_if(_pictures, [&sheet](const Picture& picture) { return !sheet.Holds(picture.slot); });
    const auto exact = [&](const Picture& picture) { return picture.IsOf(_posed, frame); };
    auto shown = std::ranges::find_if(_pictures, exact);
    // Unless it draws just what a picture was painted from, what it holds is held against what the pictures were
    // painted from in its own space, where the node's pose changes nothing.
    if (shown == _pictures.end()) {
        _fresh.Begin(kEverywhere, 1);
        _fresh.SetWorldTo(glm::scale(Mat4(1), Vec3(pixelsPerUnit, pixelsPerUnit, 1)) * *worldToNode);
        draw(_fresh);
        _fresh.ResetState();
        if (_pictures.empty() || !_painted.IsLike(_fresh, pixelsPerUnit)) {
            const int hold = _followsWholePixels ? kDrawsToHoldSliding : kDrawsToHold;
            if (!_last.IsLike(_fresh, pixelsPerUnit)) {
                _steadyBefore = now - _changedAt >= hold;
                _last.Take(_fresh, pixelsPerUnit);
                _takenAtParentScale = comparedAt;
                _changedAt = now;
            }
            // A step after a while of holding still, as a label that ticks takes, is painted at once: drawing it as
            // it is for a few frames would cost more.
            if (!_steadyBefore && now - _changedAt < hold) return false;
            FreePictures();
            if (!Paint(list, frame, pose)) return false;
            _painted = _last;
            _paintedAt = now;
            shown = std::prev(_pictures.end());
        }
    }

    if (!pose.IsLike(_lastPose, kLargestSide)) _poseHeldSince = now;
    _lastPose = pose;
    // A pose that holds for more than one draw, as those of the kit's motions do, is worth a picture of its own; one
    // that passes at once, as in a drag, is not. Nor is one tried again soon after the last could not be painted.
    if (shown == _pictures.end() && !_followsWholePixels && now - _paintedAt >= kDrawsToSettle &&
        _pictures.size() < kMostPoses && now - _refusedAt >= kDrawsToSettle && now - _poseHeldSince >= 1) {
        if (Paint(list, frame, pose)) {
            shown = std::prev(_pictures.end());
        } else {
            _refusedAt = now;
        }
    }
    _shownAsPainted = shown != _pictures.end();
    // Otherwise one painted in a pose that this one is but for a move by whole pixels, moved by them; or else the one
    // painted largest, which is then shown smaller where it can be.
    bool moved = false;
    if (!_shownAsPainted) {
        shown = std::ranges::find_if(_pictures, [&](const Picture& picture) {
            return pose.IsLike(picture.pose, std::max(picture.pixels.width, picture.pixels.height),
                               _followsWholePixels);
        });
        moved = shown != _pictures.end();
    }
    if (!_shownAsPainted && !moved) {
        shown =
            std::ranges::max_element(_pictures, {}, [](const Picture& each) { return Area(each.pose.x, each.pose.y); });
    }

    // From the picture's pixels in its pose to the world: in the pose that it was painted in, moved by whole pixels.
    const Mat4 pixelsToWorld = *PlaneInverse(worldToPixels);
    const Pose& from = shown->pose;
    const Mat4 toPose = _shownAsPainted ? Mat4(1)
                        : moved         ? glm::translate(Mat4(1), Vec3(glm::round(pose.origin - from.origin), 0))
                                        : pose.ToPixels() * *PlaneInverse(from.ToPixels());
    const Rect& pixels = shown->pixels;
    list.SetTransform(pixelsToWorld * toPose);
    list.AddSheetPart({pixels.x + 1, pixels.y + 1, pixels.width - 2, pixels.height - 2},
                      shown->slot.Uv({1, 1, pixels.width - 2, pixels.height - 2}));
    _pictured = true;
    return true;
}

bool PictureCache::Paint(const DrawList& list, const Frame& frame, const Pose& pose) {
    // Painted with the frame's own surface, viewport and view, it comes out of the frame's own arithmetic: even a
    // glyph's steep edge that lies on a pixel's centre comes out the same.
    // A clear pixel all round, and another outside it that is never sampled, keep its neighbours on the sheet out.
    const Rect bounds = BoundsOf(_posed.Vertices());
    Vec2 min = glm::floor((bounds.Min() - list.View().Min()) * list.PixelsPerWorldUnit()) - 2.0f;
    Vec2 max = glm::ceil((bounds.Max() - list.View().Min()) * list.PixelsPerWorldUnit()) + 2.0f;
    const glm::ivec2 size = glm::ivec2(max - min);
    if (size.x > kLargestSide || size.y > kLargestSide || size.x * size.y > kLargestArea) return false;
    // What reaches out of the view is cut off where it is painted, as it is in the frame, and a picture of it would
    // show that cut once the node has moved in, as a page that slides in takes it: until all of it is in view, as its
    // clear rim need not be, the subtree is drawn as it is. One that follows whole pixels is painted as if the view
    // were moved by whole pixels to take all of it in, and shown from there moved back by them.
    Vec2 shift(0);
    const Vec2 room = frame.viewport.Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (min[axis] + 2 < 0) shift[axis] = -(min[axis] + 2);
        if (max[axis] - 2 > room[axis]) shift[axis] = room[axis] - (max[axis] - 2);
    }
    if (shift != Vec2(0) && !_followsWholePixels) return false;
    min += shift;
    max += shift;
    if (glm::any(glm::lessThan(min + 2.0f, Vec2(0))) || glm::any(glm::greaterThan(max - 2.0f, room))) return false;
    Frame painted = frame;
    painted.view.x -= shift.x / frame.pixelsPerWorldUnit;
    painted.view.y -= shift.y / frame.pixelsPerWorldUnit;
    auto quads = std::make_shared<Quads>();
    quads->Take(_posed);
    const Rect area{frame.viewport.x + min.x, frame.viewport.y + min.y, float(size.x), float(size.y)};
    Picture picture{.pose = {pose.x, pose.y, pose.origin + shift},
                    .pixels = {min.x, min.y, float(size.x), float(size.y)},
                    .frame = painted,
                    .quads = quads};
    const auto paint = [quads, frame = painted, area](GraphicsDevice& device) {
        return device.PaintPicture({.surfaceSize = frame.surfaceSize,
                                    .viewport = frame.viewport,
                                    .view = frame.view,
                                    .vertices = quads->vertices,
                                    .batches = quads->batches},
                                   area);
    };
    // Only the first is needed: another is not worth clearing the sheet for.
    const bool placed = TextureSheet::Shared().Place(picture.slot, size, paint, !_pictures.empty());
    if (!placed) return false;
    ++_paintCount;
    _pictures.push_back(std::move(picture));
    return true;
}

void PictureCache::FreePictures() {
    for (Picture& picture : _pictures) {
        TextureSheet::Shared().Free(picture.slot);
    }
    _pictures.clear();
}

void PictureCache::OnDestroy() {
    FreePictures();
}

}  // namespace Engine
