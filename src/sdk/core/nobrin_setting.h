// The SDK's own settings asset.
#pragma once

#include "sdk/core/debugger.h"
#include "sdk/core/scriptable_setting.h"

namespace Nobrin {

struct NobrinSetting : ScriptableSetting<NobrinSetting> {
    ELogLevel LogLevel() const { return logLevel; }

    ELogLevel logLevel = ELogLevel::Info;
};
BOOST_DESCRIBE_STRUCT(NobrinSetting, (), (logLevel))

}  // namespace Nobrin
