/*
 * Runs the engine in frames of a fixed sixtieth of a second and turns a player's gestures into
 * posted input, each followed by the frames that let the game see it. Nearly everything goes
 * through RunFrame, which moves the clock, the engine and the recorder on by the same step. Away
 * is the exception: it moves the clock without running frames for that time. Pictures need a
 * window, which the first shot opens off screen.
 */
#include "virtual_host.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "platform/graphics/gl_window.h"
#include "recorder.h"

namespace Playtest {
namespace {

using Phase = Engine::PointerInput::Phase;

// A quarter of a second of movement.
constexpr int kDragFrames = 15;

}  // namespace

// Installs the clock and the window size for the whole engine, so the host must exist before the
// game launches.
VirtualHost::VirtualHost(Engine::DateTime utcNow, glm::ivec2 windowSize)
    : _clock(std::make_shared<Engine::VirtualClock>(utcNow, std::nullopt)), _windowSize(windowSize) {
    Engine::Clock::Install(_clock);
    Engine::Screen::SetWindowSize(windowSize);
}

// Defined here, where Recorder and GlWindow are complete; the header only declares them, and
// unique_ptr could not delete them there.
VirtualHost::~VirtualHost() = default;

// The clock moves first, so that the frame sees its own time; the recorder comes last, so that
// sounds started in this frame are in its stretch.
void VirtualHost::RunFrame() {
    ++_frames;
    _clock->AdvanceSeconds(kFrameSeconds);
    Engine::Runtime::RunFrame(kFrameSeconds);
    if (_recorder) _recorder->Listen(kFrameSeconds);
}

void VirtualHost::Wait(double seconds) {
    // Rounded to the nearest frame: 0.5 s runs 30, 0.01 s runs one, 0.005 s or a negative time
    // runs none.
    for (int64_t frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) {
        RunFrame();
    }
}

// Only the one frame at the end counts in Elapsed and is recorded; the time away does not.
void VirtualHost::Away(double seconds) {
    Engine::Runtime::Pause();
    _clock->AdvanceSeconds(seconds);
    Engine::Runtime::Resume(seconds);
    RunFrame();
}

void VirtualHost::Tap(Engine::Vec2 point) {
    Send(Phase::Down, point);
    Send(Phase::Up, point);
}

void VirtualHost::Drag(Engine::Vec2 from, Engine::Vec2 to) {
    Send(Phase::Down, from);
    // Starts at 1 because the press already stands at `from`; step 15 of 15 lands on `to`. With
    // press and release a drag takes 17 frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Send(Phase::Move, Engine::Lerp(from, to, float(frame) / kDragFrames));
    }
    Send(Phase::Up, to);
}

void VirtualHost::Press(Engine::Key key) {
    Engine::Input::PostKey(key, true);
    RunFrame();
    // No frame follows, so the game sees the release in the next frame that something else runs.
    Engine::Input::PostKey(key, false);
}

void VirtualHost::Type(std::string_view text) {
    Engine::Input::PostText(text);
    RunFrame();
}

void VirtualHost::Shot(const std::filesystem::path& file) {
    if (!_surface) {
        _surface = std::make_unique<Platform::GlWindow>(
            Platform::GlWindow::Options{.title = "playtest", .size = _windowSize, .offscreen = true, .vsync = false});
    }
    if (!Engine::Renderer::Capture(_surface->Device(), std::filesystem::absolute(file))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void VirtualHost::Record() {
    _recorder = std::make_unique<Recorder>();
}

void VirtualHost::WriteRecording(const std::filesystem::path& file) const {
    if (_recorder) _recorder->Write(file);
}

void VirtualHost::Send(Phase phase, Engine::Vec2 point) {
    Engine::Input::PostPointer({.phase = phase, .position = point});
    RunFrame();
}

}  // namespace Playtest
