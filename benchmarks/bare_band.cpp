// bare-band [--seconds S] [--server PID]: the least that a band which moves across a portrait window can cost. A bare
// SDL window of 1080 x 1920 with a GL ES 2.0 context, made as SDL makes it by default (on X11 through GLX), runs at 60
// frames a second and every other frame paints a band of 1080 x 198 pixels: the band is cleared, one textured quad
// that covers it is blended over it, and only that band is shown, by a copy of it from the back buffer where GLX can
// copy a part (GLX_MESA_copy_sub_buffer), as the game shows the rectangle that changed, or else by a swap. The texture
// slides by a pixel at each paint, so that every paint differs. It prints "rest_percent X" (the process's user and
// system time, all threads and the graphics driver's among them, in hundredths of one core), "rest_fps Y", the frames
// that it ran a second, and with --server, the display server's process, "server_percent Z" over the same time.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include "bench_main.h"
#include "platform/graphics/extensions.h"
#include "platform/graphics/x11_glx.h"
#include "processor_time.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// The band's place from the bottom of the window, and its size: those of a shelf that runs across the screen.
constexpr int kBandBottom = 666;
constexpr int kBandHeight = 198;
constexpr int kTextureSide = 256;
// The frames it waits before measuring, and how many frames go by for each paint.
constexpr int kWarmUpFrames = 30;
constexpr int kFramesPerPaint = 2;

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) throw std::runtime_error("a shader does not compile");
    return shader;
}

GLuint Program() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER,
                                    "attribute vec4 corner; uniform float shift; varying vec2 uv;"
                                    "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0);"
                                    " uv = corner.zw + vec2(shift, 0.0); }"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER,
                                    "precision mediump float; uniform sampler2D picture;"
                                    "varying vec2 uv;"
                                    "void main() { gl_FragColor = texture2D(picture, uv); }"));
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == 0) throw std::runtime_error("the program does not link");
    return program;
}

// Stripes of colour and of coverage, with alpha premultiplied as the game's art is.
GLuint Texture() {
    std::vector<uint8_t> pixels(size_t(kTextureSide * kTextureSide * 4));
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            const int alpha = 128 + (x * 127) / kTextureSide;
            uint8_t* pixel = &pixels[size_t((y * kTextureSide + x) * 4)];
            pixel[0] = uint8_t((x ^ y) * alpha / 255);
            pixel[1] = uint8_t(y * alpha / 255);
            pixel[2] = uint8_t((255 - x) * alpha / 255);
            pixel[3] = uint8_t(alpha);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

// Shows a part of the back buffer by a copy where GLX can, or else swaps.
class Show {
public:
    explicit Show(SDL_Window* window) : _window(window) {
        const auto currentDisplay = Platform::Loaded<void* (*)()>("libGL.so.1", "glXGetCurrentDisplay");
        const auto currentDrawable = Platform::Loaded<unsigned long (*)()>("libGL.so.1", "glXGetCurrentDrawable");
        const auto query = Platform::Loaded<const char* (*)(void*, int)>("libGL.so.1", "glXQueryExtensionsString");
        const auto screen = Platform::Loaded<int (*)(void*)>("libX11.so.6", "XDefaultScreen");
        if (currentDisplay == nullptr || currentDrawable == nullptr || query == nullptr || screen == nullptr) return;
        _display = currentDisplay();
        _drawable = currentDrawable();
        if (_display == nullptr || _drawable == 0) return;
        if (!Platform::NamesExtension(query(_display, screen(_display)), "GLX_MESA_copy_sub_buffer")) return;
        _copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }

    bool Copies() const { return _copy != nullptr; }

    void Part(int x, int y, int width, int height) const {
        if (_copy != nullptr) return _copy(_display, _drawable, x, y, width, height);
        SDL_GL_SwapWindow(_window);
    }

private:
    using Copy = void (*)(void*, unsigned long, int, int, int, int);
    SDL_Window* _window;
    void* _display = nullptr;
    unsigned long _drawable = 0;
    Copy _copy = nullptr;
};

int Run(double seconds, int server) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("band", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) throw std::runtime_error(SDL_GetError());
    const Show show(window);

    const GLuint program = Program();
    glUseProgram(program);
    const GLint shift = glGetUniformLocation(program, "shift");
    const GLuint texture = Texture();
    // The band in clip space, with texture coordinates that repeat the texture at its own size.
    const float bottom = 2.0f * kBandBottom / kHeight - 1;
    const float top = 2.0f * (kBandBottom + kBandHeight) / kHeight - 1;
    const float across = float(kWidth) / kTextureSide;
    const float up = float(kBandHeight) / kTextureSide;
    const float corners[] = {-1, bottom, 0, 0, 1, bottom, across, 0, -1, top, 0, up, 1, top, across, up};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), corners);
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The whole window once, then the band alone.
    glClearColor(1, 0.93f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    show.Part(0, 0, kWidth, kHeight);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, kBandBottom, kWidth, kBandHeight);

    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);
    auto next = Clock::now();
    Clock::time_point start;
    double processorBefore = 0;
    double serverBefore = 0;
    int frames = 0;
    for (int frame = 0;; ++frame) {
        if (frame == kWarmUpFrames) {
            start = Clock::now();
            processorBefore = Bench::ProcessorSeconds();
            serverBefore = Bench::ProcessorSecondsOf(server);
        }
        if (frame >= kWarmUpFrames) {
            if (Clock::now() - start >= std::chrono::duration<double>(seconds)) break;
            ++frames;
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        if (frame % kFramesPerPaint == 0) {
            glUniform1f(shift, float(frame / kFramesPerPaint) / kTextureSide);
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            show.Part(0, kBandBottom, kWidth, kBandHeight);
        }
        next += kFrame;
        std::this_thread::sleep_until(next);
    }
    const std::chrono::duration<double> spent = Clock::now() - start;
    fmt::print("rest_percent {:.1f}\nrest_fps {:.1f}\n",
               100 * (Bench::ProcessorSeconds() - processorBefore) / spent.count(), frames / spent.count());
    if (server != 0) {
        fmt::print("server_percent {:.1f}\n", 100 * (Bench::ProcessorSecondsOf(server) - serverBefore) / spent.count());
    }
    if (!show.Copies()) fmt::print(stderr, "no copy of a part of the window here: the band is shown by swaps\n");
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    int server = 0;
    CLI::App parser("The processor that a bare band which moves across a window takes.", "bare-band");
    parser.add_option("--seconds", seconds, "How long to measure");
    parser.add_option("--server", server, "The display server's process, whose time is taken too");
    return Bench::Main(parser, argc, argv, [&] { return Run(seconds, server); });
}
