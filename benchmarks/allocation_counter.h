// Counts the calls of operator new in a benchmark's process, and the objects made in the engine's pools.
#pragma once

#include <cstdint>

int64_t AllocationCount();
