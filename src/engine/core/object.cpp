/*
 * Each object borrows a place in the shared table from construction until Retire, and its flows
 * are taken on only during that time.
 */
#include "engine/core/object.h"

#include "engine/core/immortal.h"
#include "engine/core/ref.h"
#include "engine/task/task.h"

namespace Engine {
namespace {

using Table = Detail::ObjectTable;

Task<> RunAfter(float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    if (action) action();
}

}  // namespace

void ThrowAbsentRef() {
    throw AbsentRefError("an absent object was used");
}

Object::Object() {
    auto& table = Permanent<Table>();
    if (table.vacant.empty()) {
        // The first object finds one generation, that of place 0, and so gets place 1.
        table.vacant.push_back(uint32_t(table.generations.size()));
        table.generations.push_back(1);
    }
    _handle = {table.vacant.back(), table.generations[table.vacant.back()]};
    table.vacant.pop_back();
    _instanceId = ++table.lastInstanceId;
}

Object::~Object() {
    Retire();
}

Flow Object::StartFlow(Task<> task, const CancelToken& token) {
    if (task.IsDone() || token.IsCancelled() || !_handle.IsAlive()) return {};
    Flow flow = _flows.Adopt(std::move(task));
    token.Bind(flow);
    return flow;
}

Flow Object::CallLater(float seconds, std::function<void()> action) {
    return StartFlow(RunAfter(seconds, std::move(action)));
}

void Object::StopFlows() {
    _flows.StopAll();
}

void Object::Retire() {
    // After an early Retire the destructor comes here again; a second pass would list the place as
    // vacant twice, for two objects to share.
    if (!_handle.IsAlive()) return;
    auto& table = Permanent<Table>();
    // Handles still holding the old generation stop matching, and StartFlow refuses new flows
    // while StopAll runs.
    ++table.generations[_handle.index];
    ++table.retirements;
    table.vacant.push_back(_handle.index);
    _flows.StopAll();
}

}  // namespace Engine
