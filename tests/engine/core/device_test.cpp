/*
 * Hands four addresses to a virtual device and expects just the web link to be recorded, which
 * also shows that the scheme is matched without regard to case.
 */
#include "engine/core/device.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Device, OpensLinksButNeverLocalFiles) {
    const auto device = Device::InstallVirtual();
    for (const char* url : {"file:///etc/passwd", "/usr/bin/id", "--help", "HTTPS://example.com/terms"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(device->openedUrls, testing::ElementsAre("HTTPS://example.com/terms"));
}

}  // namespace
}  // namespace Engine
