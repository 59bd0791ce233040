// Hands out room on the device's one texture. Atlas pages and glyphs take a place when they are first drawn, and are
// loaded or rasterised only when a frame is submitted. When the sheet is full the renderer clears it and builds the
// frame again, which brings back just what is still in use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
    static TextureSheet& Shared();

    TextureSheet();
    ~TextureSheet();

    bool Holds(const SheetSlot& slot) const { return slot.generation == _generation; }
    // False when there is no room. `paint` is kept, and must give a bitmap of that size.
    bool Place(SheetSlot& slot, glm::ivec2 size, std::function<Bitmap()> paint);
    // The same for a picture that the device paints from what is on the sheet already: it is sent after all that was
    // placed before it, every time that those are sent again.
    bool Place(SheetSlot& slot, glm::ivec2 size, std::function<Bitmap(GraphicsDevice&)> paint);
    // Whether something has found no room since the last Clear.
    bool HasOverflowed() const { return _overflowed; }
    void Clear();

    // While the sheet is cramped, pages come onto it at half size or less.
    bool IsCramped() const { return _cramped; }
    void SetCramped(bool cramped) { _cramped = cramped; }

    // Sends the device every picture that it has not been sent.
    void Upload(GraphicsDevice& device);
    // Whether Upload would send the device nothing.
    bool IsUploadedTo(const GraphicsDevice& device) const {
        return _device == &device && _uploaded == _pictures.size();
    }

private:
    struct Packer;
    struct Picture {
        glm::ivec2 corner{};
        std::function<Bitmap(GraphicsDevice&)> paint;
    };

    std::unique_ptr<Packer> _packer;
    std::vector<Picture> _pictures;
    const GraphicsDevice* _device = nullptr;
    size_t _uploaded = 0;
    // How far down the pictures placed since the last Clear reach.
    int _rows = 0;
    uint32_t _generation = 0;
    bool _overflowed = false;
    bool _cramped = false;
};

}  // namespace Engine
