// The port through which the engine draws: one texture, and batches of quads that sample it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/region.h"

namespace Engine {

// A fragment is `clamp(texel * gain + bias) * color`, drained of colour by `grey`. Sprites have gain 1 and bias 0;
// glyphs use the two to cut a sharp edge out of a distance field.
struct Vertex {
    Vec2 position{};  // World units.
    Vec2 uv{};        // From the texture's first row.
    Pixel color;      // Premultiplied, so that an alpha of 0 adds light.
    float gain = 1;
    float bias = 0;
    float grey = 0;

    bool operator==(const Vertex&) const = default;
};

// The upright bounds of some corners, of which there is at least one.
inline Rect BoundsOf(std::span<const Vertex> corners) {
    Vec2 min = corners[0].position;
    Vec2 max = min;
    for (const Vertex& corner : corners.subspan(1)) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    return Rect::FromMinMax(min, max);
}

// Each open mask owns one bit of the stencil buffer.
struct StencilState {
    uint8_t testBits = 0;  // A fragment passes where these bits are as in `value`.
    uint8_t value = 0;
    uint8_t writeBit = 0;  // When set, the batch draws no colour and sets this bit wherever it is at least half opaque.

    bool operator==(const StencilState&) const = default;
};

// One draw call. A quad is four vertices in order around it.
struct DrawBatch {
    static constexpr uint32_t kMaxQuads = 16384;  // What 16-bit indices can reach.

    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    StencilState stencil;
    uint8_t clearBits = 0;     // Stencil bits to zero first.
    bool usesEffects = false;  // False when gain, bias and grey can be ignored.

    bool operator==(const DrawBatch&) const = default;
};

// A part of the device's copy of what lies below the changes: what a frame's first `quads` quads paint over `rect`, in
// pixels from the bottom left, over the frame's background and bars.
struct BelowPiece {
    Rect rect;
    uint32_t quads = 0;

    bool operator==(const BelowPiece&) const = default;
};

struct RenderFrame {
    glm::ivec2 surfaceSize{};
    Rect viewport;  // In pixels from the bottom left. The rest of the surface is the bars.
    Rect view;      // The part of the world that fills the viewport.
    Color background;
    Color barColor;
    std::span<const Vertex> vertices;
    std::span<const DrawBatch> batches;
    // Where the surface is painted: elsewhere it holds this frame already. Each rectangle is painted for itself.
    Region paint = Region::Everywhere();
    // Whether the frame is to stay on the surface for the next ones to be painted over it in part. Not so for one that
    // changed everywhere, as the next is then likely to: a device that keeps a copy of the surface of its own paints
    // such a frame straight onto the surface, and into the copy otherwise.
    bool lasting = true;
    // Where paint is not everywhere, on a device that keeps a copy of what lies below: the pieces to paint into that
    // copy first, and for each rectangle of paint how many of the first quads are put back there from it (0: none), so
    // that only those after them are painted.
    std::span<const BelowPiece> refill;
    std::array<uint32_t, Region::kMostRects> below{};
    // Rectangles to outline over the frame once it is painted, to show what it paints.
    Region outline;
};

class GraphicsDevice {
public:
    static constexpr int kTextureWidth = 4096;
    static constexpr int kTextureHeight = 4096;

    virtual ~GraphicsDevice() = default;

    // Makes room for the texture's first `rows` rows, which is all that Upload may reach. True when that has lost what
    // was uploaded before, which must then come again.
    virtual bool Reserve(int /*rows*/) { return false; }
    // Copies pixels into the texture, with their top left corner at `place`.
    virtual void Upload(glm::ivec2 place, const Bitmap& bitmap) = 0;
    virtual void Draw(const RenderFrame& frame) = 0;
    // How many frames ago the frame that the surface holds was shown: 1 when it holds the last one, and 0 when that is
    // not known, so that the next frame is painted whole.
    virtual int SurfaceAge() const { return 0; }
    // Whether it keeps the copy of what lies below that a frame's `refill` and `below` speak of.
    virtual bool KeepsBelow() const { return false; }
    // Whether PaintPicture paints: a device that cannot gives a transparent picture.
    virtual bool PaintsPictures() const { return false; }
    // Paints the frame's quads into a picture of their own over transparent black, just as the frame would paint them,
    // top row first, leaving the surface as it is: the part `area` of it, in whole pixels from the bottom left of the
    // surface, which may reach beyond it. Its paint, colours and below are not looked at.
    virtual Bitmap PaintPicture(const RenderFrame& /*frame*/, Rect area) {
        return Bitmap(int(area.width), int(area.height));
    }
    // What the last Draw left on the surface; call it before the frame is presented.
    virtual Bitmap ReadSurface() = 0;
};

}  // namespace Engine
