// What a frame costs without drawing, by the number of live tweens, flows and idle nodes; what a frame in which
// nothing changes costs and allocates, its layout and draw list included; and what the build of a moving frame costs.
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "allocation_counter.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/task/task.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace {

using Engine::Node;

Engine::Task<> WakeEveryFrame() {
    while (true) {
        co_await Engine::NextFrame();
    }
}

// Two frames settle first; then each iteration is one frame, and what the frames allocate is counted.
template <class RunFrame>
void TimeFrames(benchmark::State& state, const RunFrame& runFrame) {
    runFrame();
    runFrame();
    const int64_t allocations = AllocationCount();
    for (auto _ : state) {
        runFrame();
    }
    const auto allocated = double(AllocationCount() - allocations);
    state.counters["allocations_per_frame"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
}

void MeasureFrames(benchmark::State& state, void (*animate)(Node&)) {
    Node& root = Node::Create("Root");
    for (int64_t i = 0; i < state.range(0); ++i) {
        animate(root.AddChild("Node"));
    }
    const auto runFrame = [] { Engine::Runtime::RunFrame(1.0 / 60); };
    TimeFrames(state, runFrame);
    state.SetComplexityN(state.range(0));
    root.DestroyNow();
    runFrame();
}

void Tweens(benchmark::State& state) {
    MeasureFrames(state, [](Node& node) {
        Engine::Tweens::LocalMove(node, {100, 50, 0}, 1).SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
    });
}

void Flows(benchmark::State& state) {
    MeasureFrames(state, [](Node& node) { node.StartFlow(WakeEveryFrame()); });
}

void IdleNodes(benchmark::State& state) {
    MeasureFrames(state, [](Node& node) { node.Add<Engine::Component>(); });
}

// Takes the frames and draws nothing, so that what is measured is the renderer's own share.
struct NoDevice final : Engine::GraphicsDevice {
    void Upload(glm::ivec2, const Engine::Bitmap&) override {}
    void Draw(const Engine::RenderFrame& frame) override { quads = frame.vertices.size() / 4; }
    Engine::Bitmap ReadSurface() override { return {}; }

    size_t quads = 0;
};

// A still screen: sprites in the world, and a canvas of images and labels in a layout group.
void UnchangedFrame(benchmark::State& state) {
    Engine::Screen::SetWindowSize(Engine::Screen::kReferenceSize);
    Node& camera = Node::Create("Camera");
    camera.Add<Engine::Camera>();
    Node& world = Node::Create("World");
    for (int i = 0; i < 200; ++i) {
        Node& node = world.AddChild("Sprite");
        node.SetLocalPosition(float(i % 20) * 50 - 500, float(i / 20) * 80 - 400);
        auto& sprite = node.Add<Engine::SpriteRenderer>();
        sprite.SetSprite(Engine::Sprite::White());
        sprite.SetSize({40, 60});
    }
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Engine::Canvas>();
    Node& column = canvas.AddChild("Column");
    column.SetSizeDelta({800, 1600});
    column.Add<Engine::VerticalLayoutGroup>();
    for (int i = 0; i < 40; ++i) {
        Node& row = column.AddChild("Row");
        row.SetSizeDelta({800, 40});
        row.Add<Engine::Image>().SetSprite(Engine::Sprite::White());
        Node& caption = row.AddChild("Caption");
        caption.SetSizeDelta({800, 40});
        caption.Add<Engine::Label>(fmt::format("Row {} of forty", i));
    }
    NoDevice device;
    const auto runFrame = [&device] {
        Engine::Runtime::RunFrame(1.0 / 60, [&device] {
            Engine::Renderer::BuildFrame();
            Engine::Renderer::Submit(device);
        });
    };
    TimeFrames(state, runFrame);
    state.counters["draw_calls"] = Engine::Renderer::DrawCalls();
    state.counters["quads"] = double(device.quads);
    canvas.DestroyNow();
    world.DestroyNow();
    camera.DestroyNow();
    runFrame();
}

// So many sprites under one root, each moving to and fro across a phone's screen for ever.
Node& AddMovingSprites(int64_t count) {
    Engine::Screen::SetWindowSize({540, 1170});
    Node& root = Node::Create("Sprites");
    for (int64_t i = 0; i < count; ++i) {
        Node& node = root.AddChild("Sprite");
        node.SetLocalPosition(Engine::Random::Range(0.0f, 540.0f), Engine::Random::Range(0.0f, 1170.0f));
        auto& sprite = node.Add<Engine::SpriteRenderer>();
        sprite.SetSprite(Engine::Sprite::White());
        sprite.SetSize({54, 76});
        Engine::Tweens::LocalMove(node, {Engine::Random::Range(0.0f, 540.0f), Engine::Random::Range(0.0f, 1170.0f), 0},
                                  Engine::Random::Range(1.0f, 3.0f))
            .SetLoops(Engine::Tween::kEndless, Engine::LoopType::Yoyo);
    }
    return root;
}

// The serial part of a frame of moving sprites: their tweens, and the build of their quads.
void MovingSprites(benchmark::State& state) {
    Node& root = AddMovingSprites(state.range(0));
    const auto runFrame = [] { Engine::Runtime::RunFrame(1.0 / 60, [] { Engine::Renderer::BuildFrame(); }); };
    TimeFrames(state, runFrame);
    root.DestroyNow();
    runFrame();
}

// A part of such a frame, as a frame of the game meets it: the rasterizer's threads and the driver have run since the
// last one and pushed what it read out of this core's caches. Timed by hand: the logic from the frame's start to its
// build (the tweens, mostly), or the build from its start to its end.
enum class FramePart { Logic, Build };

template <FramePart kPart>
void PartOfMovingSprites(benchmark::State& state) {
    Node& root = AddMovingSprites(state.range(0));
    // More than this core's own caches hold, as a frame's rasterizing writes more than that.
    std::vector<uint64_t> elsewhere((8 << 20) / sizeof(uint64_t));
    double seconds = 0;
    const auto runFrame = [&] {
        for (size_t i = 0; i < elsewhere.size(); i += 8) {
            elsewhere[i] += i;
        }
        benchmark::DoNotOptimize(elsewhere.data());
        const auto frameStart = std::chrono::steady_clock::now();
        Engine::Runtime::RunFrame(1.0 / 60, [&] {
            const auto start = std::chrono::steady_clock::now();
            Engine::Renderer::BuildFrame();
            const auto end = std::chrono::steady_clock::now();
            seconds = kPart == FramePart::Logic ? std::chrono::duration<double>(start - frameStart).count()
                                                : std::chrono::duration<double>(end - start).count();
        });
    };
    runFrame();
    runFrame();
    for (auto _ : state) {
        runFrame();
        state.SetIterationTime(seconds);
    }
    root.DestroyNow();
    runFrame();
}

void LogicOfMovingSprites(benchmark::State& state) {
    PartOfMovingSprites<FramePart::Logic>(state);
}

void BuildOfMovingSprites(benchmark::State& state) {
    PartOfMovingSprites<FramePart::Build>(state);
}

BENCHMARK(Tweens)->RangeMultiplier(10)->Range(100, 100'000)->Complexity(benchmark::oN);
BENCHMARK(Flows)->RangeMultiplier(10)->Range(100, 100'000)->Complexity(benchmark::oN);
BENCHMARK(IdleNodes)->Arg(0)->Arg(10'000);
BENCHMARK(UnchangedFrame);
BENCHMARK(MovingSprites)->Arg(500)->Arg(5000);
BENCHMARK(LogicOfMovingSprites)->Arg(500)->Arg(5000)->UseManualTime();
BENCHMARK(BuildOfMovingSprites)->Arg(500)->Arg(5000)->UseManualTime();

}  // namespace
