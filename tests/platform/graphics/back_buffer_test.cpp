#include "platform/graphics/back_buffer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/region.h"

namespace Platform {
namespace {

// A window system that offers both a back buffer's age and copying a part of it: small changes are copied, which
// leaves the back buffer as it was, and other frames swapped. The window system counts ages in swaps alone.
TEST(SwapAgesTest, ABackBufferThatComesBackAfterASwapIsAsOldAsTheFramesShownSinceItWasSwapped) {
    struct Case {
        std::string shown;           // s: a frame swapped, c: one copied, a: the last frame swapped again.
        std::vector<int> framesOld;  // For a back buffer 1, 2, ... swaps old.
    };
    for (const Case& test : {
             Case{"", {0}},
             Case{"sss", {1, 2, 3, 0}},
             // A double-buffered window after an expose swaps the frame that copies followed: the buffer that comes
             // back holds the frame swapped before the copies, six frames before the next.
             Case{"sccccs", {1, 6, 0}},
             Case{"ssccs", {1, 4, 5, 0}},
             Case{"sca", {1, 2, 0}},
         }) {
        SCOPED_TRACE(test.shown);
        SwapAges ages;
        for (const char shown : test.shown) {
            if (shown == 'a') {
                ages.SwappedAgain();
            } else {
                ages.Shown(shown == 's');
            }
        }
        for (size_t swaps = 0; swaps < test.framesOld.size(); ++swaps) {
            EXPECT_EQ(ages.InFrames(int(swaps) + 1), test.framesOld[swaps]) << swaps + 1 << " swaps old";
        }
        EXPECT_EQ(ages.InFrames(0), 0);
    }
}

// A window system that tells what it offers and records what it is asked, a call a word: "copy 10 20 30 40", "swap".
struct FakeWindowSystem {
    bool tellsAge = false;
    bool copies = false;
    unsigned swapsOld = 0;
    std::vector<std::string> asked;

    BackBuffer::Calls Calls() {
        BackBuffer::Calls calls{.swap = [this] { asked.push_back("swap"); },
                                .size = [](int* width, int* height) { *width = 1000, *height = 800; }};
        if (tellsAge) calls.swapsOld = [this](unsigned* swaps) { *swaps = swapsOld; };
        if (copies) {
            calls.copy = [this](int x, int y, int width, int height) {
                asked.push_back("copy " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
                                " " + std::to_string(height));
            };
        }
        return calls;
    }
};

// Two changes far apart on a drawable of 1000 x 800, the second reaching out of it at the top right.
Engine::Region TwoChanges() {
    Engine::Region changed({10, 20, 30, 40});
    changed.Add({980, 790, 50, 50});
    return changed;
}

TEST(BackBufferTest, WhatIsShownIsEachChangedRectangleWithinTheDrawableWhereCopiesAreOfferedAndAWholeSwapElsewhere) {
    using Asked = std::vector<std::string>;
    struct Case {
        const char* name;
        bool tellsAge;
        bool copies;
        Engine::Region changed;
        Asked asked;
    };
    const Asked twoCopies{"copy 10 20 30 40", "copy 980 790 20 10"};
    for (const Case& test : {
             Case{"copies alone, a part", false, true, TwoChanges(), twoCopies},
             Case{"age and copies, a part", true, true, TwoChanges(), twoCopies},
             Case{"copies alone, nothing", false, true, Engine::Region(), {}},
             // Swapped, the frame would leave a back buffer of unknown age behind: it is copied whole instead.
             Case{"copies alone, all", false, true, Engine::Region::Everywhere(), {"copy 0 0 1000 800"}},
             Case{"age and copies, all", true, true, Engine::Region::Everywhere(), {"swap"}},
             Case{"age alone, a part", true, false, TwoChanges(), {"swap"}},
             Case{"nothing offered, a part", false, false, TwoChanges(), {"swap"}},
         }) {
        SCOPED_TRACE(test.name);
        FakeWindowSystem system{.tellsAge = test.tellsAge, .copies = test.copies};
        BackBuffer backBuffer(system.Calls());
        EXPECT_EQ(backBuffer.Lasts(), test.tellsAge || test.copies);
        backBuffer.Present(test.changed);
        EXPECT_EQ(system.asked, test.asked);
    }
}

// The window system counts in swaps, and the game in frames: after a copy the back buffer holds the last frame.
TEST(BackBufferTest, ItsAgeIsOneFrameAfterACopyAndTheSwapsAgeInFramesAfterASwap) {
    struct Case {
        bool tellsAge;
        bool copies;
        std::string shown;  // p: a part presented, a: all of it.
        unsigned swapsOld;  // As the window system tells it.
        int age;
    };
    for (const Case& test : {
             Case{true, true, "ap", 2, 1},
             // Three frames: the back buffer two swaps old holds the first, the copied one between is a frame too.
             Case{true, true, "apa", 2, 3},
             Case{true, false, "pa", 2, 2},
             Case{false, true, "a", 0, 1},
             Case{false, false, "pa", 1, 0},
         }) {
        SCOPED_TRACE(testing::Message() << test.shown << " " << test.swapsOld << (test.copies ? " copies" : "")
                                        << (test.tellsAge ? " tells age" : ""));
        FakeWindowSystem system{.tellsAge = test.tellsAge, .copies = test.copies, .swapsOld = test.swapsOld};
        BackBuffer backBuffer(system.Calls());
        for (const char shown : test.shown) {
            backBuffer.Present(shown == 'a' ? Engine::Region::Everywhere() : TwoChanges());
        }
        EXPECT_EQ(backBuffer.Age(), test.age);
    }
}

// A software driver takes a new size of the window only at a swap.
TEST(BackBufferTest, ANewSizeAfterACopySwapsOnceAndTheBackBufferThatComesBackIsAsOldAsThatSwapMakesIt) {
    FakeWindowSystem system{.tellsAge = true, .copies = true, .swapsOld = 2};
    BackBuffer backBuffer(system.Calls());
    backBuffer.WillPaint({1000, 800});
    backBuffer.Present(Engine::Region::Everywhere());
    backBuffer.WillPaint({1200, 800});  // After a swap: the driver has it.
    backBuffer.Present(TwoChanges());
    backBuffer.WillPaint({1200, 800});
    EXPECT_EQ(system.asked.size(), 3u) << "swapped for the same size";
    backBuffer.WillPaint({1000, 800});
    EXPECT_EQ(system.asked, (std::vector<std::string>{"swap", "copy 10 20 30 40", "copy 980 790 20 10", "swap"}));
    // It swapped the second frame again: the back buffer two swaps old holds the first.
    EXPECT_EQ(backBuffer.Age(), 2);
    backBuffer.WillPaint({1000, 800});
    backBuffer.WillPaint({1200, 800});
    EXPECT_EQ(system.asked.size(), 4u);
}

}  // namespace
}  // namespace Platform
