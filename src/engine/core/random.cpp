/*
 * Turns a 64-bit state into random numbers: NextBits steps the state, and the other draws map its
 * bits onto integers, floats or points. Global and Unseeded are two such states kept side by side,
 * so draws from one leave the other's sequence alone. Nothing here locks, so two threads must not
 * draw from one generator at once.
 */
#include "engine/core/random.h"

#include <algorithm>

#include "engine/core/immortal.h"

namespace Engine {
namespace {

struct Generators {
    RandomGenerator global{0};
    // The complement of the other seed, as in SeedRun, so the two sequences differ from the start.
    RandomGenerator unseeded{~int64_t{0}};
};

// Draws points in the cube until one lies in the ball.
template <class Vector>
Vector InsideUnitBall(RandomGenerator& generator) {
    Vector point{};
    // Rejected points cost draws too, so how far the generator moves differs from call to call.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = generator.Range(-1.0f, 1.0f);
        }
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

void RandomGenerator::Seed(int64_t seed) {
    _state = static_cast<uint64_t>(seed);
}

// SplitMix64. Neighbouring seeds, such as level numbers, give unrelated sequences from the first draw.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // Widened to 64 bits because the span can reach 4294967295. Range(-2, 3) adds 0 to 4 to -2.
    return static_cast<int32_t>(min + static_cast<int64_t>(Index(static_cast<size_t>(int64_t{max} - min))));
}

float RandomGenerator::Range(float min, float max) {
    const auto value = static_cast<float>(min + (double{max} - min) * Value());
    // Rounding to float may step past an end, and clamp needs its bounds in order even when `min`
    // is the larger.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

// With 64 bits drawn, the bias of the remainder is far too small to observe.
size_t RandomGenerator::Index(size_t count) {
    return count == 0 ? 0 : NextBits() % count;
}

float RandomGenerator::Value() {
    constexpr float kLargest24Bits = (1 << 24) - 1;
    return static_cast<float>(NextBits() >> 40) / kLargest24Bits;
}

double RandomGenerator::NextDouble() {
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

namespace Random {

RandomGenerator& Global() {
    return Immortal<Generators>().global;
}

void Seed(int64_t seed) {
    Global().Seed(seed);
}

int32_t Range(int32_t min, int32_t max) {
    return Global().Range(min, max);
}

float Range(float min, float max) {
    return Global().Range(min, max);
}

size_t Index(size_t count) {
    return Global().Index(count);
}

float Value() {
    return Global().Value();
}

Vec2 InsideUnitCircle() {
    return Global().InsideUnitCircle();
}

Vec3 InsideUnitSphere() {
    return Global().InsideUnitSphere();
}

RandomGenerator& Unseeded() {
    return Immortal<Generators>().unseeded;
}

void SeedRun(int64_t seed) {
    Global().Seed(seed);
    Unseeded().Seed(~seed);
}

}  // namespace Random
}  // namespace Engine
