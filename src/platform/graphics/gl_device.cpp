#include "platform/graphics/gl_device.h"

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
// After the core header, which it needs.
#include <GLES2/gl2ext.h>

#include "platform/graphics/extensions.h"

namespace Platform {
namespace {

using Engine::Vertex;

enum Attribute : GLuint { kPosition, kUv, kColor, kEffect };

// Enough for the first frame, which shows the splash.
constexpr int kFirstRows = 1024;

constexpr const char* kVertexShader = R"(
uniform vec4 view;  // The centre, and 2 over the size.
uniform float rowScale;  // The sheet's height over the texture's.
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
attribute vec3 effect;
varying vec2 vUv;
varying vec4 vColor;
varying vec3 vEffect;
void main() {
    gl_Position = vec4((position - view.xy) * view.zw, 0.0, 1.0);
    vUv = vec2(uv.x, uv.y * rowScale);
    vColor = color;
    vEffect = effect;
}
)";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheet;
varying vec2 vUv;
varying vec4 vColor;
varying vec3 vEffect;  // Gain, bias, grey.
void main() {
    vec4 texel = texture2D(sheet, vUv);
#if defined(PLAIN)
    gl_FragColor = texel * vColor;
#else
    vec4 color = clamp(texel * vEffect.x + vEffect.y, 0.0, 1.0) * vColor;
#ifdef MASK
    if (color.a < 0.5) discard;
#endif
    gl_FragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vEffect.z), color.a);
#endif
}
)";

void Attach(GLuint program, GLenum stage, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{defines, source};
    glShaderSource(shader, GLsizei(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const char* defines) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, defines, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kEffect, "effect");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw std::runtime_error("the driver rejects the shaders");
    return program;
}

std::vector<GLushort> QuadIndices() {
    std::vector<GLushort> indices;
    for (uint32_t quad = 0; quad < Engine::DrawBatch::kMaxQuads; ++quad) {
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(GLushort(quad * 4 + corner));
        }
    }
    return indices;
}

void PointAttributesAt(size_t firstVertex) {
    const auto point = [&](Attribute attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(firstVertex * sizeof(Vertex) + offset));
    };
    point(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(kEffect, 3, GL_FLOAT, offsetof(Vertex, gain));
}

// Whether gain, bias or grey changes what a quad paints.
bool HasEffects(std::span<const Vertex> corners) {
    return std::ranges::any_of(
        corners, [](const Vertex& corner) { return corner.gain != 1 || corner.bias != 0 || corner.grey != 0; });
}

using FramebufferParameter = void (*)(GLenum, GLenum, GLint);

// Whether the context, whatever was asked for, is OpenGL ES 3 or later, which copies between framebuffers by a blit.
bool Blits() {
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version.starts_with("OpenGL ES ") && version.size() > 10 && version[10] >= '3';
}

// A driver that keeps the window's rows top first, and lets a texture of the device's own keep them so too, copies
// between the two by a blit that a software rasteriser does as a plain copy of memory instead of a pass of its threads.
// Unset where that is not offered.
FramebufferParameter RowsTopFirst() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!Blits() || !NamesExtension(extensions, "GL_MESA_framebuffer_flip_y") ||
        !NamesExtension(extensions, "GL_EXT_texture_format_BGRA8888")) {
        return nullptr;
    }
    return reinterpret_cast<FramebufferParameter>(SDL_GL_GetProcAddress("glFramebufferParameteriMESA"));
}

