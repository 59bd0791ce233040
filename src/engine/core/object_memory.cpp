#include "engine/core/object_memory.h"

#include <atomic>
#include <memory_resource>
#include <new>

namespace Engine::Detail {
namespace {

// Larger objects are rare, and are left to the general heap.
constexpr size_t kMostPooled = 4096;
// The address sanitizer sees misuse only of the memory that the general heap hands out.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

std::pmr::memory_resource& Pool() {
    // Made on first use and never destroyed: objects may be freed by static destructors. Objects are made and
    // destroyed on any thread.
    static auto* const pool = new std::pmr::synchronized_pool_resource(
        {.max_blocks_per_chunk = 0, .largest_required_pool_block = kMostPooled});
    return *pool;
}

std::atomic<int64_t> allocated = 0;

}  // namespace

void* AllocateObject(size_t bytes) {
    if (!kPooled || bytes > kMostPooled) return ::operator new(bytes);
    allocated.fetch_add(1, std::memory_order_relaxed);
    return Pool().allocate(bytes, alignof(std::max_align_t));
}

void FreeObject(void* place, size_t bytes) noexcept {
    if (!kPooled || bytes > kMostPooled) return ::operator delete(place, bytes);
    Pool().deallocate(place, bytes, alignof(std::max_align_t));
}

int64_t ObjectsAllocated() {
    return allocated.load(std::memory_order_relaxed);
}

}  // namespace Engine::Detail
