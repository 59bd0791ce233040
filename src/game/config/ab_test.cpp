/*
 * Turns cached or freshly received text into the typed value that a test holds, with the imported
 * default as the fallback. Init looks only at the cache, while Fetch asks the provider first and
 * stores the raw text before parsing it. Text from either source goes through GetValueFromString,
 * which parses it, checks its bounds and wraps the result. The default has to be imported before
 * Init or Fetch, because both copy DefaultValue when there is no text to read.
 */
#include "game/config/ab_test.h"

#include <optional>

#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/config/remote/balancing_config.h"
#include "game/config/remote/level_set_configs.h"
#include "game/config/remote/live_ops_operation_config.h"
#include "game/config/remote/monet_config.h"
#include "game/config/remote/remote_bounds.h"
#include "game/config/remote/reward_remote_config.h"
#include "game/config/remote/special_offers_config.h"
#include "game/config/remote/user_segment_remote_config.h"
#include "game/config/remote_cache.h"
#include "game/config/remote_config_value_provider.h"

namespace Game {

namespace {

// T picks the branch at compile time. A string is taken as it stands and cannot fail; a type with
// no branch of its own is read as JSON.
template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return Engine::ParseBool(text);
    } else if constexpr (std::same_as<T, int32_t>) {
        return Engine::ParseInt(text);
    } else if constexpr (std::same_as<T, float>) {
        return Engine::ParseFloat(text);
    } else if constexpr (std::same_as<T, double>) {
        return Engine::ParseDouble(text);
    } else if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else {
        return Engine::ParseJson<T>(text);
    }
}

// Must agree with ValueType. A record moves into a new shared object, so holders of an earlier one
// see no change.
template <class T>
typename ABTest<T>::ValueType Hold(T value) {
    if constexpr (ABTest<T>::kIsRecord) {
        return std::make_shared<T>(std::move(value));
    } else {
        return value;
    }
}

}  // namespace

// FetchedValue is declared before DefaultValue, so it is ready to be copied here. For a record,
// both then share one blank object.
template <class T>
ABTest<T>::ABTest(std::string key, bool enabled)
    : firebaseKey(std::move(key)), enable(enabled), FetchedValue(Hold(T{})), DefaultValue(FetchedValue) {}

template <class T>
void ABTest<T>::Init() {
    if (enable) FetchedValue = CachedOrDefault();
}

template <class T>
void ABTest<T>::Fetch() {
    if (!enable) return;
    const auto received = IRemoteConfigValueProvider::Global()->TryGetStringValue(firebaseKey);
    if (received) CacheRemoteText(firebaseKey, *received);
    FetchedValue = received ? GetValueFromString(*received) : CachedOrDefault();
    // Set even when nothing was received, so from then on GetGuaranteedValue can answer with a
    // cached value.
    fetched = true;
}

template <class T>
void ABTest<T>::ImportDefaultValue(T value) {
    DefaultValue = Hold(std::move(value));
}

template <class T>
void ABTest<T>::PrintJson() const {
    Engine::Log::Info(Engine::ToJsonText(DefaultValue, {.indent = 4}));
}

template <class T>
auto ABTest<T>::GetValueFromString(std::string_view text) const -> ValueType {
    auto value = Parse<T>(text);
    if (!value) {
        Engine::Log::Error("The A/B test \"{}\" cannot read its value: {:.80}", firebaseKey, text);
        return kIsRecord ? DefaultValue : ValueType{};
    }
    std::optional<std::string> outOfBounds;
    // Only a type that has a matching RemoteBounds overload compiles this branch. The next one
    // leaves out bool because the language counts it as arithmetic.
    if constexpr (requires { RemoteBounds::OutOfBounds(*value); }) {
        outOfBounds = RemoteBounds::OutOfBounds(*value);
    } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        if (amount) outOfBounds = RemoteBounds::AmountOutOfBounds(double(*value));
    }
    if (outOfBounds) {
        Engine::Log::Error("The A/B test \"{}\" has {}; the built-in value is used.", firebaseKey, *outOfBounds);
        // While a new test imports its default, this is still the blank value from the
        // constructor.
        return DefaultValue;
    }
    return Hold<T>(std::move(*value));
}

template <class T>
auto ABTest<T>::CachedOrDefault() const -> ValueType {
    const std::string cached = Engine::Prefs::GetString(firebaseKey);
    return cached.empty() ? DefaultValue : GetValueFromString(cached);
}

// The template's members are defined in this file, so a type absent from this list compiles for
// its users but fails to link.
template class ABTest<bool>;
template class ABTest<int32_t>;
template class ABTest<float>;
template class ABTest<double>;
template class ABTest<std::string>;
template class ABTest<BalancingConfig>;
template class ABTest<CollectionMilestoneRemoteConfig>;
template class ABTest<DailyRewardRemoteConfig>;
template class ABTest<ItemSpritesConfig>;
template class ABTest<LevelingConfig>;
template class ABTest<LiveOpsOperationConfigCollection>;
template class ABTest<MonetConfig>;
template class ABTest<OnlineRewardRemoteConfig>;
template class ABTest<RaceRewardRemoteConfig>;
template class ABTest<RandomRewardRemoteConfig>;
template class ABTest<SpecialOffersConfig>;
template class ABTest<UserSegmentRemoteConfig>;

}  // namespace Game
