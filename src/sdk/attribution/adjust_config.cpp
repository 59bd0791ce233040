/*
 * Picks the token or environment for the platform that the device facts report, and converts the
 * settings to and from JSON text. The platform is looked up on each call and nothing is cached, so
 * values read by Parse show in the next answer.
 */
#include "sdk/attribution/adjust_config.h"

#include "engine/core/device.h"
#include "engine/core/json_binding.h"

namespace Nobrin {

std::string AdjustConfig::AppToken() const {
    switch (Engine::Device::Facts().platform) {
        case Engine::PlatformKind::Ios: return appTokenIos;
        case Engine::PlatformKind::Android: return appTokenAndroid;
        case Engine::PlatformKind::Desktop: break;
    }
    return "";
}

std::string AdjustConfig::IapToken() const {
    switch (Engine::Device::Facts().platform) {
        case Engine::PlatformKind::Ios: return iapTokenIos;
        case Engine::PlatformKind::Android: return iapTokenAndroid;
        case Engine::PlatformKind::Desktop: break;
    }
    return "";
}

AdjustConfig::Environment AdjustConfig::Envinronment() const {
    switch (Engine::Device::Facts().platform) {
        case Engine::PlatformKind::Ios: return iosEnvironment;
        case Engine::PlatformKind::Android: return androidEnvironment;
        case Engine::PlatformKind::Desktop: break;
    }
    // A desktop counts as Production, the value that both environment fields also start with.
    return Environment::Production;
}

void AdjustConfig::Parse(std::string_view json) {
    Engine::FromJsonText(json, *this);
}

std::string AdjustConfig::ToJson() const {
    return Engine::ToJsonText(*this);
}

}  // namespace Nobrin
