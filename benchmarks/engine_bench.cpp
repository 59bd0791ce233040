// What a frame costs without drawing, by the number of live tweens, flows and idle nodes.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/task/task.h"
#include "engine/tween/tweens.h"

namespace {

using Engine::Node;

Engine::Task<> WakeEveryFrame() {
    while (true) {
        co_await Engine::NextFrame();
    }
}

void MeasureFrames(benchmark::State& state, void (*animate)(Node&)) {
    Node& root = Node::Create("Root");
    for (int64_t i = 0; i < state.range(0); ++i) {
        animate(root.AddChild("Node"));
    }
    const auto runFrame = [] { Engine::Runtime::RunFrame(1.0 / 60); };
    runFrame();
    runFrame();

    const int64_t allocations = AllocationCount();
    for (auto _ : state) {
        runFrame();
    }
    const auto allocated = double(AllocationCount() - allocations);
    state.counters["allocations_per_frame"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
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

BENCHMARK(Tweens)->RangeMultiplier(10)->Range(100, 100'000)->Complexity(benchmark::oN);
BENCHMARK(Flows)->RangeMultiplier(10)->Range(100, 100'000)->Complexity(benchmark::oN);
BENCHMARK(IdleNodes)->Arg(0)->Arg(10'000);

}  // namespace
