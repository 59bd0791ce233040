/*
 * Renders the scene offscreen and reads the pixels back. The saving functions both end in
 * ShowFrame, which runs the game, builds the frame, submits it to the one window's device and
 * reads that device's surface. OfferScreenshot gets there only when its variable is set, and
 * otherwise runs no frame.
 */
#include "support/screenshot.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "platform/graphics/gl_window.h"
#include "support/frames.h"

namespace Testing {

namespace {

Platform::GlWindow& Window() {
    // The renderer uploads each picture once, so every frame goes through the same device.
    static auto* const window =
        new Platform::GlWindow({.size = glm::ivec2(Engine::Screen::WindowSize()), .offscreen = true});
    return *window;
}

}  // namespace

Engine::Bitmap ShowFrame() {
    Platform::GlWindow& window = Window();
    RunFrames();
    Engine::Renderer::BuildFrame();
    Engine::Renderer::Submit(window.Device());
    return window.Device().ReadSurface();
}

bool SaveScreenshot(const std::filesystem::path& file) {
    return ShowFrame().SavePng(file);
}

void OfferScreenshot(std::string_view name) {
    if (const char* folder = std::getenv("PANTRY_SHOTS")) {
        // A failed save marks the test as failed but lets it run on.
        EXPECT_TRUE(SaveScreenshot(std::filesystem::path(folder) / (std::string(name) + ".png")));
    }
}

}  // namespace Testing
