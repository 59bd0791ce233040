// Where objects live: in pools of their own, one for each size, so that the nodes, the components and the tweens that a
// frame visits one after another (a tween pass, the build of the draw list) lie close together, on few pages and
// lines, rather than among every other thing that the program has made; on large pages, where the system has them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine::Detail {

// At that alignment, which is at most a cache line's in the pools; freed with the same size and alignment.
void* AllocateObject(size_t bytes, size_t alignment = alignof(std::max_align_t));
void FreeObject(void* place, size_t bytes, size_t alignment = alignof(std::max_align_t)) noexcept;
// How many objects have been made in the pools, which a count of the calls of operator new misses.
int64_t ObjectsAllocated();

}  // namespace Engine::Detail
