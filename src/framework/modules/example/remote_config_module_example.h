// A sample module that is looked up by its interface: a mock remote configuration.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "framework/modules/i_module.h"

namespace Quendel::ModulePattern::Example {

// A key that is missing or of another kind gives the default.
class IRemoteConfigModuleExample {
public:
    virtual ~IRemoteConfigModuleExample() = default;

    virtual std::string GetString(std::string_view key, std::string defaultValue) const = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
};

class RemoteConfigModuleExample : public IModule, public IRemoteConfigModuleExample {
public:
    std::string ModuleID() const override { return "FirebaseRemoteConfig_v1"; }
    void Initialize() override;
    void Tick() override {}
    void Shutdown() override;

    std::string GetString(std::string_view key, std::string defaultValue) const override;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    bool GetBool(std::string_view key, bool defaultValue) const override;

private:
    template <class T>
    T Get(std::string_view key, const T& defaultValue, std::string_view kind) const;

    std::map<std::string, std::variant<std::string, int32_t, bool>, std::less<>> m_mockConfigValues;
};

}  // namespace Quendel::ModulePattern::Example