void ClearTo(Engine::Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearStencil(GLuint bits) {
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

// Keeps what follows within a box of pixels, or lets it reach everywhere.
void Scissor(std::optional<Engine::Rect> box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    glScissor(GLint(box->x), GLint(box->y), GLsizei(box->width), GLsizei(box->height));
    glEnable(GL_SCISSOR_TEST);
}

// Clears the stencil within `area`, and the colours too unless what lies below is there already. Leaves the scissor
// at `area`.
void ClearSurface(const Engine::RenderFrame& frame, std::optional<Engine::Rect> area, bool colours = true) {
    const glm::ivec2 corner = frame.viewport.Min();
    const glm::ivec2 size = frame.viewport.Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    const Engine::Rect viewport{float(corner.x), float(corner.y), float(size.x), float(size.y)};
    if (colours && size != frame.surfaceSize) {
        Scissor(area);
        ClearTo(frame.barColor);
        Scissor(area ? area->Intersection(viewport) : viewport);
        ClearTo(frame.background);
    } else if (colours) {
        Scissor(area);
        ClearTo(frame.background);
    }
    Scissor(area);
    if (std::ranges::any_of(frame.batches, [](const auto& batch) { return batch.stencil != Engine::StencilState{}; })) {
        ClearStencil(0xFF);
    }
}

void ApplyStencil(Engine::StencilState stencil) {
    const bool paints = stencil.writeBit == 0;
    glColorMask(paints, paints, paints, paints);
    if (stencil == Engine::StencilState{}) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencil.value | stencil.writeBit, stencil.testBits);
    glStencilMask(stencil.writeBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

// Draws a line two pixels wide just inside each rectangle, in a colour that the game's screens do not use.
void Outline(const Engine::Region& outline) {
    constexpr float kWidth = 2;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const Engine::Rect& rect : outline.Rects()) {
        const float width = std::min({kWidth, rect.width, rect.height});
        const Engine::Vec2 far = rect.Max() - width;
        for (const Engine::Rect edge :
             {Engine::Rect{rect.x, rect.y, rect.width, width}, Engine::Rect{rect.x, far.y, rect.width, width},
              Engine::Rect{rect.x, rect.y, width, rect.height}, Engine::Rect{far.x, rect.y, width, rect.height}}) {
            Scissor(edge);
            ClearTo(Engine::Color::Magenta());
        }
    }
}

}  // namespace

GlDevice::GlDevice(PaintTarget* backBuffer) : _backBuffer(backBuffer) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest < kTextureWidth) throw std::runtime_error("the driver's textures are too small");
    _programs = {Link("#define PLAIN\n"), Link(""), Link("#define MASK\n")};
    _blits = Blits();
    _rowsTopFirst = RowsTopFirst();

    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    const std::vector<GLushort> indices = QuadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

