// The graphics device on OpenGL ES 2. Its context must be current for as long as it lives.
#pragma once

#include <array>
#include <optional>

#include "engine/render/graphics_device.h"

namespace Platform {

class GlDevice final : public Engine::GraphicsDevice {
public:
    // Throws std::runtime_error when the driver's textures are too small.
    GlDevice();
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    bool Reserve(int rows) override;
    void Upload(glm::ivec2 place, const Engine::Bitmap& bitmap) override;
    void Draw(const Engine::RenderFrame& frame) override;
    Engine::Bitmap ReadSurface() override;

private:
    // The cheapest shader that will do is used for each batch, which a software rasteriser rewards.
    enum Shader { kPlain, kEffects, kMask, kCopy, kShaderCount };

    // What the surface shows is also kept in a texture of the device's own, as the surface's buffers may be lost once
    // shown. A frame that changes a small part of the last one repaints only that part there, and copies all of it to
    // the surface.
    struct Kept {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        unsigned stencil = 0;
        unsigned corners = 0;  // A quad over all of the surface, to copy the texture with.
        glm::ivec2 size{};
        bool holdsLastFrame = false;
        bool unavailable = false;
    };

    void BindTexture();
    void UseShader(Shader shader, Engine::Rect view);
    void DrawBatch(const Engine::DrawBatch& batch, Engine::Rect view);
    // Paints the frame, within `area` when given.
    void Paint(const Engine::RenderFrame& frame, std::optional<Engine::Rect> area);
    // Makes the kept texture the surface's size; false when the driver cannot draw into it.
    bool Keep(glm::ivec2 size);
    void ReleaseKept();
    void ShowKept();

    std::array<unsigned, kShaderCount> _programs{};
    unsigned _texture = 0;
    int _rows = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    glm::ivec2 _surfaceSize{};
    Kept _kept;
};

}  // namespace Platform
