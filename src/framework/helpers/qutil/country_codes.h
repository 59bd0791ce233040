// Two-letter country codes: one at random, and one for each device language.
#pragma once

#include <cstdint>
#include <string>

namespace Quendel {

// clang-format off
enum class SystemLanguage : int32_t {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
    Danish, Dutch, English, Estonian, Faroese, Finnish, French, German,
    Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};
// clang-format on

namespace QUtil {

std::string GetRandomCountryCode();
// "US" for an unknown language.
std::string GetCountryCode(SystemLanguage language);

}  // namespace QUtil
}  // namespace Quendel
