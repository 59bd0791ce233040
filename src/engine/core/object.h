// The base of everything that can be referred to across frames, listen to events and own flows and tweens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/object_memory.h"
#include "engine/task/cancellation.h"

namespace Engine {

class Flow;
template <class T = void>
class Task;

// A place in the table of live objects. The generation tells one occupant of the place from the next.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const noexcept;
    bool operator==(const Handle&) const = default;
};

namespace Detail {

// The table of live objects. Asked about for every tween and every reference in every frame, so it is read inline.
struct ObjectTable {
    // Place 0 is never given out and never matches, so a default Handle is absent.
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> vacant;
    int32_t lastInstanceId = 0;
    // Counts the objects retired, so that whoever has found many handles alive knows whether they still are.
    uint64_t retirements = 0;
};

}  // namespace Detail

inline bool Handle::IsAlive() const noexcept {
    return Permanent<Detail::ObjectTable>().generations[index] == generation;
}

// Nodes and components are objects. A plain class (a model, a service) derives from it to gain the same safety.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Kept with the other objects of its size (object_memory.h), at the alignment that the class asks for.
    static void* operator new(size_t bytes) { return Detail::AllocateObject(bytes); }
    static void operator delete(void* place, size_t bytes) noexcept { Detail::FreeObject(place, bytes); }
    static void* operator new(size_t bytes, std::align_val_t alignment) {
        return Detail::AllocateObject(bytes, size_t(alignment));
    }
    static void operator delete(void* place, size_t bytes, std::align_val_t alignment) noexcept {
        Detail::FreeObject(place, bytes, size_t(alignment));
    }

    // Never 0, and not used again within a run.
    int32_t InstanceId() const { return _instanceId; }
    Handle GetHandle() const { return _handle; }

    // Takes over a task that has run up to its first wait. The flow ends, where it waits, when this object is destroyed
    // or the token is cancelled.
    Flow StartFlow(Task<> task, const CancelToken& token = {});
    // Runs `action` after that much scaled time, in a later frame even for 0.
    Flow CallLater(float seconds, std::function<void()> action);
    void StopFlows();

protected:
    // Makes every Ref to this object absent and ends its flows, ahead of the destructor.
    void Retire();

private:
    Handle _handle;
    int32_t _instanceId;
    FlowList _flows;
};

}  // namespace Engine
