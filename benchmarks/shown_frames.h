// Holds what the game's window shows against what a frame drawn whole shows at the same moment. The game is paused by
// a loss of focus, as a player's switch to another window pauses it, so that nothing moves between the two: what the
// window shows then, made of frames painted only where they changed, is read back from the X server; then the same
// moment is painted and shown whole, with no picture kept from an earlier frame, and read back too; and once focus is
// back, the game goes on as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/picture_cache.h"

namespace Bench {

// A window's pixels as 0xRRGGBB, top row first.
struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// What the current GL context's window shows on its X display.
WindowPixels ReadShownWindow();

// Where a frame shows subtrees from pictures, in the window's pixels from the top left, with a margin for their edges:
// there, the picture and the subtree drawn as it is are held apart from the rest.
inline std::vector<Engine::Rect> PicturedAreas() {
    constexpr float kMargin = 4;
    const Engine::Rect view = Engine::Camera::MainView();
    const Engine::Rect viewport = Engine::Screen::Viewport();
    const float height = Engine::Screen::WindowSize().y;
    std::vector<Engine::Rect> areas;
    for (const Engine::PictureCache* cache : Engine::Scenes::FindAll<Engine::PictureCache>()) {
        if (!cache->IsEnabled() || !cache->WasPictured()) continue;
        Engine::Vec2 min{INFINITY}, max{-INFINITY};
        const auto add = [&](Engine::Vec2 world) {
            const Engine::Vec2 pixel = viewport.Min() + (world - view.Min()) * viewport.Size() / view.Size();
            min = glm::min(min, Engine::Vec2(pixel.x, height - pixel.y));
            max = glm::max(max, Engine::Vec2(pixel.x, height - pixel.y));
        };
        // What it drew, and the rectangles of its nodes, which a scene's sprites do not have.
        add(cache->DrawnBounds().Min());
        add(cache->DrawnBounds().Max());
        const auto take = [&](const auto& self, const Engine::Node& node) -> void {
            for (const Engine::Vec3& corner : node.WorldCorners()) {
                add(Engine::Vec2(corner));
            }
            for (const Engine::Node* child : node.Children()) {
                if (child->IsActiveInHierarchy()) self(self, *child);
            }
        };
        take(take, cache->GetNode());
        areas.push_back(Engine::Rect::FromMinMax(min - kMargin, max + kMargin));
    }
    return areas;
}

// Sums over the moments compared.
struct Comparison {
    int moments = 0;
    // Pixels that differ outside the pictured areas, and within them, with the largest difference of a channel there.
    int64_t stale = 0;
    int64_t pictured = 0;
    int picturedMost = 0;
};

inline void Compare(const WindowPixels& shown, const WindowPixels& whole, const std::vector<Engine::Rect>& pictured,
                    Comparison& into) {
    if (shown.width != whole.width || shown.height != whole.height) throw std::runtime_error("the window was resized");
    ++into.moments;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const size_t at = size_t(y) * size_t(shown.width) + size_t(x);
            const uint32_t a = shown.pixels[at];
            const uint32_t b = whole.pixels[at];
            if (a == b) continue;
            const Engine::Vec2 point{float(x) + 0.5f, float(y) + 0.5f};
            const bool inPicture = std::ranges::any_of(pictured, [&](const Engine::Rect& area) {
                return point.x >= area.x && point.x <= area.Max().x && point.y >= area.y && point.y <= area.Max().y;
            });
            if (!inPicture) {
                ++into.stale;
                continue;
            }
            ++into.pictured;
            for (const int shift : {0, 8, 16}) {
                into.picturedMost =
                    std::max(into.picturedMost, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            }
        }
    }
}

// Pushes the window events that the host takes from SDL's queue.
inline void PushWindowEvent(Uint8 which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    event.window.windowID = window != nullptr ? SDL_GetWindowID(window) : 0;
    SDL_PushEvent(&event);
}

// Lives on a node of its own for as long as the moments are compared. Each moment begins with Pause, which pushes a
// loss of focus; the pause reads the window as shown, and asks for the same moment to be drawn whole, by having the
// window uncovered, and then for focus to come back; the resumption reads that and compares.
class ShownFrameCheck final : public Engine::Component {
public:
    static void Pause() { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }
    const Comparison& Result() const { return _result; }

private:
    void OnPause(bool paused) override {
        if (paused) {
            _shown = ReadShownWindow();
            _pictured = PicturedAreas();
            Engine::Renderer::SetDrawWhole(true);
            PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            return;
        }
        const WindowPixels whole = ReadShownWindow();
        Engine::Renderer::SetDrawWhole(false);
        Compare(_shown, whole, _pictured, _result);
    }

    WindowPixels _shown;
    std::vector<Engine::Rect> _pictured;
    Comparison _result;
};

}  // namespace Bench
