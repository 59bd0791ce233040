// Splitting, joining and re-casing texts, and loading them from the assets.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace Quendel {

class IEncryption;

namespace QUtil {

struct NumberAndText {
    std::string numberPart;
    std::string stringPart;
};

// The first number, and the text with every occurrence of that number taken out.
NumberAndText SeparateStringAndNum(std::string_view text);
// "HelloWorld" gives "hello_world". A space or hyphen stays, after its underscore.
std::string ToLowerUnderscore(std::string_view input);
// Leaves out the empty ones.
std::string JoinString(std::string_view separator, std::span<const std::string> texts);
void Reverse(std::string& text);

std::string GetFirstWords(std::string_view text, size_t count);
std::string GetFirstLine(std::string_view text);
// With the full stop, question mark, exclamation mark or line break that ends it.
std::string GetFirstSentence(std::string_view text);

// "{ (a, 1), (b, 2), }"
template <class Map>
std::string DictToString(const Map& dictionary) {
    std::string text = "{ ";
    for (const auto& [key, value] : dictionary) {
        text += Engine::Format("({0}, {1}), ", key, value);
    }
    return text + "}";
}

// A missing asset is logged and gives the empty text.
std::string LoadResourceTextAsset(std::string_view path);
std::string LoadTextFile(std::string_view path, const IEncryption* encryption);
std::string LoadTextFile(std::string_view path, bool encrypted = false);

}  // namespace QUtil

namespace QUtilExtension {

// Both lower the rest of the text first.
std::string ToSentenceCase(std::string_view text);
std::string ToCapitalizeEachWord(std::string_view text);
std::string ToLowerCaseFirstChar(std::string_view text);
// Each run of anything but ASCII letters, digits, "_" and "." gives way to `replacement`.
std::string RemoveSpecialCharacters(std::string_view text, std::string_view replacement = {});

}  // namespace QUtilExtension
}  // namespace Quendel
