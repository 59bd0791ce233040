// Chance. The generator and its mapping onto ranges are our own, so a seed plays the same with every library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class RandomGenerator {
public:
    explicit RandomGenerator(int64_t seed = 0) { Seed(seed); }

    void Seed(int64_t seed);
    uint64_t NextBits();

    // From `min` up to but not including `max`; `min` when there is nothing in between.
    int32_t Range(int32_t min, int32_t max);
    // Both ends included, in either order.
    float Range(float min, float max);
    // A place in a list of that size; 0 for an empty one.
    size_t Index(size_t count);
    // From 0 to 1, both included.
    float Value();
    // From 0 up to but not including 1.
    double NextDouble();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t _state = 0;
};

// Fisher-Yates, from the back, one draw of `chance` a place.
template <class T>
void Shuffle(std::vector<T>& list, RandomGenerator& chance) {
    for (size_t count = list.size(); count > 1; --count) {
        std::swap(list[chance.Index(count)], list[count - 1]);
    }
}

namespace Random {

// The generator that game rules share and may reseed; the functions below draw from it.
RandomGenerator& Global();

void Seed(int64_t seed);
int32_t Range(int32_t min, int32_t max);
float Range(float min, float max);
size_t Index(size_t count);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

// For draws that must neither follow nor disturb a reseeded Global: effects, ids, seeds of private generators. Only the
// host seeds it.
RandomGenerator& Unseeded();

// The host calls this once at start-up, and it fixes both generators. Until then every run draws the same numbers.
void SeedRun(int64_t seed);

}  // namespace Random
}  // namespace Engine
