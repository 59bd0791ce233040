#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/object_memory.h"

namespace {

std::atomic<int64_t> allocations = 0;

}  // namespace

// Objects are made in pools of their own, which ask operator new for memory only now and then.
int64_t AllocationCount() {
    return allocations + Engine::Detail::ObjectsAllocated();
}

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}
