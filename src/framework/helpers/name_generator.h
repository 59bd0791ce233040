// Makes up names for computer opponents that look like players from a given country, out of the name parts in
// assets/config/NameParts.json. The same draws give the same name.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace Quendel::NameGenerator {

// Mostly in the script of that two-letter country, and now and then Latin.
std::string GenerateDisplayName(std::string_view countryCode,
                                Engine::RandomGenerator& random = Engine::Random::Global());

// "English", "Cyrillic", "Chinese", "Japanese", "Korean", "Arabic", "Vietnamese" or "Thai"; "Latin" for any other
// country, and "English" for none.
std::string_view GetCharacterSet(std::string_view countryCode);

// One name in that script, from the shared generator.
std::string GenerateLatinDisplayName();
std::string GenerateEnglishDisplayName();
std::string GenerateVietnameseDisplayName();
std::string GenerateCyrillicDisplayName();
std::string GenerateChineseDisplayName();
std::string GenerateJapaneseDisplayName();
std::string GenerateKoreanDisplayName();
std::string GenerateArabicDisplayName();
std::string GenerateThailandDisplayName();

}  // namespace Quendel::NameGenerator
