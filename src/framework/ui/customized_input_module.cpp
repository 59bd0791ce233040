/*
 * Finds the current input module once, shares it through a process-wide cache, and answers pointer
 * queries from the last event of each pointer.
 */
#include "framework/ui/customized_input_module.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace Halvern::Features {
namespace {

struct Cached {
    Engine::Ref<CustomizedInputModule> input;
};

}  // namespace

CustomizedInputModule* CustomizedInputModule::Instance() {
    Engine::Ref<CustomizedInputModule>& cached = Engine::Immortal<Cached>().input;
    // The lookup runs only while the cache is empty: a found module is kept until it is gone, and
    // a failed lookup is tried again at the next call.
    if (!cached) {
        cached = dynamic_cast<CustomizedInputModule*>(Engine::InputModule::Current());
    }
    if (!cached) Engine::Log::Error("Missing CustomizedInputModule.");
    return cached.Get();
}

Engine::Node* CustomizedInputModule::ObjectUnderPointer(int pointerId) const {
    const Engine::PointerEvent* event = LastEvent(pointerId);
    return event != nullptr ? event->hit.Get() : nullptr;
}

}  // namespace Halvern::Features
