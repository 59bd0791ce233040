// Hands out room on the device's one texture. Atlas pages and glyphs take a place when they are first drawn, and are
// loaded or rasterised only when a frame is submitted. A picture that is painted again, or whose owner goes, gives its
// room back for the next one. When the sheet is full the renderer clears it and builds the frame again, which brings
// back just what is still in use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/render/graphics_device.h"

namespace Engine {

// Where a picture lies on the sheet, until the sheet is cleared.
struct SheetSlot {
    uint32_t generation = 0;
    glm::ivec2 corner{};

    // The texture coordinates of an area given in pixels from the picture's top left. They run from the area's bottom
    // edge to its top, so the height is negative.
    Rect Uv(Rect area) const {
        constexpr float kWidth = GraphicsDevice::kTextureWidth;
        constexpr float kHeight = GraphicsDevice::kTextureHeight;
        return {(float(corner.x) + area.x) / kWidth, (float(corner.y) + area.y + area.height) / kHeight,
                area.width / kWidth, -area.height / kHeight};
    }
};

class TextureSheet {
public:
    static TextureSheet& Shared() { return Permanent<TextureSheet>(); }

    TextureSheet();
    ~TextureSheet();

    bool Holds(const SheetSlot& slot) const { return slot.generation == _generation; }
    // False when there is no room. `paint` is kept, and must give a bitmap of that size; it is called after all that
    // was placed before it, every time that those are sent again, so that a picture may be painted by the device from
    // what is on the sheet already. Room given back is used first. A `spare` one, which is only worth having while
    // there is room to spare, finds none once the sheet is nearly full, and that is not taken for an overflow.
    bool Place(SheetSlot& slot, glm::ivec2 size, std::function<Bitmap(GraphicsDevice&)> paint, bool spare = false);
    // Gives the slot's room back and lets its paint go; the slot then holds nothing. Nothing happens to a slot that the
    // sheet does not hold.
    void Free(SheetSlot& slot);
    // The pixels that what is placed takes, and how far down the sheet anything has been placed since the last Clear:
    // room that is given back and used again adds to neither.
    int64_t PixelsInUse() const { return _pixelsInUse; }
    int Rows() const { return _rows; }
    // Whether something has found no room since the last Clear.
    bool HasOverflowed() const { return _overflowed; }
    void Clear();

    // While the sheet is cramped, pages come onto it at half size or less.
    bool IsCramped() const { return _cramped; }
    void SetCramped(bool cramped) { _cramped = cramped; }

    // Sends the device every picture that it has not been sent. Gives where on the sheet that changed what the device
    // holds, in pixels from the sheet's top left, so that what is drawn from there can be painted again; none when it
    // was sent all of it afresh.
    std::optional<std::span<const Rect>> Upload(GraphicsDevice& device);
    // Whether Upload would send the device nothing.
    bool IsUploadedTo(const GraphicsDevice& device) const {
        return _device == &device && _uploaded == _pictures.size();
    }

private:
    struct Packer;
    struct Room {
        glm::ivec2 corner{};
        glm::ivec2 size{};
    };
    struct Picture {
        Room room;
        std::function<Bitmap(GraphicsDevice&)> paint;
    };

    // The smallest room given back that fits above the row `reach`, cut down to the size; none when there is none.
    std::optional<glm::ivec2> TakeFreeRoom(glm::ivec2 size, int reach);
    void GiveBack(Room room);

    std::unique_ptr<Packer> _packer;
    // In the order in which they are sent.
    std::vector<Picture> _pictures;
    // Room that pictures gave back, merged where two pieces make a rectangle.
    std::vector<Room> _free;
    std::vector<Rect> _sent;
    int64_t _pixelsInUse = 0;
    const GraphicsDevice* _device = nullptr;
    size_t _uploaded = 0;
    // Whether the device holds none of what is placed, as after a Clear or on a device that is new to it: all that is
    // sent next is sent afresh. Pictures sent and then given back leave it as it is.
    bool _sendAll = true;
    // How far down the pictures placed since the last Clear reach.
    int _rows = 0;
    uint32_t _generation = 0;
    bool _overflowed = false;
    bool _cramped = false;
};

}  // namespace Engine
