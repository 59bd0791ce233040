// One value of the game that can be tuned remotely. The last text that the server sent is kept in the preferences, so
// the next start has it before any fetch.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Game {

class IABTest {
public:
    virtual ~IABTest() = default;

    // Takes the cached value, or else the default.
    virtual void Init() = 0;
    // Takes the server's value and caches it; without one, does as Init.
    virtual void Fetch() = 0;
    virtual void ResetDefaults() = 0;
    // Whether the test follows the server at all.
    virtual bool Enable() const = 0;
};

// T is a bool, a number, a text or a configuration record; ab_test.cpp lists the types in use.
template <class T>
class ABTest final : public IABTest {
public:
    static constexpr bool kIsRecord = std::is_class_v<T> && !std::same_as<T, std::string>;
    // A record is shared, and never null: whoever holds one keeps it when a fetch brings the next.
    using ValueType = std::conditional_t<kIsRecord, std::shared_ptr<T>, T>;

    explicit ABTest(std::string key = {}, bool enabled = false);

    ValueType Value() const { return enable ? FetchedValue : DefaultValue; }
    // The default until a fetch has run, whatever is cached.
    ValueType GetGuaranteedValue() const { return fetched ? FetchedValue : DefaultValue; }

    void Init() override;
    void Fetch() override;
    void ResetDefaults() override { FetchedValue = DefaultValue; }
    bool Enable() const override { return enable; }
    // Both the remote key and the preference key.
    const std::string& Key() const { return firebaseKey; }

    // A number that counts coins or goods: below zero, it is refused for the default (remote_bounds.h).
    void MarkAsAmount() { amount = true; }
    // An enabled test answers its new default after the next Init or ResetDefaults.
    void ImportDefaultValue(T value);
    void ImportDefaultFromString(std::string_view text) { DefaultValue = GetValueFromString(text); }
    // Logs the default.
    void PrintJson() const;

private:
    // A text that does not parse is logged, and gives false, 0 or the default record.
    ValueType GetValueFromString(std::string_view text) const;
    ValueType CachedOrDefault() const;

    std::string firebaseKey;
    bool enable;
    ValueType FetchedValue;
    ValueType DefaultValue;
    bool fetched = false;
    bool amount = false;
};

}  // namespace Game
