// The platform whose keys and ad units the SDK should use.
#pragma once

#include <cstdint>

#include "engine/core/device.h"

namespace Nobrin {

enum class EPlatform : int32_t { Ios, Android, Windows };
BOOST_DESCRIBE_ENUM(EPlatform, Ios, Android, Windows)

namespace Utility {

// A desktop counts as Android.
inline EPlatform Platform() {
    return Engine::Device::Facts().platform == Engine::PlatformKind::Ios ? EPlatform::Ios : EPlatform::Android;
}

}  // namespace Utility
}  // namespace Nobrin
