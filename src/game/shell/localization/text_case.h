// Changes of letter case for translated texts. They follow the same rules in every language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

enum class CaseType : int32_t { None, LowerCase, UpperCase, SentenceCase, CapitalizeEachWord };

namespace TextCase {

std::string Apply(CaseType type, std::string_view text);
// "hello WORLD. good day" gives "Hello world. Good day".
std::string ToSentenceCase(std::string_view text);
// "level CHEST" gives "Level CHEST".
std::string ToCapitalizeEachWord(std::string_view text);

}  // namespace TextCase
}  // namespace Game
