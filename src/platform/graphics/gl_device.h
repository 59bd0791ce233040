// The graphics device on OpenGL ES 2. Its context must be current for as long as it lives.
#pragma once

#include <array>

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
    enum Shader { kPlain, kEffects, kMask, kShaderCount };

    void BindTexture();
    void UseShader(Shader shader, Engine::Rect view);
    void DrawBatch(const Engine::DrawBatch& batch, Engine::Rect view);

    std::array<unsigned, kShaderCount> _programs{};
    unsigned _texture = 0;
    int _rows = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    glm::ivec2 _surfaceSize{};
};

}  // namespace Platform
