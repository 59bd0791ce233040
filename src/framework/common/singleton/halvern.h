// The helper library's own family of singleton bases. They behave like the framework's and share no state with them.
#pragma once

#include "framework/common/singleton/mono_singleton.h"
#include "framework/common/singleton/persistent_mono_singleton.h"
#include "framework/common/singleton/plain_singleton.h"
#include "framework/common/singleton/singleton_asset.h"

namespace Halvern::Common {

struct Family;

template <class T>
using MonoSingleton = Quendel::MonoSingleton<T, Family>;
template <class T>
using PersistentMonoSingleton = Quendel::PersistentMonoSingleton<T, Family>;
template <class T>
using SingletonAsset = Quendel::SingletonAsset<T, Family>;

namespace Singleton {

template <class T>
T& Of() {
    return Quendel::Common::Singleton::Of<T, Family>();
}

}  // namespace Singleton
}  // namespace Halvern::Common
