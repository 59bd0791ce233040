// Counts the calls of operator new in a benchmark's process.
#pragma once

#include <cstdint>

int64_t AllocationCount();
