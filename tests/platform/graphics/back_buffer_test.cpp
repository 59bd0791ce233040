#include "platform/graphics/back_buffer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Platform
