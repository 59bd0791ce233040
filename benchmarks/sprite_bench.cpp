// sprite-bench COUNT FRAMES: what a frame of tweened sprite nodes costs, beside the same quads in one bare GL call,
// both on the context that the game makes and each shown as the window shows the engine's frames. It prints
// "context glx" or "context egl", "ms_per_frame X", "bare_ms_per_frame Y", "serial_ms_per_frame Z", the part of
// the engine's frame before the driver is given any of it, "logic_ms_per_frame W", the share of that part before the
// frame's build (its tweens, mostly), and "build_ms_per_frame V", the share that builds the draw list.
// SDL_VIDEO_X11_FORCE_EGL=1 makes the context through EGL on X11.
#include <chrono>
#include <cstddef>
#include <vector>

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/tween/tweens.h"
#include "platform/graphics/gl_window.h"
#include "platform/graphics/x11_glx.h"

namespace {

using namespace Engine;

constexpr glm::ivec2 kWindowSize{540, 1170};
constexpr glm::ivec2 kSpriteSize{54, 76};
constexpr float kAlpha = 0.5f;
constexpr int kWarmUpFrames = 10;

Vec3 RandomPlace() {
    return {Random::Range(0.0f, float(kWindowSize.x)), Random::Range(0.0f, float(kWindowSize.y)), 0};
}

// With no camera a world unit is a pixel.
std::vector<Ref<Node>> AddSprites(int count, const Bitmap& picture) {
    const Sprite sprite = Sprite::Create("bench", picture);
    Node& root = Node::Create("Sprites");
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < count; ++i) {
        Node& node = root.AddChild("Sprite");
        node.SetLocalPosition(RandomPlace());
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSize(kSpriteSize);
        renderer.SetColor(Color::White().WithAlpha(kAlpha));
        Tweens::LocalMove(node, RandomPlace(), Random::Range(1.0f, 3.0f)).SetLoops(Tween::kEndless, LoopType::Yoyo);
        nodes.emplace_back(&node);
    }
    return nodes;
}

// Textured, tinted, blended quads with nothing of the engine in the way.
class BareQuads {
public:
    explicit BareQuads(const Bitmap& picture) {
        Attach(GL_VERTEX_SHADER,
               "attribute vec4 corner; attribute vec4 color; varying vec2 uv; varying vec4 tint;"
               "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; tint = color; }");
        Attach(GL_FRAGMENT_SHADER,
               "precision highp float; uniform sampler2D picture; varying vec2 uv; varying vec4 tint;"
               "void main() { gl_FragColor = texture2D(picture, uv) * tint; }");
        glBindAttribLocation(_program, 0, "corner");
        glBindAttribLocation(_program, 1, "color");
        glLinkProgram(_program);

        glGenBuffers(1, &_buffer);
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
    }

    void Follow(const std::vector<Ref<Node>>& nodes) {
        _corners.clear();
        for (const Ref<Node>& node : nodes) {
            for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
                const Vec2 pixel = Vec2(node->Position()) + (uv - 0.5f) * Vec2(kSpriteSize);
                _corners.push_back({Vec4(pixel / Vec2(kWindowSize) * 2.0f - 1.0f, uv), Vec4(kAlpha)});
            }
        }
    }

    void Draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(_program);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, std::span(_corners).size_bytes(), _corners.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        glDisableVertexAttribArray(3);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                              reinterpret_cast<void*>(offsetof(Corner, color)));
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(_corners.size()));
    }

private:
    struct Corner {
        Vec4 placeAndUv{};
        Vec4 color{};
    };

    void Attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
    }

    GLuint _program = glCreateProgram();
    GLuint _buffer = 0;
    GLuint _texture = 0;
    std::vector<Corner> _corners;
};

// The frame is drawn and shown.
template <class Frame>
double MillisecondsOf(Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Run(int count, int frames) {
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    Platform::GlWindow window({.title = "sprite-bench", .size = kWindowSize, .offscreen = !hasDisplay, .vsync = false});
    Screen::SetWindowSize(kWindowSize);
    const Bitmap picture(kSpriteSize.x, kSpriteSize.y, {255, 140, 36, 255});
    const std::vector<Ref<Node>> nodes = AddSprites(count, picture);
    BareQuads bare(picture);
    // The serial part: the frame's logic, its tweens among them, and the build of its quads, before any of it goes to
    // the driver.
    std::chrono::steady_clock::time_point frameStart;
    double serialTotal = 0;
    double logicTotal = 0;
    double buildTotal = 0;
    const std::function<void()> draw = [&] {
        const auto buildStart = std::chrono::steady_clock::now();
        logicTotal += std::chrono::duration<double, std::milli>(buildStart - frameStart).count();
        Renderer::BuildFrame();
        const auto buildEnd = std::chrono::steady_clock::now();
        serialTotal += std::chrono::duration<double, std::milli>(buildEnd - frameStart).count();
        buildTotal += std::chrono::duration<double, std::milli>(buildEnd - buildStart).count();
        Renderer::Submit(window.Device());
    };

    // The two take turns, so that whatever else the machine is doing slows both alike, and each goes first in every
    // other pair, so that neither always draws just after the other has shown its frame.
    double engineTotal = 0;
    double bareTotal = 0;
    Region shown;
    const auto engineFrame = [&] {
        engineTotal += MillisecondsOf([&] {
            frameStart = std::chrono::steady_clock::now();
            Runtime::RunFrame(1.0 / 60, draw);
            shown = Renderer::Shown();
            window.Present(shown);
        });
    };
    // Shown as the window shows the engine's frame: the same rectangles, the same way. A software driver makes the draw
    // after a swap pay for it, so a bare call that swapped while the engine copied would slow the engine.
    const auto bareFrame = [&] {
        bare.Follow(nodes);
        bareTotal += MillisecondsOf([&] {
            bare.Draw();
            window.Present(shown);
        });
    };
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        if (frame == 0) engineTotal = bareTotal = serialTotal = logicTotal = buildTotal = 0;
        if (frame % 2 == 0) {
            engineFrame();
            bareFrame();
        } else {
            bareFrame();
            engineFrame();
        }
    }
    const bool glx = Platform::GlxContextIsCurrent();
    fmt::print(
        "context {}\nms_per_frame {:.3f}\nbare_ms_per_frame {:.3f}\nserial_ms_per_frame {:.3f}\n"
        "logic_ms_per_frame {:.3f}\nbuild_ms_per_frame {:.3f}\n",
        glx ? "glx" : "egl", engineTotal / frames, bareTotal / frames, serialTotal / frames, logicTotal / frames,
        buildTotal / frames);
    Runtime::Quit();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Times moving sprites against one bare GL call.", "sprite-bench");
    int count = 0;
    int frames = 0;
    app.add_option("COUNT", count, "Sprites")->required()->check(CLI::Range(1, 1'000'000));
    app.add_option("FRAMES", frames, "Frames to time")->required()->check(CLI::Range(1, 1'000'000));
    CLI11_PARSE(app, argc, argv);
    try {
        Run(count, frames);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "sprite-bench: {}\n", failure.what());
        return 1;
    }
}
