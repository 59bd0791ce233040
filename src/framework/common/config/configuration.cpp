/*
 * Gives access to the loaded settings asset, sets the C library's locale and keeps the list of
 * directives in the asset's first environment complete. Validate builds on AddDirective, which in
 * turn relies on GetDirective to avoid duplicates.
 */
#include "framework/common/config/configuration.h"

#include <algorithm>
#include <clocale>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace Quendel {
namespace {

constexpr std::string_view kCatalogueEnv = "do_not_remove";

constexpr std::string_view kKnownDirectives[] = {
    "DEVELOPMENT",
    "PURCHASING",
    "KEYED_ASSETS",
    "TWEENS",
    "GPGS",
    "IN_APP_REVIEW",
    "IN_APP_UPDATE",
    "MAX",
    "IRONSOURCE",
    "FIREBASE",
    "FIREBASE_ANALYTICS",
    "FIREBASE_CRASHLYTICS",
    "FIREBASE_REMOTE_CONFIG",
    "FIREBASE_AUTH",
    "FIREBASE_FIRESTORE",
    "FIREBASE_DATABASE",
    "FIREBASE_STORAGE",
    "FIREBASE_MESSAGING",
};

}  // namespace

void Configuration::Env::AddDirective(std::string_view directiveName, bool defaultActive) {
    if (directiveName.empty() || GetDirective(directiveName) != nullptr) return;
    directives.push_back({.name = std::string(directiveName), .enabled = defaultActive});
}

Configuration::Env& Configuration::Env::AddDirective(std::span<const std::string_view> names) {
    for (const std::string_view directiveName : names) {
        AddDirective(directiveName, false);
    }
    return *this;
}

// The pointer leads into the directives vector, so adding a directive may leave it dangling.
Configuration::Directive* Configuration::Env::GetDirective(std::string_view directiveName) {
    const auto found = std::ranges::find(directives, directiveName, &Directive::name);
    return directiveName.empty() || found == directives.end() ? nullptr : &*found;
}

Configuration* Configuration::Instance() {
    return Engine::Assets::LoadConfig<Configuration>().get();
}

const Configuration::Settings& Configuration::KeyValues() {
    const Configuration* configuration = Instance();
    if (configuration == nullptr) throw std::runtime_error("The Configuration asset is missing.");
    return configuration->keyValues;
}

// The engine's own formatter never looks at the locale; this covers the libraries that do.
void Configuration::RunOnGameStart() {
    // This holds for the whole process. Under a German locale, for instance, printf would write
    // 0.5 as "0,5".
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}

void Configuration::Validate() {
    // The emptiness test must come first, since front() needs an element. A new environment goes
    // in front and the others move back one place.
    if (envs.empty() || envs.front().name != kCatalogueEnv) envs.emplace(envs.begin())->name = kCatalogueEnv;
    // Entries already there keep their colour and switch: if only TWEENS is present and on, it
    // stays on and the other 17 are added switched off.
    envs.front().AddDirective(kKnownDirectives);
}

}  // namespace Quendel
