/*
 * Holds two lists until the end of the frame: destructions still to run, and objects already
 * destroyed whose memory must last. Flush repeats until both are empty.
 */
#include "engine/scene/graveyard.h"

#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/task/promise.h"

namespace Engine::Graveyard {
namespace {

struct State {
    std::vector<std::function<void()>> scheduled;
    std::vector<std::unique_ptr<Object>> buried;
};

}  // namespace

void Schedule(std::function<void()> destruction) {
    Immortal<State>().scheduled.push_back(std::move(destruction));
}

void Bury(std::unique_ptr<Object> object) {
    Immortal<State>().buried.push_back(std::move(object));
}

[[gnu::hot]] void Flush() {
    auto& state = Immortal<State>();
    while (!state.scheduled.empty() || !state.buried.empty()) {
        // The list is taken out first, so a destruction that schedules another fills a fresh list,
        // not the one being looped over.
        for (const auto& destruction : std::exchange(state.scheduled, {})) {
            destruction();
        }
        Detail::DestroyAbandonedFrames();
        std::exchange(state.buried, {}).clear();
    }
}

}  // namespace Engine::Graveyard
