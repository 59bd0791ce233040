// The base of a settings asset of which the run keeps one instance, read from config/<class name>.json.
#pragma once

#include <memory>

#include "engine/assets/assets.h"

namespace Quendel {

// T is a described record. `Family` tells the two sets of bases apart.
template <class T, class Family = void>
class SingletonAsset {
public:
    virtual ~SingletonAsset() = default;

    // Null while the file is missing.
    static T* gInstance() {
        if (!s_instance) {
            s_instance = Engine::Assets::LoadConfig<T>();
            if (s_instance) static_cast<SingletonAsset&>(*s_instance).OnInitialize();
        }
        return s_instance.get();
    }

protected:
    virtual void OnInitialize() {}

private:
    static inline std::shared_ptr<T> s_instance;
};

}  // namespace Quendel
