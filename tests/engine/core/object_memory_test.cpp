#include "engine/core/object_memory.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Block {
    unsigned char* place;
    size_t bytes;
    unsigned char mark;
};

Block Make(size_t bytes, unsigned char mark) {
    auto* place = static_cast<unsigned char*>(Detail::AllocateObject(bytes));
    std::memset(place, mark, bytes);
    return {place, bytes, mark};
}

bool IsWhole(const Block& block) {
    for (size_t i = 0; i < block.bytes; ++i) {
        if (block.place[i] != block.mark) return false;
    }
    return true;
}

// Many more than a pool's first blocks hold, of the sizes of small and large objects and of those past the pool, freed
// in part and made again: none overlaps another, and each is aligned as new would align it.
TEST(ObjectMemory, GivesEveryObjectPlaceOfItsOwn) {
    std::vector<Block> blocks;
    unsigned char mark = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 600; ++i) {
            for (const size_t bytes : {size_t(8), size_t(48), size_t(360), size_t(1000), size_t(4096), size_t(5000)}) {
                blocks.push_back(Make(bytes, ++mark));
            }
        }
        // Every other one goes, and its place is taken again in the next round.
        std::vector<Block> kept;
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (i % 2 == 0) {
                Detail::FreeObject(blocks[i].place, blocks[i].bytes);
            } else {
                kept.push_back(blocks[i]);
            }
        }
        blocks = std::move(kept);
    }
    for (const Block& block : blocks) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block.place) % alignof(std::max_align_t), 0u);
        ASSERT_TRUE(IsWhole(block)) << block.bytes << " bytes";
        Detail::FreeObject(block.place, block.bytes);
    }
}

// Threads that make objects and end, some of their objects outliving them: what the pools take back from an ended
// thread and hand out again never holds an object that is still alive, nor does any thread get another's.
TEST(ObjectMemory, WhatEndedThreadsGiveBackHoldsNoLiveObject) {
    std::mutex keptMutex;
    std::vector<Block> kept;
    for (int round = 0; round < 4; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, mark = static_cast<unsigned char>(round * 4 + t + 1)] {
                std::vector<Block> made;
                for (int i = 0; i < 2000; ++i) {
                    for (const size_t bytes : {size_t(48), size_t(360), size_t(1000)}) {
                        made.push_back(Make(bytes, mark));
                    }
                }
                const std::lock_guard lock(keptMutex);
                for (size_t i = 0; i < made.size(); ++i) {
                    // Those of one size are kept, every fourth: the chunks of the others are empty when it ends.
                    if (made[i].bytes == 360 && i % 4 == 1) {
                        kept.push_back(made[i]);
                    } else {
                        Detail::FreeObject(made[i].place, made[i].bytes);
                    }
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    for (const Block& block : kept) {
        ASSERT_TRUE(IsWhole(block)) << block.bytes << " bytes";
        Detail::FreeObject(block.place, block.bytes);
    }
}

}  // namespace
}  // namespace Engine
