// Passes over many independent things, split over the machine's cores. The calling thread takes part, and a pass
// returns only when all of it is done, so what the pass writes is there for the caller to read.
#pragma once

#include <cstddef>
#include <functional>

namespace Engine::Parallel {

// Called with a range's number and its bounds.
using Body = std::function<void(size_t chunk, size_t begin, size_t end)>;

// How many threads a pass may use, the caller's among them: the cores this process may run on, at most eight.
size_t Threads();
// For tests and benchmarks: 1 runs every pass on the caller alone; 0 goes back to the machine's count.
void SetThreads(size_t threads);

// How many ranges For splits `count` into: `perThread` for each thread, but none shorter than `grain`, and one if the
// count is below two grains or there is one thread. Ranges are numbered from 0 in order, so that each can fill a place
// of its own. Several for each thread let a thread that starts late or runs slowly take fewer of them.
size_t Chunks(size_t count, size_t grain, size_t perThread = 1);

// Calls `body` once for each range of [0, count), the ranges in no set order and on any thread. A pass begun inside
// another runs on its caller alone, and one whose threads the system will not start runs on those there are. The first
// failure thrown by a range is thrown here once all ranges are done.
void For(size_t count, size_t grain, const Body& body, size_t perThread = 1);

// How many of the other threads are awake now, which they stay for a short while after a pass. A pass begun while
// they sleep waits for them to wake, which on some machines takes longer than a short pass takes on one thread.
size_t Awake();

}  // namespace Engine::Parallel
