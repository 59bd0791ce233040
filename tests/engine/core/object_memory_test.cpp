#include "engine/core/object_memory.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace Engine {
namespace {

struct Block {
    unsigned char* place;
    size_t bytes;
    unsigned char mark;
    size_t alignment = alignof(std::max_align_t);
};

Block Make(size_t bytes, unsigned char mark, size_t alignment = alignof(std::max_align_t)) {
    auto* place = static_cast<unsigned char*>(Detail::AllocateObject(bytes, alignment));
    std::memset(place, mark, bytes);
    return {place, bytes, mark, alignment};
}

void Free(const Block& block) {
    Detail::FreeObject(block.place, block.bytes, block.alignment);
}

bool IsWhole(const Block& block) {
    for (size_t i = 0; i < block.bytes; ++i) {
        if (block.place[i] != block.mark) return false;
    }
    return true;
}

// Many more than a pool's first blocks hold, of the sizes of small and large objects and of those past the pool, some
// of them aligned to a line or two as a class may ask, freed in part and made again: none overlaps another, and each
// is aligned as it was asked to be.
TEST(ObjectMemory, GivesEveryObjectPlaceOfItsOwn) {
    const std::pair<size_t, size_t> kinds[] = {{8, 16},    {48, 16},   {360, 16},  {384, 64},  {384, 128}, {640, 128},
                                               {1000, 16}, {4096, 16}, {5000, 16}, {5120, 64}, {512, 256}};
    std::vector<Block> blocks;
    unsigned char mark = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 600; ++i) {
            for (const auto& [bytes, alignment] : kinds) {
                blocks.push_back(Make(bytes, ++mark, alignment));
            }
        }
        // Every other one goes, and its place is taken again in the next round.
        std::vector<Block> kept;
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (i % 2 == 0) {
                Free(blocks[i]);
            } else {
                kept.push_back(blocks[i]);
            }
        }
        blocks = std::move(kept);
    }
    for (const Block& block : blocks) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block.place) % block.alignment, 0u)
            << block.bytes << " bytes at " << block.alignment;
        ASSERT_TRUE(IsWhole(block)) << block.bytes << " bytes";
        Free(block);
    }
}

// A node asks for more alignment than new gives, so that its moving lines start on a line, and is still made in the
// pools, which the address sanitizer leaves out.
TEST(ObjectMemory, NodesAreMadeInThePoolsOnLinesOfTheirOwn) {
    static_assert(alignof(Node) >= 64);
    [[maybe_unused]] const int64_t before = Detail::ObjectsAllocated();
    std::vector<Node*> nodes;
    for (int i = 0; i < 50; ++i) {
        nodes.push_back(&Node::Create("Node"));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(nodes.back()) % alignof(Node), 0u);
    }
#if !__has_feature(address_sanitizer)
    EXPECT_GE(Detail::ObjectsAllocated() - before, 50);
#endif
    for (Node* node : nodes) {
        node->DestroyNow();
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
                        Free(made[i]);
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
        Free(block);
    }
}

}  // namespace
}  // namespace Engine
