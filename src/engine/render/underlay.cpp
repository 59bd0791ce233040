#include "engine/render/underlay.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

bool Holds(Rect outer, Rect inner) {
    return outer.Union(inner) == outer;
}

// The first quad that a change reaches within `rect`: what lies below it there is likely to stay as it is.
size_t FirstChangeWithin(Rect rect, std::span<const QuadEdit> edits, size_t sameLeading) {
    std::optional<size_t> first;
    for (const QuadEdit& edit : edits) {
        if (edit.pixels.Overlaps(rect)) first = std::min(first.value_or(edit.afterQuad), edit.afterQuad);
    }
    return first.value_or(sameLeading);
}

// Whether a frame's quads may be cut in two before quad `cut`: those after it test no stencil bit that those before it
// set, so that they may be drawn over a stencil that is cleared.
bool MeetsNoMaskFromBefore(std::span<const DrawBatch> batches, uint32_t cut) {
    uint8_t set = 0;
    for (const DrawBatch& batch : batches) {
        set &= uint8_t(~batch.clearBits);
        if (batch.firstQuad + batch.quadCount > cut && (batch.stencil.testBits & set) != 0) return false;
        if (batch.firstQuad < cut) set |= batch.stencil.writeBit;
    }
    return true;
}

// As many quads as `quads` at most that a frame may be cut before: at the start of a batch where masks need that.
uint32_t CutAtMost(std::span<const DrawBatch> batches, uint32_t quads) {
    auto batch = batches.rbegin();
    while (quads > 0 && !MeetsNoMaskFromBefore(batches, quads)) {
        while (batch != batches.rend() && batch->firstQuad >= quads)
            ++batch;
        quads = batch != batches.rend() ? batch->firstQuad : 0;
    }
    return quads;
}

}  // namespace

void Underlay::Follow(std::span<const QuadEdit> edits) {
    std::erase_if(_pieces, [&](Kept& kept) {
        BelowPiece& piece = kept.piece;
        std::ptrdiff_t shift = 0;
        for (const QuadEdit& edit : edits) {
            if (edit.beforeQuad >= piece.quads) break;
            if (edit.pixels.Overlaps(piece.rect)) return true;
            // The piece's last quads went, and quads that reach elsewhere came: it holds those as well.
            if (edit.beforeQuad + edit.gone > piece.quads) {
                piece.quads = uint32_t(edit.afterQuad + edit.added);
                return false;
            }
            shift += std::ptrdiff_t(edit.added) - std::ptrdiff_t(edit.gone);
        }
        piece.quads = uint32_t(std::ptrdiff_t(piece.quads) + shift);
        return false;
    });
}

std::vector<BelowPiece> Underlay::Pieces() const {
    std::vector<BelowPiece> pieces;
    for (const Kept& kept : _pieces) {
        pieces.push_back(kept.piece);
    }
    return pieces;
}

Underlay::Plan Underlay::Use(const Region& paint, std::span<const QuadEdit> edits, std::span<const DrawBatch> batches,
                             size_t sameLeading, glm::ivec2 surfaceSize) {
    const uint64_t now = ++_uses;
    Plan plan;
    // The pieces that this frame puts back, which nothing may be painted over.
    std::vector<BelowPiece> used;
    const auto overlapsUsed = [&](Rect rect, uint32_t quads) {
        return std::ranges::any_of(
            used, [&](const BelowPiece& piece) { return piece.quads != quads && piece.rect.Overlaps(rect); });
    };
    // A piece is in use while a change at its own depth or below it puts it back.
    const auto use = [&](size_t index, uint32_t cut) {
        std::rotate(_pieces.begin(), _pieces.begin() + std::ptrdiff_t(index),
                    _pieces.begin() + std::ptrdiff_t(index) + 1);
        if (_pieces.front().piece.quads >= cut) _pieces.front().usedAt = now;
        used.push_back(_pieces.front().piece);
        return _pieces.front().piece.quads;
    };
    const std::span<const Rect> rects = paint.Rects();
    for (size_t r = 0; r < rects.size(); ++r) {
        const Rect rect = rects[r];
        const uint32_t cut = CutAtMost(batches, uint32_t(FirstChangeWithin(rect, edits, sameLeading)));
        // A piece of fewer quads than lie below the change leaves the rest of them to be painted again in each frame.
        // That is worth it for a piece that a change at its own depth still uses, so that neither paints over the
        // other's; one left from a change that is over gives way.
        const auto serves = [&](const Kept& kept) {
            return kept.piece.quads >= cut || now - kept.usedAt <= kUsesToStale;
        };
        // A piece that holds it, of the most quads.
        std::optional<size_t> holding;
        for (size_t p = 0; p < _pieces.size(); ++p) {
            const BelowPiece& piece = _pieces[p].piece;
            if (Holds(piece.rect, rect) && MeetsNoMaskFromBefore(batches, piece.quads) && serves(_pieces[p]) &&
                (!holding || piece.quads > _pieces[*holding].piece.quads)) {
                holding = p;
            }
        }
        if (holding) {
            plan.below[r] = use(*holding, cut);
            continue;
        }
        if (cut == 0) continue;
        // One of those quads or fewer that it overlaps grows to hold it, by what it lacks, as long as that stays small:
        // so does one that pulses. Of fewer, the fewest: a piece made of more would paint over it where they overlap,
        // and two things that move over one another would each paint over the other's piece at every pose.
        std::optional<size_t> grows;
        for (size_t p = 0; p < _pieces.size(); ++p) {
            const BelowPiece& piece = _pieces[p].piece;
            if (piece.quads <= cut && piece.rect.Overlaps(rect) && MeetsNoMaskFromBefore(batches, piece.quads) &&
                serves(_pieces[p]) &&
                piece.rect.Union(rect).Area() * 4 <= float(surfaceSize.x) * float(surfaceSize.y) &&
                (!grows || piece.quads < _pieces[*grows].piece.quads)) {
                grows = p;
            }
        }
        const uint32_t quads = grows ? _pieces[*grows].piece.quads : cut;
        BelowPiece made{rect, quads};
        std::vector<Rect> painted{rect};
        if (grows) {
            made.rect = _pieces[*grows].piece.rect.Union(rect);
            painted = Outside(made.rect, {&_pieces[*grows].piece.rect, 1});
        }
        if (std::ranges::any_of(painted, [&](Rect part) { return overlapsUsed(part, quads); })) continue;
        const uint64_t usedAt = grows ? _pieces[*grows].usedAt : now;
        if (grows) _pieces.erase(_pieces.begin() + std::ptrdiff_t(*grows));
        for (const Rect part : painted) {
            plan.refill.push_back({part, quads});
            // What other quads left there is painted over.
            std::erase_if(
                _pieces, [&](const Kept& kept) { return kept.piece.quads != quads && kept.piece.rect.Overlaps(part); });
        }
        _pieces.insert(_pieces.begin(), {made, usedAt});
        if (_pieces.size() > kMostPieces) _pieces.pop_back();
        plan.below[r] = use(0, cut);
    }
    return plan;
}

}  // namespace Engine
