/*
 * Fixes the generator's output for a known seed and checks ranges, reseeding and shuffles. Some
 * tests use generators of their own, others the shared ones behind Random, whose state carries
 * over from call to call.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Seeded levels and recorded play depend on this very sequence.
TEST(Random, TheSequenceIsFixed) {
    RandomGenerator generator(0);
    EXPECT_EQ(generator.NextBits(), 0xE220A8397B1DCDAFu);
    // The second draw from the same generator, so the order of these two checks matters.
    EXPECT_EQ(generator.Range(0, 256), 0xF4);
}

TEST(Random, DrawsStayInRange) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(Random::Range(-1, 2));
        // The span of this range does not fit an int, so computing it in int would overflow.
        EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
        // Float bounds may come in either order: the draw lies between 1 and 3.
        EXPECT_NEAR(Random::Range(3.0f, 1.0f), 2, 1);
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed int range gives its first bound.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, ReseedingLeavesTheUnseededGeneratorAlone) {
    Random::SeedRun(7);
    const uint64_t first = Random::Unseeded().NextBits();
    Random::SeedRun(7);
    // SeedRun sets both generators; Seed and the draw after it must leave the unseeded one where
    // SeedRun put it.
    Random::Seed(1);
    Random::Value();
    EXPECT_EQ(Random::Unseeded().NextBits(), first);
}

// Generated levels are made from seeded shuffles, so one seed must give one order.
TEST(Random, AShuffleIsAPermutationThatFollowsItsSeed) {
    std::vector<int> list(20);
    std::iota(list.begin(), list.end(), 0);
    auto first = list, second = list;
    RandomGenerator a(3), b(3);
    Shuffle(first, a);
    Shuffle(second, b);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, list);
    // Sorting the shuffled list back shows that nothing was lost or doubled.
    std::ranges::sort(first);
    EXPECT_EQ(first, list);

    std::vector<int> empty, one{4};
    Shuffle(empty, a);
    Shuffle(one, a);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector{4});
}

}  // namespace
}  // namespace Engine
