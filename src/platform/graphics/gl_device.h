// The graphics device on OpenGL ES 2. Its context must be current for as long as it lives.
#pragma once

#include <array>
#include <optional>

#include "engine/render/graphics_device.h"

namespace Platform {

// A window's back buffer, into which a frame may be painted only where it changed.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;
    // How many frames ago the frame that it holds was shown: 1 when it holds the last one, and 0 when not known.
    virtual int Age() const = 0;
    // To be told before a frame of `size` is painted into it.
    virtual void WillPaint(glm::ivec2 /*size*/) {}
};

class GlDevice final : public Engine::GraphicsDevice {
public:
    // Paints into the surface of the current context, which is `backBuffer` when given. Throws std::runtime_error when
    // the driver's textures are too small or it rejects the shaders.
    explicit GlDevice(PaintTarget* backBuffer = nullptr);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    bool Reserve(int rows) override;
    void Upload(glm::ivec2 place, const Engine::Bitmap& bitmap) override;
    void Draw(const Engine::RenderFrame& frame) override;
    bool KeepsBelow() const override { return _blits && !_offscreenUnavailable; }
    bool PaintsPictures() const override { return !_offscreenUnavailable; }
    Engine::Bitmap PaintPicture(const Engine::RenderFrame& frame, Engine::Rect area) override;
    Engine::Bitmap ReadSurface() override;
    int SurfaceAge() const override;

private:
    // The cheapest shader that will do is used for each batch, which a software rasteriser rewards.
    enum Shader { kPlain, kEffects, kMask, kShaderCount };

    // A texture of the device's own that it paints into, as big as the surface.
    struct Offscreen {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        unsigned stencil = 0;
        glm::ivec2 size{};
        bool holds = false;  // Whether it holds what it is kept for.
    };
    void BindTexture();
    void LetGoOfDeletedTextures();
    void UseShader(Shader shader, Engine::Rect view);
    // Draws only the quads from `first` to `end` that reach into `within`, in world units, when given.
    void DrawBatch(const Engine::DrawBatch& batch, const Engine::RenderFrame& frame, std::optional<Engine::Rect> within,
                   uint32_t first, uint32_t end);
    void DrawQuads(Shader shader, uint32_t first, uint32_t count, Engine::Rect view);
    // Paints the frame where it says, each of its rectangles for itself; puts back what lies below first where it says
    // so and that is `keptBelow`. Outlines what the frame says.
    void Paint(const Engine::RenderFrame& frame, bool keptBelow);
    // Paints the quads from `first` to `end`, within `area` when given.
    void PaintQuads(const Engine::RenderFrame& frame, std::optional<Engine::Rect> area, uint32_t first, uint32_t end);
    // Paints into the copy of what lies below what the frame says; false when that copy cannot be kept.
    bool Refill(const Engine::RenderFrame& frame);
    // Makes the texture the surface's size, in the window's order of rows when it is only to be blitted and the driver
    // allows that; false when the driver cannot draw into it, or cannot blit one that is to be blitted.
    bool Keep(Offscreen& offscreen, glm::ivec2 size, bool toBlit = false);
    static void Release(Offscreen& offscreen);
    // What the framebuffer that is drawn into holds within `area`, in pixels from its bottom left, top row first.
    static Engine::Bitmap ReadPixels(Engine::Rect area);
    // Copies the texture texel for texel onto the surface that is drawn into, within `area`.
    void Blit(const Offscreen& offscreen, Engine::Rect area);

    std::array<unsigned, kShaderCount> _programs{};
    unsigned _texture = 0;
    int _rows = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    glm::ivec2 _surfaceSize{};
    PaintTarget* _backBuffer = nullptr;
    // Where the back buffer is not known to keep what it holds, a frame that is to last is painted in a texture of the
    // device's own, where the next may be painted in part, and copied whole to the surface.
    Offscreen _kept;
    // What lies below the changes of the last frames, as the engine keeps track of it.
    Offscreen _below;
    // What pictures are painted in before they are read back.
    Offscreen _picture;
    // Whether a framebuffer can be copied onto another by a blit, as an offscreen texture is put back on the surface.
    bool _blits = false;
    bool _offscreenUnavailable = false;
    // Where set, makes a framebuffer keep its rows top first, as the window's are.
    void (*_rowsTopFirst)(unsigned, unsigned, int) = nullptr;
};

}  // namespace Platform
