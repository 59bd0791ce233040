// The framework's placeholder for a second ad network: it only reads its app keys.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Quendel {

class IronSourceProvider final : public Engine::Component {
public:
    // Nothing sets it.
    static inline IronSourceProvider* Instance = nullptr;

    // From the Configuration asset; a missing key throws.
    static std::string ANDROID_APP_KEY();
    static std::string IOS_APP_KEY();

    void Init() {}
};

}  // namespace Quendel
