#include "engine/render/texture_sheet.h"

#include <algorithm>
#include <array>

#include <stb_rect_pack.h>

#include "engine/core/immortal.h"

namespace Engine {
namespace {

// How far down the sheet a spare picture may reach.
constexpr int kSpareRows = GraphicsDevice::kTextureHeight * 15 / 16;

int64_t Area(glm::ivec2 size) {
    return int64_t(size.x) * size.y;
}

}  // namespace

struct TextureSheet::Packer {
    stbrp_context context;
    std::array<stbrp_node, GraphicsDevice::kTextureWidth> nodes;
};

TextureSheet::TextureSheet() : _packer(std::make_unique<Packer>()) {
    Clear();
}

TextureSheet::~TextureSheet() = default;

bool TextureSheet::Place(SheetSlot& slot, glm::ivec2 size, std::function<Bitmap(GraphicsDevice&)> paint, bool spare) {
    // A spare one leaves the last rows to what is needed.
    const int reach = spare ? kSpareRows : GraphicsDevice::kTextureHeight;
    std::optional<glm::ivec2> corner = TakeFreeRoom(size, reach);
    if (!corner) {
        stbrp_rect cell{.w = stbrp_coord(size.x), .h = stbrp_coord(size.y)};
        stbrp_pack_rects(&_packer->context, &cell, 1);
        if (!cell.was_packed) {
            _overflowed = _overflowed || !spare;
            return false;
        }
        // What it was given beyond its reach stays free for others.
        if (cell.y + size.y > reach) {
            GiveBack({{cell.x, cell.y}, size});
            return false;
        }
        corner = {cell.x, cell.y};
    }
    _rows = std::max(_rows, corner->y + size.y);
    slot = {_generation, *corner};
    _pictures.push_back({{*corner, size}, std::move(paint)});
    _pixelsInUse += Area(size);
    return true;
}

void TextureSheet::Free(SheetSlot& slot) {
    if (!Holds(slot)) return;
    const auto picture =
        std::ranges::find(_pictures, slot.corner, [](const Picture& each) { return each.room.corner; });
    slot = {};
    if (picture == _pictures.end()) return;
    const Room room = picture->room;
    // Those sent before it stay sent.
    if (picture - _pictures.begin() < std::ptrdiff_t(_uploaded)) --_uploaded;
    _pictures.erase(picture);
    _pixelsInUse -= Area(room.size);
    GiveBack(room);
}

std::optional<glm::ivec2> TextureSheet::TakeFreeRoom(glm::ivec2 size, int reach) {
    auto best = _free.end();
    for (auto room = _free.begin(); room != _free.end(); ++room) {
        const bool fits = room->size.x >= size.x && room->size.y >= size.y && room->corner.y + size.y <= reach;
        if (fits && (best == _free.end() || Area(room->size) < Area(best->size))) {
            best = room;
        }
    }
    if (best == _free.end()) return std::nullopt;
    const Room room = *best;
    _free.erase(best);
    // What is left over is cut along the longer side, which keeps the larger of the two pieces as big as can be.
    const glm::ivec2 left = room.size - size;
    const bool acrossFirst = left.x >= left.y;
    const Room beside{{room.corner.x + size.x, room.corner.y}, {left.x, acrossFirst ? room.size.y : size.y}};
    const Room below{{room.corner.x, room.corner.y + size.y}, {acrossFirst ? size.x : room.size.x, left.y}};
    if (beside.size.x > 0 && beside.size.y > 0) _free.push_back(beside);
    if (below.size.x > 0 && below.size.y > 0) _free.push_back(below);
    return room.corner;
}

void TextureSheet::GiveBack(Room room) {
    // Merged with any piece that it makes a rectangle with, again and again. No two pieces overlap, so two make one
    // where the rectangle around them is no larger than they are.
    for (auto other = _free.begin(); other != _free.end();) {
        const glm::ivec2 corner = glm::min(room.corner, other->corner);
        const glm::ivec2 size = glm::max(room.corner + room.size, other->corner + other->size) - corner;
        if (Area(size) != Area(room.size) + Area(other->size)) {
            ++other;
            continue;
        }
        room = {corner, size};
        _free.erase(other);
        other = _free.begin();
    }
    _free.push_back(room);
}

void TextureSheet::Clear() {
    stbrp_init_target(&_packer->context, GraphicsDevice::kTextureWidth, GraphicsDevice::kTextureHeight,
                      _packer->nodes.data(), int(_packer->nodes.size()));
    // Best fit tucks the glyphs into the gaps between pages.
    stbrp_setup_heuristic(&_packer->context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    _pictures.clear();
    _free.clear();
    _pixelsInUse = 0;
    _uploaded = 0;
    _sendAll = true;
    _rows = 0;
    _overflowed = false;
    ++_generation;
}

std::optional<std::span<const Rect>> TextureSheet::Upload(GraphicsDevice& device) {
    const bool newDevice = std::exchange(_device, &device) != &device;
    // The rows are reserved on any device, new or not.
    if (device.Reserve(_rows) || newDevice) {
        _uploaded = 0;
        _sendAll = true;
    }
    const bool afresh = _sendAll && !_pictures.empty();
    if (afresh) _sendAll = false;
    _sent.clear();
    for (; _uploaded < _pictures.size(); ++_uploaded) {
        const Picture& picture = _pictures[_uploaded];
        device.Upload(picture.room.corner, picture.paint(device));
        if (!afresh)
            _sent.push_back({float(picture.room.corner.x), float(picture.room.corner.y), float(picture.room.size.x),
                             float(picture.room.size.y)});
    }
    if (afresh) return std::nullopt;
    return _sent;
}

}  // namespace Engine
