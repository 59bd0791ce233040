#include "engine/render/renderer.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/damage.h"
#include "engine/render/debug_draw.h"
#include "engine/render/frame_changes.h"
#include "engine/render/scene_painter.h"
#include "engine/render/texture_sheet.h"
#include "engine/render/underlay.h"
#include "engine/scene/camera.h"

namespace Engine::Renderer {
namespace {

constexpr Color kBarColor = Color::Hex(0x1B1433);
// How long the art stays at half size before full detail is tried again.
constexpr int kCrampedFrames = 300;

struct State {
    ScenePainter painter;
    // A frame is built in one list while the other holds the frame that was submitted last, to tell what changed.
    std::array<DrawList, 2> lists;
    size_t building = 0;
    size_t submittedList = 1;
    RenderFrame frame;
    RenderFrame submitted;
    const GraphicsDevice* submittedTo = nullptr;
    // How the frame built last compares with the one submitted last, once worked out: asking whether it repeats that
    // frame and then submitting it walk the quads only once.
    std::optional<FrameChanges> comparison;
    // What the frames submitted to that device changed on its surface, and what it keeps of what lies below.
    Damage damage;
    Underlay underlay;
    Underlay::Plan below;
    std::function<void(DrawList&)> overlay;
    std::vector<std::filesystem::path> captures;
    PaintCounts painted;
    int crampedFramesLeft = 0;
    bool overflowReported = false;
    bool drawWhole = false;
    bool showPainted = false;
    bool submittedToPaintsPictures = false;
};

[[gnu::hot]] void FillList(State& state) {
    const Rect view = state.frame.view;
    const float unitsPerPixel = view.width / Screen::Size().x;
    DrawList& list = state.lists[state.building];
    list.Begin(view, 1 / unitsPerPixel);
    state.painter.Paint(list);
    DebugDrawing::Draw(list);
    if (state.overlay) {
        list.SetTransform(glm::scale(glm::translate(Mat4(1), Vec3(view.Min(), 0)), Vec3(unitsPerPixel)));
        Log::Guarded([&] { state.overlay(list); });
    }
}

// Where the frame that was built last differs from what the device was given before, by its quads.
FrameChanges ChangesOnDevice(State& state, const GraphicsDevice& device) {
    if (state.drawWhole || state.submittedTo != &device) return {.changed = Region::Everywhere()};
    if (!state.comparison) state.comparison = CompareFrames(state.submitted, state.frame);
    return *state.comparison;
}

// A full sheet is first rid of what earlier frames left on it. If this frame alone is too much, it loses detail.
[[gnu::hot]] void FillListWithinSheet(State& state) {
    TextureSheet& sheet = TextureSheet::Shared();
    if (sheet.IsCramped() && --state.crampedFramesLeft <= 0) sheet.SetCramped(false);
    FillList(state);
    for (const bool cramped : {false, true}) {
        if (!sheet.HasOverflowed()) return;
        sheet.Clear();
        sheet.SetCramped(cramped);
        state.crampedFramesLeft = kCrampedFrames;
        FillList(state);
    }
    if (sheet.HasOverflowed() && !std::exchange(state.overflowReported, true)) {
        Log::Error("One frame shows more art than the texture holds; some is left out");
    }
}

void Count(PaintCounts& counts, const Region& paint, glm::ivec2 surfaceSize) {
    ++counts.frames;
    if (paint.IsEverywhere()) {
        ++counts.wholeFrames;
        counts.pixels += double(surfaceSize.x) * double(surfaceSize.y);
        return;
    }
    // The rectangles may overlap, or reach past the surface; each pixel is painted once, by the first that holds it.
    const Rect surface{0, 0, float(surfaceSize.x), float(surfaceSize.y)};
    const std::span<const Rect> rects = paint.Rects();
    for (size_t r = 0; r < rects.size(); ++r) {
        for (const Rect& part : Outside(rects[r], rects.first(r))) {
            const Rect shown = part.Intersection(surface);
            if (!shown.IsEmpty()) counts.pixels += double(shown.Area());
        }
    }
}

}  // namespace

[[gnu::hot]] int BuildFrame() {
    auto& state = Immortal<State>();
    state.building = 1 - state.submittedList;
    state.comparison.reset();
    state.frame = {.surfaceSize = Screen::WindowSize(),
                   .viewport = Screen::Viewport(),
                   .view = Camera::MainView(),
                   .background = Camera::Main() != nullptr ? Camera::Main()->background : Color::Black(),
                   .barColor = kBarColor};
    FillListWithinSheet(state);
    state.frame.vertices = state.lists[state.building].Vertices();
    state.frame.batches = state.lists[state.building].Batches();
    return DrawCalls();
}

void Submit(GraphicsDevice& device) {
    auto& state = Immortal<State>();
    // New art may be put where other art was, so what is drawn from there changes too.
    const std::optional<std::span<const Rect>> sent = TextureSheet::Shared().Upload(device);
    FrameChanges changes = sent ? ChangesOnDevice(state, device) : FrameChanges{.changed = Region::Everywhere()};
    // A frame for another device changed everywhere, which clears the underlay below.
    if (state.submittedTo != &device) state.damage = {};
    if (changes.changed.IsEverywhere() || !device.KeepsBelow()) {
        state.underlay.Clear();
    } else {
        state.underlay.Follow(changes.edits);
    }
    if (!changes.changed.IsEverywhere() && !sent->empty()) {
        // Art sent again changes what its quads paint where they are.
        const FrameChanges drawnFrom = DrawnFrom(state.frame, *sent);
        changes.changed.Add(drawnFrom.changed);
        changes.sameLeadingQuads = std::min(changes.sameLeadingQuads, drawnFrom.sameLeadingQuads);
        state.underlay.Follow(drawnFrom.edits);
        changes.edits.insert(changes.edits.end(), drawnFrom.edits.begin(), drawnFrom.edits.end());
    }
    const Damage::Plan plan =
        state.damage.Draw(changes.changed, device.SurfaceAge(), state.showPainted, state.frame.surfaceSize);
    state.frame.paint = plan.paint;
    state.frame.lasting = plan.lasting;
    state.frame.outline = plan.outline;
    state.below = plan.paint.IsEverywhere() || !device.KeepsBelow()
                      ? Underlay::Plan{}
                      : state.underlay.Use(plan.paint, changes.edits, state.frame.batches, changes.sameLeadingQuads,
                                           state.frame.surfaceSize);
    state.frame.refill = state.below.refill;
    state.frame.below = state.below.below;
    device.Draw(state.frame);
    Count(state.painted, plan.paint, state.frame.surfaceSize);
    state.submitted = state.frame;
    state.submittedTo = &device;
    state.submittedToPaintsPictures = device.PaintsPictures();
    state.submittedList = state.building;
    state.comparison.reset();
    for (const std::filesystem::path& file : std::exchange(state.captures, {})) {
        device.ReadSurface().SavePng(file);
    }
}

Region Shown() {
    return Immortal<State>().damage.Shown();
}

bool RepeatsLastSubmit(const GraphicsDevice& device) {
    auto& state = Immortal<State>();
    return state.captures.empty() && TextureSheet::Shared().IsUploadedTo(device) &&
           ChangesOnDevice(state, device).changed.IsEmpty();
}

void SetDrawWhole(bool whole) {
    Immortal<State>().drawWhole = whole;
}

void SetShowPainted(bool show) {
    Immortal<State>().showPainted = show;
}

PaintCounts PaintedSoFar() {
    return Immortal<State>().painted;
}

bool ShowsPictures() {
    const auto& state = Immortal<State>();
    return !state.drawWhole && state.submittedToPaintsPictures;
}

bool Capture(GraphicsDevice& device, const std::filesystem::path& file) {
    BuildFrame();
    Submit(device);
    return device.ReadSurface().SavePng(file);
}

void RequestCapture(std::filesystem::path file) {
    Immortal<State>().captures.push_back(std::move(file));
}

int DrawCalls() {
    return int(Immortal<State>().frame.batches.size());
}

void SetOverlay(std::function<void(DrawList&)> overlay) {
    Immortal<State>().overlay = std::move(overlay);
}

}  // namespace Engine::Renderer
