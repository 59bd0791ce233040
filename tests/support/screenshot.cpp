#include "support/screenshot.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "platform/graphics/gl_window.h"
#include "support/frames.h"

namespace Testing {

bool SaveScreenshot(const std::filesystem::path& file) {
    // The renderer uploads each picture once, so every shot goes through the same device.
    static auto* const window =
        new Platform::GlWindow({.size = glm::ivec2(Engine::Screen::WindowSize()), .offscreen = true});
    RunFrames();
    return Engine::Renderer::Capture(window->Device(), file);
}

void OfferScreenshot(std::string_view name) {
    if (const char* folder = std::getenv("PANTRY_SHOTS")) {
        EXPECT_TRUE(SaveScreenshot(std::filesystem::path(folder) / (std::string(name) + ".png")));
    }
}

}  // namespace Testing
