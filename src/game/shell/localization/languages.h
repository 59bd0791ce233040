// The languages that the game is translated into, and the preference that holds the chosen one.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game::Languages {

inline constexpr std::array<std::string_view, 14> kCodes = {"en", "vi", "es", "pt", "ru", "jp", "ko",
                                                            "th", "de", "tr", "id", "fr", "it", "ar"};
inline constexpr std::string_view kDefault = "en";
inline constexpr std::string_view kPreference = "CurrentLanguage";

// The place in kCodes; -1 for any other text.
int IndexOf(std::string_view code);
// The preference as it is, even when it is no code; the default while there is none.
std::string Chosen();
// Stores a code that is not the chosen one yet. False when there was nothing to store.
bool Change(std::string_view code);

}  // namespace Game::Languages
