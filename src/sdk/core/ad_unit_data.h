// The unit ids of one set of ads, and the settings that hold them.
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "sdk/core/scriptable_setting.h"
#include "sdk/core/utility.h"

namespace Nobrin {

struct AdUnitData {
    std::string interstitialId;
    std::string rewardedVideoId;
    std::string bannerId;
    // Carried for app-open ads, which nothing shows.
    std::string aoaId;
};
BOOST_DESCRIBE_STRUCT(AdUnitData, (), (interstitialId, rewardedVideoId, bannerId, aoaId))

// The advertising ids that the mediation service treats as test devices.
struct AdsTestDevicesProvider : ScriptableSetting<AdsTestDevicesProvider> {
    std::vector<std::string> testDevices;

    // Empty when the settings are missing.
    static std::vector<std::string> TestDevices() {
        return IsExist() ? Instance()->testDevices : std::vector<std::string>();
    }
};
BOOST_DESCRIBE_STRUCT(AdsTestDevicesProvider, (), (testDevices))

// The units to fall back on when the remote values bring none.
struct AdConfigMax : ScriptableSetting<AdConfigMax> {
    AdUnitData fallbackAndroid;
    AdUnitData fallbackIos;

    const AdUnitData& Fallback() const { return Utility::Platform() == EPlatform::Ios ? fallbackIos : fallbackAndroid; }
};
BOOST_DESCRIBE_STRUCT(AdConfigMax, (), (fallbackAndroid, fallbackIos))

struct AdConfig_MaxDefault : ScriptableSetting<AdConfig_MaxDefault> {
    AdUnitData android;
    AdUnitData ios;

    const AdUnitData& UnitData() const { return Utility::Platform() == EPlatform::Ios ? ios : android; }
};
BOOST_DESCRIBE_STRUCT(AdConfig_MaxDefault, (), (android, ios))

}  // namespace Nobrin
