#include "engine/render/texture_sheet.h"

#include <algorithm>
#include <array>

#include <stb_rect_pack.h>

#include "engine/core/immortal.h"

namespace Engine {

struct TextureSheet::Packer {
    stbrp_context context;
    std::array<stbrp_node, GraphicsDevice::kTextureWidth> nodes;
};

TextureSheet& TextureSheet::Shared() {
    return Permanent<TextureSheet>();
}

TextureSheet::TextureSheet() : _packer(std::make_unique<Packer>()) {
    Clear();
}

TextureSheet::~TextureSheet() = default;

bool TextureSheet::Place(SheetSlot& slot, glm::ivec2 size, std::function<Bitmap()> paint) {
    return Place(slot, size, [paint = std::move(paint)](GraphicsDevice& /*device*/) { return paint(); });
}

bool TextureSheet::Place(SheetSlot& slot, glm::ivec2 size, std::function<Bitmap(GraphicsDevice&)> paint) {
    stbrp_rect cell{.w = stbrp_coord(size.x), .h = stbrp_coord(size.y)};
    stbrp_pack_rects(&_packer->context, &cell, 1);
    if (!cell.was_packed) {
        _overflowed = true;
        return false;
    }
    slot = {_generation, {cell.x, cell.y}};
    _rows = std::max(_rows, cell.y + size.y);
    _pictures.push_back({slot.corner, std::move(paint)});
    return true;
}

void TextureSheet::Clear() {
    stbrp_init_target(&_packer->context, GraphicsDevice::kTextureWidth, GraphicsDevice::kTextureHeight,
                      _packer->nodes.data(), int(_packer->nodes.size()));
    // Best fit tucks the glyphs into the gaps between pages.
    stbrp_setup_heuristic(&_packer->context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    _pictures.clear();
    _uploaded = 0;
    _rows = 0;
    _overflowed = false;
    ++_generation;
}

void TextureSheet::Upload(GraphicsDevice& device) {
    if (std::exchange(_device, &device) != &device) _uploaded = 0;
    if (device.Reserve(_rows)) _uploaded = 0;
    for (; _uploaded < _pictures.size(); ++_uploaded) {
        device.Upload(_pictures[_uploaded].corner, _pictures[_uploaded].paint(device));
    }
}

}  // namespace Engine
