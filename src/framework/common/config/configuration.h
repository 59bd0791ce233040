// The settings asset with the run's text settings, such as the ad keys, and the build environments of the tools.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "framework/common/serialization/serializable_dictionary.h"

namespace Quendel {

class Configuration {
public:
    using Settings = SerializableDictionary<std::string, std::string>;

    struct Directive {
        std::string name;
        Engine::Color color = Engine::Color::White();
        bool enabled = true;

        BOOST_DESCRIBE_CLASS(Directive, (), (name, color, enabled), (), ())
    };

    struct Env {
        // A name that is empty or already there is ignored.
        void AddDirective(std::string_view directiveName, bool defaultActive);
        // Adds them switched off.
        Env& AddDirective(std::span<const std::string_view> names);
        // Null when there is none.
        Directive* GetDirective(std::string_view directiveName);

        std::string name;
        std::vector<Directive> directives;

        BOOST_DESCRIBE_CLASS(Env, (), (name, directives), (), ())
    };

    // Null while the asset is missing.
    static Configuration* Instance();
    // `KeyValues()["MAX_SDK_KEY"]`. Throws when the asset is missing, as does the lookup of a missing key.
    static const Settings& KeyValues();

    // Keeps numbers and dates in one form whatever the device's language. Quendel::StartUp calls it.
    static void RunOnGameStart();

    // For the tool that edits the asset: makes the first environment one that lists every known directive.
    void Validate();

    Settings keyValues;
    std::vector<Env> envs;
    Env curEnv;

    BOOST_DESCRIBE_CLASS(Configuration, (), (keyValues, envs, curEnv), (), ())
};

}  // namespace Quendel
