// The kinds of ad.
#pragma once

#include <cstdint>

#include <boost/describe.hpp>

namespace Nobrin {

enum class EAdFormat : int32_t { None = -1, Interstitial, RewardedVideo, Banner, AppOpen };
BOOST_DESCRIBE_ENUM(EAdFormat, None, Interstitial, RewardedVideo, Banner, AppOpen)

}  // namespace Nobrin
