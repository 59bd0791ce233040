/*
 * Looks up the app key of each mobile platform in the configuration on every call, keeping no copy
 * here.
 */
#include "framework/services/placeholders/iron_source_provider.h"

#include "framework/common/config/configuration.h"

namespace Quendel {

std::string IronSourceProvider::ANDROID_APP_KEY() {
    return Configuration::KeyValues()["IS_APP_KEY_ANDROID"];
}

std::string IronSourceProvider::IOS_APP_KEY() {
    return Configuration::KeyValues()["IS_APP_KEY_IOS"];
}

}  // namespace Quendel
