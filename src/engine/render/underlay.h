// What lies below the changes of the last frames, kept painted apart by the device: a rectangle to paint is put back
// from that copy and only what lies over it is painted again. A software rasteriser pays for every layer of every pixel
// it paints; a copy is one plain pass. Things that move at different depths in different places each keep a piece of
// their own, and a piece lasts for as long as nothing below it changes where it lies.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/frame_changes.h"
#include "engine/render/graphics_device.h"

namespace Engine {

class Underlay {
public:
    static constexpr size_t kMostPieces = 8;
    // How many painted frames a piece that no change has used since is kept for one that lies deeper: a frame that
    // repeats the last is not painted and does not count.
    static constexpr uint64_t kUsesToStale = 60;

    struct Plan {
        // To be painted into the copy before the frame is painted.
        std::vector<BelowPiece> refill;
        // For each rectangle painted, how many of the frame's first quads the copy puts back there; 0 for none.
        std::array<uint32_t, Region::kMostRects> below{};
    };

    // Follows the frame's quads from the last one's: a piece that a change below its quads reaches is forgotten, and
    // the others count the quads put in or taken out below them.
    void Follow(std::span<const QuadEdit> edits);
    // Forgets every piece, as when the frame was not compared with the last or the copy is not kept.
    void Clear() { _pieces.clear(); }

    // How each rectangle of `paint` is painted over the frame of `batches`, which differs from the last one by
    // `edits` (by the quads of this frame) and whose first `sameLeading` quads are the last one's. Each takes the
    // piece that holds it, or an overlapping one of the quads below the first change in it, or of fewer, grows to
    // take it in, or one is made for it of those quads.
    Plan Use(const Region& paint, std::span<const QuadEdit> edits, std::span<const DrawBatch> batches,
             size_t sameLeading, glm::ivec2 surfaceSize);

    std::vector<BelowPiece> Pieces() const;

private:
    struct Kept {
        BelowPiece piece;
        // The frame, counted in calls to Use, that last painted over it.
        uint64_t usedAt = 0;
    };

    // The most recently used first.
    std::vector<Kept> _pieces;
    uint64_t _uses = 0;
};

}  // namespace Engine
