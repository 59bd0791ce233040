#include "engine/ui/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/renderer.h"

namespace Engine {
namespace {

// How long what the subtree draws must hold still before it is painted into a picture: each picture takes new room on
// the sheet, which is only given back when the sheet is cleared.
constexpr int kFramesToHold = 3;
// The most room that one picture may take on the sheet, in pixels.
constexpr int kLargestSide = 2048;
constexpr int kLargestArea = GraphicsDevice::kTextureWidth * GraphicsDevice::kTextureHeight / 16;
// How far a corner may stray, in the picture's pixels, and its texture coordinates, for a quad to be taken as the same.
constexpr float kPositionSlack = 1.0f / 64;
constexpr float kUvSlack = 1.0f / (64 * GraphicsDevice::kTextureWidth);
// The same for a glyph's edge, which follows the scale, as a share of its value.
constexpr float kEdgeSlack = 1e-4f;

bool Near(float a, float b, float slack) {
    return std::abs(a - b) <= slack;
}

bool AlikeCorners(const Vertex& a, const Vertex& b) {
    const float edge = kEdgeSlack * std::max({1.0f, std::abs(a.gain), std::abs(a.bias)});
    return a.color == b.color && a.grey == b.grey && Near(a.position.x, b.position.x, kPositionSlack) &&
           Near(a.position.y, b.position.y, kPositionSlack) && Near(a.uv.x, b.uv.x, kUvSlack) &&
           Near(a.uv.y, b.uv.y, kUvSlack) && Near(a.gain, b.gain, edge) && Near(a.bias, b.bias, edge);
}

// From the world to the node's local space, on the plane; none when the node is scaled to nothing.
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

}  // namespace

void PictureCache::Quads::Take(const DrawList& list) {
    vertices.assign(list.Vertices().begin(), list.Vertices().end());
    batches.assign(list.Batches().begin(), list.Batches().end());
}

bool PictureCache::Quads::IsLike(const DrawList& list) const {
    return std::ranges::equal(batches, list.Batches()) && std::ranges::equal(vertices, list.Vertices(), AlikeCorners);
}

bool PictureCache::Show(DrawList& list, const std::function<void(DrawList&)>& draw) {
    _pictured = false;
    if (!Renderer::ShowsPictures()) return false;
    const Node& node = GetNode();
    const std::optional<Mat4> worldToNode = PlaneInverse(node.WorldMatrix());
    if (!worldToNode) return false;
    // The picture's pixels follow the node's parent and not the node, whose own scale may change every frame.
    const Vec3 inherited = node.Parent() != nullptr ? glm::abs(node.Parent()->WorldScale()) : Vec3(1);
    const float pixelsPerUnit = list.PixelsPerWorldUnit() * std::max(inherited.x, inherited.y) * _largestScale;
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return false;

    // Nothing is left out for being off the screen: the node may yet move onto it.
    constexpr float kFar = 1e7f;
    _fresh.Begin({-kFar, -kFar, 2 * kFar, 2 * kFar}, 1);
    _fresh.SetWorldTo(glm::scale(Mat4(1), Vec3(pixelsPerUnit, pixelsPerUnit, 1)) * *worldToNode);
    draw(_fresh);
    _fresh.ResetState();
    if (_fresh.Vertices().empty()) return true;

    TextureSheet& sheet = TextureSheet::Shared();
    if (!sheet.Holds(_slot) || pixelsPerUnit != _pixelsPerUnit || !_painted.IsLike(_fresh)) {
        _framesHeld = _last.IsLike(_fresh) ? _framesHeld + 1 : 0;
        _last.Take(_fresh);
        if (_framesHeld < kFramesToHold) return false;
        // A clear pixel all round, and another outside it that is never sampled, keep its neighbours on the sheet out.
        const Rect bounds = BoundsOf(_fresh.Vertices());
        const Vec2 min = glm::floor(bounds.Min()) - 2.0f;
        const glm::ivec2 size = glm::ivec2(glm::ceil(bounds.Max()) + 2.0f - min);
        if (size.x > kLargestSide || size.y > kLargestSide || size.x * size.y > kLargestArea) return false;
        auto painted = std::make_shared<Quads>();
        painted->Take(_fresh);
        const Rect pixels{min.x, min.y, float(size.x), float(size.y)};
        const bool placed = sheet.Place(_slot, size, [painted, pixels, size](GraphicsDevice& device) {
            return device.PaintPicture(
                {.size = size, .view = pixels, .vertices = painted->vertices, .batches = painted->batches});
        });
        if (!placed) return false;
        _painted = *painted;
        _pixels = pixels;
        _pixelsPerUnit = pixelsPerUnit;
    }
    const Rect shown{_pixels.x + 1, _pixels.y + 1, _pixels.width - 2, _pixels.height - 2};
    list.AddSheetPart({shown.x / _pixelsPerUnit, shown.y / _pixelsPerUnit, shown.width / _pixelsPerUnit,
                       shown.height / _pixelsPerUnit},
                      _slot.Uv({1, 1, shown.width, shown.height}));
    _pictured = true;
    return true;
}

}  // namespace Engine
