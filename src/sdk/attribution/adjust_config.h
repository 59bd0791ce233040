// The attribution service's tokens for each platform.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/scriptable_setting.h"
#include "services/attribution_service.h"

namespace Nobrin {

struct AdjustConfig : ScriptableSetting<AdjustConfig> {
    using Environment = Services::AttributionEnvironment;

    // Those of the running platform; a desktop has empty tokens.
    std::string AppToken() const;
    std::string IapToken() const;
    Environment Envinronment() const;

    // Members that the text lacks keep their values.
    void Parse(std::string_view json);
    std::string ToJson() const;

    std::string appTokenAndroid;
    std::string iapTokenAndroid;
    Environment androidEnvironment = Environment::Production;
    std::string appTokenIos;
    std::string iapTokenIos;
    Environment iosEnvironment = Environment::Production;
};
BOOST_DESCRIBE_STRUCT(AdjustConfig, (),
                      (appTokenAndroid, iapTokenAndroid, androidEnvironment, appTokenIos, iapTokenIos, iosEnvironment))

}  // namespace Nobrin
