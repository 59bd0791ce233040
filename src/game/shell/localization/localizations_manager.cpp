/*
 * Stores the choice of language and then loads the notification table and the common table for it.
 * Both ways of loading go through Store, so a code that is not ours leaves the preference alone
 * and the tables take whatever is stored. The manager's own event is separate from those of the
 * tables.
 */
#include "game/shell/localization/localizations_manager.h"

#include "engine/core/device.h"
#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"
#include "game/shell/localization/localization_common.h"
#include "game/shell/localization/localization_notif.h"

namespace Game::LocalizationsManager {
namespace {

// The device's language and our code for it. Korean, Turkish and Vietnamese are never chosen for the player.
constexpr std::pair<std::string_view, std::string_view> kDeviceLanguages[] = {
    {"ar", "ar"}, {"fr", "fr"}, {"de", "de"}, {"id", "id"}, {"it", "it"},
    {"ja", "jp"}, {"pt", "pt"}, {"ru", "ru"}, {"es", "es"}, {"th", "th"},
};

// A type of its own gives this event its own instance, apart from any other plain Event<> obtained
// through Immortal.
struct LanguageChanged : Engine::Event<> {};

void Store(std::string_view language) {
    if (Languages::IndexOf(language) >= 0) Engine::Prefs::SetString(Languages::kPreference, language);
}

}  // namespace

// Once a preference exists, the device is no longer asked. Otherwise "ja" gives "jp", and a
// language outside the list, such as "ko", gives "en". The result is returned but not stored.
std::string GetSystemLanguage() {
    if (Engine::Prefs::HasKey(Languages::kPreference)) return CurrentLanguage();
    for (const auto& [device, code] : kDeviceLanguages) {
        if (device == Engine::Device::Facts().language) return std::string(code);
    }
    return std::string(DefaultLanguage);
}

Engine::Task<> InitAsync(std::string language) {
    Store(language);
    co_await LocalizationNotif::InitAsync();
    co_await LocalizationCommon::InitAsync();
    OnLanguageChanged().Raise();
}

void Init(std::string_view language) {
    Store(language);
    LocalizationNotif::Init();
    LocalizationCommon::Init();
    OnLanguageChanged().Raise();
}

Engine::Event<>& OnLanguageChanged() {
    return Engine::Immortal<LanguageChanged>();
}

std::string CurrentLanguage() {
    return Languages::Chosen();
}

void SetCurrentLanguage(std::string_view code) {
    // Change has already stored the code. The empty argument is no code, so Store leaves that
    // choice in place.
    if (Languages::Change(code)) Init({});
}

// The folder is read when a path is built, so set it before loading; texts already loaded stay.
void SetFolder(std::string_view folder) {
    LocalizationNotif::Folder = LocalizationCommon::Folder = folder;
}

void UseKeyedAssets(bool value) {
    LocalizationNotif::KeyedAssets = LocalizationCommon::KeyedAssets = value;
}

}  // namespace Game::LocalizationsManager
