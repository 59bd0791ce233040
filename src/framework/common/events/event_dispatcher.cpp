#include "framework/common/events/event_dispatcher.h"

#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/runtime.h"

namespace Quendel {
namespace {

struct Channel {
    const Engine::EventBase* listeners;
    void (*raise)(const Engine::EventBase&, void*);
};

struct Tables {
    std::unordered_map<std::type_index, Channel> channels;
    std::unordered_map<std::type_index, Engine::Flow> debounced;
};

Tables& TheTables() {
    return Engine::Immortal<Tables>();
}

}  // namespace

int EventDispatcher::DelegateLookupCount() {
    size_t count = 0;
    for (const auto& [type, channel] : TheTables().channels) {
        count += channel.listeners->Count();
    }
    return int(count);
}

void EventDispatcher::AddChannel(std::type_index type, const Engine::EventBase& listeners, Raiser raise) {
    TheTables().channels.emplace(type, Channel{&listeners, raise});
}

void EventDispatcher::Deliver(std::type_index type, void* event) {
    const auto& channels = TheTables().channels;
    if (const auto found = channels.find(type); found != channels.end()) {
        found->second.raise(*found->second.listeners, event);
    }
}

void EventDispatcher::Debounce(StoredEvent event, float seconds) {
    Engine::Flow& pending = TheTables().debounced[event.Type()];
    pending.Stop();
    pending = Engine::Runtime::Lifetime().CallLater(seconds, [event = std::move(event)] { event.Raise(); });
}

}  // namespace Quendel
