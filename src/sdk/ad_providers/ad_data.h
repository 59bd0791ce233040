// What the remote value "ad_max_data" holds: the units of the default provider and the configuration of the bid-floor
// provider. Members that the text leaves out keep their defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "sdk/core/ad_unit_data.h"

namespace Nobrin::Advertisement::Max {

namespace AdConst {

inline constexpr std::string_view AD_PROVIDER_KEY = "ad_provider_key";
inline constexpr std::string_view AD_DATA_KEY = "ad_max_data";
inline constexpr std::string_view AD_UNIT_BIDFLOOR_DICTIONARY_KEY = "ad_unit_bidfloor_dictionary";

}  // namespace AdConst

struct BFSuperAdUnitConfig {
    std::string DefaultId;
    std::vector<std::string> BidfloorIds;
    // How many floors one window may try.
    int32_t BidFloorLoadCount = 3;
    // Whether the mediation service may retry floor units by itself.
    bool BidFloorAutoRetry = false;
    // Carried, and not read.
    int32_t AutoReloadInterval = 99999;

    // The default first, then the floors.
    std::vector<std::string> AllIds() const;
};
BOOST_DESCRIBE_STRUCT(BFSuperAdUnitConfig, (),
                      (DefaultId, BidfloorIds, BidFloorLoadCount, BidFloorAutoRetry, AutoReloadInterval))

struct BFSuperConfig {
    BFSuperAdUnitConfig Interstitial;
    BFSuperAdUnitConfig Rewarded;
    std::string Banner;
};
BOOST_DESCRIBE_STRUCT(BFSuperConfig, (), (Interstitial, Rewarded, Banner))

struct AdData {
    AdUnitData DefaultAdUnitData;
    BFSuperConfig BidfloorConfig;

    bool IsDefaultConfigValid() const { return true; }
    bool IsBidfloorConfigValid() const { return true; }
};
BOOST_DESCRIBE_STRUCT(AdData, (), (DefaultAdUnitData, BidfloorConfig))

}  // namespace Nobrin::Advertisement::Max
