// The base of a settings asset of which the run keeps one instance, read from the file named after its class.
#pragma once

#include <memory>

#include "framework/common/config/settings_asset.h"

namespace Quendel {

// T is a described record. Each `Family` keeps its own instance of it.
template <class T, class Family = void>
class SingletonAsset {
public:
    virtual ~SingletonAsset() = default;

    // Null while the file is missing; every request then looks for it again.
    static T* gInstance() {
        if (!s_instance) {
            s_instance = SettingsAsset::Load<T>();
            if (s_instance) static_cast<SingletonAsset&>(*s_instance).OnInitialize();
        }
        return s_instance.get();
    }

protected:
    virtual void OnInitialize() {}

private:
    static inline std::unique_ptr<T> s_instance;
};

}  // namespace Quendel