GlDevice::~GlDevice() {
    Release(_kept);
    Release(_picture);
    Release(_below);
    std::ranges::for_each(_programs, glDeleteProgram);
    glDeleteTextures(1, &_texture);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

// Made when something is first drawn, with the rows reserved by then.
void GlDevice::BindTexture() {
    if (_texture != 0) return glBindTexture(GL_TEXTURE_2D, _texture);
    _rows = std::max(_rows, kFirstRows);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureWidth, _rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// The texture is the largest thing the game owns. It starts with the rows that the first frames need, so that the first
// is shown sooner, and takes its full height when a picture reaches below them.
bool GlDevice::Reserve(int rows) {
    if (rows <= _rows) return false;
    const bool lost = _texture != 0;
    glDeleteTextures(1, &_texture);
    _texture = 0;
    if (lost) LetGoOfDeletedTextures();
    _rows = rows <= kFirstRows ? kFirstRows : kTextureHeight;
    BindTexture();
    return lost;
}

// A driver may hold on to a deleted texture for as long as its last draw sampled it, as a software rasteriser does with
// its memory: a draw with nothing bound makes it let go at once, rather than after the next texture has taken its own
// memory beside it. Its three corners lie on one point, so it paints nothing.
void GlDevice::LetGoOfDeletedTextures() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(_programs[kPlain]);
    for (const Attribute attribute : {kPosition, kUv, kColor, kEffect}) {
        glDisableVertexAttribArray(attribute);
    }
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlDevice::Upload(glm::ivec2 place, const Engine::Bitmap& bitmap) {
    BindTexture();
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlDevice::Draw(const Engine::RenderFrame& frame) {
    _surfaceSize = frame.surfaceSize;
    if (!frame.batches.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, frame.vertices.size_bytes(), frame.vertices.data(), GL_STREAM_DRAW);
    }
    const bool keptBelow = Refill(frame);
    if (_backBuffer != nullptr) {
        if (frame.paint.IsEmpty()) return;
        _backBuffer->WillPaint(frame.surfaceSize);
        return Paint(frame, keptBelow);
    }
    // A frame that is not to last is painted straight onto the surface, the cheapest. The kept texture is stored as the
    // window is where the driver allows it, so that what is painted into it comes out as a whole frame painted onto the
    // window would (a software rasteriser draws into some layouts by a path of its own, which puts the edges of scaled
    // pictures a few levels apart), and it is put back by a plain copy.
    if (!frame.lasting || !Keep(_kept, frame.surfaceSize, true)) {
        _kept.holds = false;
        return Paint(frame, keptBelow);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _kept.framebuffer);
    Paint(frame, keptBelow);
    _kept.holds = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Blit(_kept, {0, 0, float(_kept.size.x), float(_kept.size.y)});
}

int GlDevice::SurfaceAge() const {
    if (_backBuffer != nullptr) return _backBuffer->Age();
    return _kept.holds ? 1 : 0;
}

bool GlDevice::Refill(const Engine::RenderFrame& frame) {
    if (frame.refill.empty()) return true;
    if (!Keep(_below, frame.surfaceSize, true)) return false;
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, _below.framebuffer);
    for (const Engine::BelowPiece& piece : frame.refill) {
        ClearSurface(frame, piece.rect);
        PaintQuads(frame, piece.rect, 0, piece.quads);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    return true;
}

void GlDevice::Paint(const Engine::RenderFrame& frame, bool keptBelow) {
    const uint32_t quads = uint32_t(frame.vertices.size() / 4);
    if (frame.paint.IsEverywhere()) {
        ClearSurface(frame, std::nullopt);
        PaintQuads(frame, std::nullopt, 0, quads);
    } else {
        // A software rasteriser finishes all that was drawn before each copy from what lies below, which costs a pass
        // of its threads however little was drawn: what lies below is put back in all the rectangles first, then they
        // are painted. Each is painted only where none before it is, so that nothing is put back over what another
        // painted, or blended twice.
        const std::span<const Engine::Rect> rects = frame.paint.Rects();
        std::array<uint32_t, Engine::Region::kMostRects> below{};
        if (keptBelow) below = frame.below;
        std::array<std::vector<Engine::Rect>, Engine::Region::kMostRects> parts;
        for (size_t r = 0; r < rects.size(); ++r) {
            parts[r] = Engine::Outside(rects[r], rects.first(r));
            if (below[r] > 0) std::ranges::for_each(parts[r], [&](Engine::Rect part) { Blit(_below, part); });
        }
        for (size_t r = 0; r < rects.size(); ++r) {
            for (const Engine::Rect part : parts[r]) {
                ClearSurface(frame, part, below[r] == 0);
                PaintQuads(frame, part, below[r], quads);
            }
        }
    }
    Outline(frame.outline);
    Scissor(std::nullopt);
}

void GlDevice::PaintQuads(const Engine::RenderFrame& frame, std::optional<Engine::Rect> area, uint32_t first,
                          uint32_t end) {
    if (first >= end || frame.batches.empty()) return;
    BindTexture();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The part of the world that the area shows, with a pixel more all round.
    std::optional<Engine::Rect> within;
    if (area) {
        const Engine::Vec2 unitsPerPixel = frame.view.Size() / frame.viewport.Size();
        const Engine::Vec2 min = frame.view.Min() + (area->Min() - frame.viewport.Min() - 1.0f) * unitsPerPixel;
        within = Engine::Rect::FromMinMax(min, min + (area->Size() + 2.0f) * unitsPerPixel);
    }
    for (const Engine::DrawBatch& batch : frame.batches) {
        if (batch.firstQuad >= end) break;
        if (batch.firstQuad + batch.quadCount > first) DrawBatch(batch, frame, within, first, end);
    }
    ApplyStencil({});
}

bool GlDevice::Keep(Offscreen& offscreen, glm::ivec2 size, bool toBlit) {
    if (offscreen.framebuffer != 0 && offscreen.size == size) return true;
    if (_offscreenUnavailable || (toBlit && !_blits) || size.x <= 0 || size.y <= 0) return false;
    Release(offscreen);
    offscreen.size = size;
    // Its rows top first, as the window keeps them, only for a texture that is blitted and never sampled.
    const bool rowsTopFirst = toBlit && _rowsTopFirst != nullptr;
    const GLenum format = rowsTopFirst ? GL_BGRA_EXT : GL_RGBA;
    glGenTextures(1, &offscreen.texture);
    glBindTexture(GL_TEXTURE_2D, offscreen.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &offscreen.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, offscreen.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGenFramebuffers(1, &offscreen.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreen.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, offscreen.stencil);
    if (rowsTopFirst) _rowsTopFirst(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    // One in the window's order is made again in the usual one; a driver that cannot draw into such a texture is not
    // asked again.
    if (!complete && rowsTopFirst) {
        Release(offscreen);
        _rowsTopFirst = nullptr;
        return Keep(offscreen, size, toBlit);
    }
    if (!complete) {
        Release(offscreen);
        _offscreenUnavailable = true;
        return false;
    }
    return true;
}

void GlDevice::Release(Offscreen& offscreen) {
    glDeleteFramebuffers(1, &offscreen.framebuffer);
    glDeleteRenderbuffers(1, &offscreen.stencil);
    glDeleteTextures(1, &offscreen.texture);
    offscreen.framebuffer = offscreen.stencil = offscreen.texture = 0;
    offscreen.holds = false;
}

void GlDevice::Blit(const Offscreen& offscreen, Engine::Rect area) {
    const Engine::Rect box = area.Intersection({0, 0, float(offscreen.size.x), float(offscreen.size.y)});
    const GLint left = GLint(box.x);
    const GLint bottom = GLint(box.y);
    const GLint right = left + GLint(box.width);
    const GLint top = bottom + GLint(box.height);
    GLint target = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen.framebuffer);
    Scissor(std::nullopt);
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(target));
}

void GlDevice::UseShader(Shader shader, Engine::Rect view) {
    glUseProgram(_programs[shader]);
    glUniform4f(glGetUniformLocation(_programs[shader], "view"), view.Center().x, view.Center().y, 2 / view.width,
                2 / view.height);
    glUniform1f(glGetUniformLocation(_programs[shader], "rowScale"), float(kTextureHeight) / float(_rows));
}

void GlDevice::DrawBatch(const Engine::DrawBatch& batch, const Engine::RenderFrame& frame,
                         std::optional<Engine::Rect> within, uint32_t from, uint32_t end) {
    // Its stencil is cleared only where the batch itself is drawn from its start.
    if (batch.clearBits != 0 && from <= batch.firstQuad) ClearStencil(batch.clearBits);
    ApplyStencil(batch.stencil);
    const Shader shader = batch.stencil.writeBit != 0 ? kMask : batch.usesEffects ? kEffects : kPlain;
    from = std::max(from, batch.firstQuad);
    end = std::min(end, batch.firstQuad + batch.quadCount);
    if (!within) return DrawQuads(shader, from, end - from, frame.view);
    // A run of the quads that reach into the area, and the shader that they need.
    uint32_t first = 0;
    uint32_t count = 0;
    Shader runShader = shader;
    for (uint32_t quad = from; quad < end; ++quad) {
        const std::span<const Vertex> corners = frame.vertices.subspan(size_t(quad) * 4, 4);
        const bool reaches = Engine::BoundsOf(corners).Overlaps(*within);
        const Shader needed = shader == kEffects && !HasEffects(corners) ? kPlain : shader;
        if (count > 0 && (!reaches || needed != runShader)) {
            DrawQuads(runShader, first, count, frame.view);
            count = 0;
        }
        if (!reaches) continue;
        if (count == 0) {
            first = quad;
            runShader = needed;
        }
        ++count;
    }
    if (count > 0) DrawQuads(runShader, first, count, frame.view);
}

void GlDevice::DrawQuads(Shader shader, uint32_t first, uint32_t count, Engine::Rect view) {
    UseShader(shader, view);
    PointAttributesAt(size_t(first) * 4);
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

Engine::Bitmap GlDevice::PaintPicture(const Engine::RenderFrame& frame, Engine::Rect area) {
    // Painted with the frame's own viewport, into the layout that the window has, a picture holds just what the frame
    // would: a viewport moved by whole pixels rounds the corners a little otherwise, which shows where a steep edge
    // lies on a pixel's centre. One whose area reaches off the surface, as a clear rim around a subtree at its edge
    // may, is painted with the viewport moved.
    const glm::ivec2 corner = area.Min();
    const glm::ivec2 size = area.Size();
    const bool within = glm::all(glm::greaterThanEqual(corner, glm::ivec2(0))) &&
                        glm::all(glm::lessThanEqual(corner + size, frame.surfaceSize));
    const glm::ivec2 target = within ? frame.surfaceSize : size;
    const glm::ivec2 shift = within ? glm::ivec2(0) : -corner;
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    if (_picture.size != target) Release(_picture);
    if (!Keep(_picture, target, within && _blits)) return Engine::GraphicsDevice::PaintPicture(frame, area);
    glBindFramebuffer(GL_FRAMEBUFFER, _picture.framebuffer);
    const Engine::Rect read{float(corner.x + shift.x), float(corner.y + shift.y), float(size.x), float(size.y)};
    Scissor(read);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!frame.batches.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, frame.vertices.size_bytes(), frame.vertices.data(), GL_STREAM_DRAW);
    }
    Engine::RenderFrame quads = frame;
    quads.surfaceSize = target;
    quads.viewport = {frame.viewport.x + float(shift.x), frame.viewport.y + float(shift.y), frame.viewport.width,
                      frame.viewport.height};
    glViewport(GLint(quads.viewport.x), GLint(quads.viewport.y), GLsizei(quads.viewport.width),
               GLsizei(quads.viewport.height));
    PaintQuads(quads, read, 0, uint32_t(frame.vertices.size() / 4));
    Scissor(std::nullopt);
    Engine::Bitmap picture = ReadPixels(read);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawing));
    return picture;
}

Engine::Bitmap GlDevice::ReadSurface() {
    return ReadPixels({0, 0, float(_surfaceSize.x), float(_surfaceSize.y)});
}

Engine::Bitmap GlDevice::ReadPixels(Engine::Rect area) {
    Engine::Bitmap bitmap(int(area.width), int(area.height));
    glReadPixels(GLint(area.x), GLint(area.y), bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // GL gives the bottom row first.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    return bitmap;
}

}  // namespace Platform
