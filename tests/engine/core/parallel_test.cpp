#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <pthread.h>

namespace Engine {
namespace {

struct ThreadsChosen {
    explicit ThreadsChosen(size_t threads) { Parallel::SetThreads(threads); }
    ~ThreadsChosen() { Parallel::SetThreads(0); }
};

TEST(Parallel, EveryIndexIsVisitedOnceInNumberedRangesInOrder) {
    const ThreadsChosen threads(4);
    struct Case {
        size_t count;
        size_t grain;
        size_t chunks;
        size_t perThread = 1;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{7, 4, 1}, Case{8, 4, 2}, Case{1000, 10, 4}, Case{1001, 300, 3},
                          Case{3, 1, 3}, Case{1000, 10, 16, 4}, Case{100, 10, 10, 4}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Parallel::Chunks(c.count, c.grain, c.perThread), c.chunks);
        std::vector<std::atomic<int>> visits(c.count);
        std::vector<std::pair<size_t, size_t>> ranges(c.chunks);
        Parallel::For(
            c.count, c.grain,
            [&](size_t chunk, size_t begin, size_t end) {
                ranges[chunk] = {begin, end};
                for (size_t i = begin; i < end; ++i) {
                    visits[i].fetch_add(1);
                }
            },
            c.perThread);
        for (const auto& visit : visits) {
            EXPECT_EQ(visit.load(), 1);
        }
        EXPECT_EQ(ranges.front().first, 0u);
        EXPECT_EQ(ranges.back().second, c.count);
        for (size_t chunk = 1; chunk < c.chunks; ++chunk) {
            EXPECT_EQ(ranges[chunk].first, ranges[chunk - 1].second);
            EXPECT_GE(ranges[chunk].second - ranges[chunk].first, c.grain);
        }
    }
}

TEST(Parallel, ManyPassesInARowEachFinishBeforeTheCallReturns) {
    // The workers spin between close passes and sleep between far ones: both ways must see each pass whole. The passes
    // are long enough for a worker that wakes late to come while they last.
    const ThreadsChosen threads(8);
    std::vector<int> values(1 << 16);
    std::set<std::thread::id> seen;
    std::mutex seenMutex;
    for (int pass = 1; pass <= 300; ++pass) {
        Parallel::For(values.size(), 64, [&](size_t, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                values[i] += 1;
            }
            const std::lock_guard lock(seenMutex);
            seen.insert(std::this_thread::get_id());
        });
        if (pass % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(std::count(values.begin(), values.end(), pass), std::ssize(values)) << pass;
    }
    EXPECT_GT(seen.size(), 1u);
}

// A worker that comes late for a pass takes nothing of the next, which may have other ranges and another body. A
// worker holding the last ticket of a short pass just as a longer one begins is rare, so there are many passes.
TEST(Parallel, PassesOfOtherShapesInARowEachRunTheirOwnRangesOnly) {
    const ThreadsChosen threads(8);
    for (int pass = 0; pass < 20000; ++pass) {
        const bool wide = pass % 2 == 0;
        const size_t count = wide ? 640 : 20;
        const size_t perThread = wide ? 4 : 1;
        const size_t chunks = Parallel::Chunks(count, 10, perThread);
        std::vector<std::atomic<int>> visits(count);
        std::atomic<bool> stray{false};
        Parallel::For(
            count, 10,
            [&](size_t chunk, size_t begin, size_t end) {
                if (chunk >= chunks || end > count) {
                    stray = true;
                    return;
                }
                for (size_t i = begin; i < end; ++i) {
                    visits[i].fetch_add(1);
                }
            },
            perThread);
        ASSERT_FALSE(stray.load()) << pass;
        ASSERT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& visit) { return visit.load() == 1; }))
            << pass;
    }
}

TEST(Parallel, OneThreadOrANestedPassRunsOnTheCaller) {
    const auto caller = std::this_thread::get_id();
    {
        const ThreadsChosen threads(1);
        EXPECT_EQ(Parallel::Chunks(100, 1, 4), 1u);
        Parallel::For(100, 1, [&](size_t, size_t, size_t) { EXPECT_EQ(std::this_thread::get_id(), caller); });
    }
    const ThreadsChosen threads(4);
    std::atomic<int> inner{0};
    Parallel::For(4, 1, [&](size_t, size_t, size_t) {
        const auto outer = std::this_thread::get_id();
        Parallel::For(10, 1, [&](size_t, size_t begin, size_t end) {
            EXPECT_EQ(std::this_thread::get_id(), outer);
            inner += int(end - begin);
        });
    });
    EXPECT_EQ(inner.load(), 40);
}

TEST(Parallel, AFailureIsThrownToTheCallerOnceEveryRangeIsDone) {
    const ThreadsChosen threads(4);
    std::atomic<int> done{0};
    EXPECT_THROW(Parallel::For(4, 1,
                               [&](size_t chunk, size_t, size_t) {
                                   if (chunk == 1) throw std::runtime_error("range failed");
                                   std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                   ++done;
                               }),
                 std::runtime_error);
    EXPECT_EQ(done.load(), 3);
    // So too in a pass inside a pass, which runs its ranges on one thread.
    std::atomic<int> innerDone{0};
    std::atomic<int> innerFailures{0};
    Parallel::For(2, 1, [&](size_t, size_t, size_t) {
        try {
            Parallel::For(4, 1, [&](size_t chunk, size_t, size_t) {
                if (chunk == 0) throw std::runtime_error("range failed");
                ++innerDone;
            });
        } catch (const std::runtime_error&) {
            ++innerFailures;
        }
    });
    EXPECT_EQ(innerFailures.load(), 2);
    EXPECT_EQ(innerDone.load(), 6);
    // The pool goes on serving.
    std::atomic<int> after{0};
    Parallel::For(4, 1, [&](size_t, size_t begin, size_t end) { after += int(end - begin); });
    EXPECT_EQ(after.load(), 4);
}

// A thread that the system cannot start, here for want of room for its stack, leaves the pass to those there are: every
// range is still run, once. In a process of its own, so that no earlier test has started the workers already.
TEST(ParallelDeathTest, APassWhoseThreadsCannotStartRunsOnTheCaller) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto pass = [] {
        pthread_attr_t unstartable;
        pthread_attr_init(&unstartable);
        pthread_attr_setstacksize(&unstartable, size_t(1) << 62);
        pthread_setattr_default_np(&unstartable);
        const ThreadsChosen threads(4);
        std::vector<std::atomic<int>> visits(1000);
        Parallel::For(1000, 10, [&](size_t, size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                visits[i].fetch_add(1);
            }
        });
        const bool once = std::ranges::all_of(visits, [](const std::atomic<int>& visit) { return visit.load() == 1; });
        std::_Exit(once && Parallel::Awake() == 0 ? 0 : 1);
    };
    EXPECT_EXIT(pass(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Engine
