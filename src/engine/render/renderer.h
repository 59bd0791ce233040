// Turns the scene, as the main camera sees it, into a frame, and hands that to a graphics device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/graphics_device.h"

namespace Engine::Renderer {

// Lists the frame's quads and returns the number of draw calls they take. It needs no device and rasterises nothing.
int BuildFrame();

// Draws the frame that was built last, first uploading the sprites and glyphs that the device has not seen. This is
// where it is decided what the frame paints: the device is told to paint only where the frame differs from the one
// that its surface holds, when that is known.
void Submit(GraphicsDevice& device);

// The device that the last frame was submitted to shows its surface: returns where that differs from what it showed
// before, for the window to show only that part where it can.
Region Shown();

// Whether drawing the frame that was built last would leave on the device just what the last Submit to it left: the
// same quads, surface, view and colours, with no art still to send and no capture asked for. Such a frame need not be
// drawn or shown again.
bool RepeatsLastSubmit(const GraphicsDevice& device);

// Has every frame drawn whole, even one just like the last: to hold what the changed parts alone make against it.
// Nothing is then shown from a picture made in an earlier frame either.
void SetDrawWhole(bool whole);

// Has every frame outline the rectangles that it paints, for a maintainer to see what a change costs.
void SetShowPainted(bool show);

// What the frames submitted so far have painted on their devices' surfaces: how many there were, how many of them were
// painted whole, and how many pixels they painted in all, each counted once in a frame.
struct PaintCounts {
    int64_t frames = 0;
    int64_t wholeFrames = 0;
    double pixels = 0;
};
PaintCounts PaintedSoFar();

// Whether a frame may show a part of itself from a picture made earlier: the device that the last frame was submitted
// to paints pictures, and frames are not drawn whole.
bool ShowsPictures();

// Builds a frame, draws it and saves it as a PNG. False when the file cannot be written.
bool Capture(GraphicsDevice& device, const std::filesystem::path& file);

// Saves the next frame that is submitted.
void RequestCapture(std::filesystem::path file);

// The draw calls of the frame that was built last.
int DrawCalls();

// Painted last in every frame, in screen pixels from the bottom left. It may be called up to three times for one
// frame: once more each time the frame is listed again after the texture sheet filled.
void SetOverlay(std::function<void(DrawList&)> overlay);

}  // namespace Engine::Renderer
