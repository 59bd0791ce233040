// Pictures of the scene, taken through the real renderer with no display.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/bitmap.h"

namespace Testing {

// Runs a frame and hands back what the window shows, at the size that the window had at the first call.
Engine::Bitmap ShowFrame();

// Runs a frame and saves it as a PNG, at the size that the window had at the first call. False when it cannot.
bool SaveScreenshot(const std::filesystem::path& file);

// The same as <name>.png in the folder that PANTRY_SHOTS names; nothing happens while that is not set.
void OfferScreenshot(std::string_view name);

}  // namespace Testing
