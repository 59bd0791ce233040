// Chooses the language and loads both text tables for it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/task/task.h"
#include "game/shell/localization/languages.h"

namespace Game::LocalizationsManager {

inline constexpr const auto& languages = Languages::kCodes;
inline constexpr std::string_view DefaultLanguage = Languages::kDefault;

// The stored language, whatever it is. On the first run, the one that suits the device.
std::string GetSystemLanguage();

// Both store `language` if it is one of ours, and then load the stored one.
Engine::Task<> InitAsync(std::string language);
void Init(std::string_view language);
// Raised after both tables.
Engine::Event<>& OnLanguageChanged();

std::string CurrentLanguage();
// An unknown code is ignored.
void SetCurrentLanguage(std::string_view code);

void SetFolder(std::string_view folder);
void UseKeyedAssets(bool value);

}  // namespace Game::LocalizationsManager
