#include "engine/core/object_memory.h"

#include <algorithm>
#include <atomic>
#include <memory_resource>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Engine::Detail {
namespace {

// Larger objects are rare, and are left to the general heap, as are those aligned beyond a line.
constexpr size_t kMostPooled = 4096;
constexpr size_t kMostPooledAlignment = 64;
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

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// Where the pools get their memory: stretches aligned to large pages, which the kernel is asked to back with them. A
// frame that visits some hundreds of nodes, components and tweens then looks up a page or two where it would look up
// one for every ten objects or so, and each lookup is slow when the frame comes back to memory that other work has
// pushed out of the caches. The stretches are cut up in turn and never unmapped; what the pools give back (a thread's
// memory when it ends) is kept and handed out again for a request of the same size, as the pools ask for the same
// sizes again.
class LargePages final : public std::pmr::memory_resource {
    static constexpr size_t kPage = size_t(2) << 20;

    struct Given {
        void* place;
        size_t bytes;
        size_t alignment;
    };

    void* do_allocate(size_t bytes, size_t alignment) override {
        const std::scoped_lock lock(_mutex);
        const auto same = std::ranges::find_if(
            _given, [&](const Given& given) { return given.bytes == bytes && given.alignment == alignment; });
        if (same != _given.end()) {
            void* const place = same->place;
            _given.erase(same);
            return place;
        }
        uintptr_t start = (_next + alignment - 1) & ~(alignment - 1);
        if (start + bytes > _end) {
            const size_t size = (bytes + kPage - 1) & ~(kPage - 1);
            start = Map(size);
            _end = start + size;
        }
        _next = start + bytes;
        return reinterpret_cast<void*>(start);
    }

    void do_deallocate(void* place, size_t bytes, size_t alignment) override {
        const std::scoped_lock lock(_mutex);
        _given.push_back({place, bytes, alignment});
    }

    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    // `size` bytes at the start of a large page: a page more is mapped, and what lies outside the stretch is unmapped.
    static uintptr_t Map(size_t size) {
        void* const mapped = mmap(nullptr, size + kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto from = reinterpret_cast<uintptr_t>(mapped);
        const uintptr_t start = (from + kPage - 1) & ~(kPage - 1);
        if (start != from) munmap(mapped, start - from);
        munmap(reinterpret_cast<void*>(start + size), from + kPage - start);
        // Advice only: where the kernel has no large page to give, the memory comes on small ones.
        madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
        return start;
    }

    std::mutex _mutex;
    uintptr_t _next = 0;
    uintptr_t _end = 0;
    std::vector<Given> _given;
};

std::pmr::memory_resource& Upstream() {
    static auto* const pages = new LargePages;
    return *pages;
}
#else
std::pmr::memory_resource& Upstream() {
    return *std::pmr::new_delete_resource();
}
#endif

std::pmr::memory_resource& Pool() {
    // Made on first use and never destroyed: objects may be freed by static destructors. Objects are made and
    // destroyed on any thread.
    static auto* const pool = new std::pmr::synchronized_pool_resource(
        {.max_blocks_per_chunk = 0, .largest_required_pool_block = kMostPooled}, &Upstream());
    return *pool;
}

std::atomic<int64_t> allocated = 0;

bool IsPooled(size_t bytes, size_t alignment) {
    return kPooled && bytes <= kMostPooled && alignment <= kMostPooledAlignment;
}

}  // namespace

void* AllocateObject(size_t bytes, size_t alignment) {
    if (!IsPooled(bytes, alignment)) {
        if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(bytes, std::align_val_t(alignment));
        return ::operator new(bytes);
    }
    allocated.fetch_add(1, std::memory_order_relaxed);
    // An object aligned to a line is a whole number of lines long, and the pool that takes it has blocks of a whole
    // number of lines, one after another from a start that is aligned at least as far.
    return Pool().allocate(bytes, alignment);
}

void FreeObject(void* place, size_t bytes, size_t alignment) noexcept {
    if (!IsPooled(bytes, alignment)) {
        if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            ::operator delete(place, bytes, std::align_val_t(alignment));
        } else {
            ::operator delete(place, bytes);
        }
        return;
    }
    Pool().deallocate(place, bytes, alignment);
}

int64_t ObjectsAllocated() {
    return allocated.load(std::memory_order_relaxed);
}

}  // namespace Engine::Detail
