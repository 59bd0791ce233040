/*
 * Re-cases and reverses texts by way of UTF-32 code points, so that a character of several bytes
 * is handled whole, and cuts them at ASCII marks found in the bytes. The loaders all end in the
 * LoadTextFile that takes a pointer, where null means plain text. The two patterns are compiled
 * once, on first use.
 */
#include "framework/helpers/qutil/texts.h"

#include <algorithm>
#include <regex>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "framework/common/debug.h"
#include "framework/common/prefs/encryption.h"

namespace Quendel {

namespace Strings = Engine::Strings;

namespace QUtil {

NumberAndText SeparateStringAndNum(std::string_view text) {
    static const std::regex number(R"([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)");
    std::cmatch match;
    std::regex_search(text.data(), text.data() + text.size(), match, number);
    // A sign belongs to the number, so "item-3" gives "-3" and "item". The removal goes by text:
    // "a1b12" gives "1" and "ab2". With no digit in the text the number part is empty.
    return {match.str(), Strings::Replace(text, match.str(), "")};
}

std::string ToLowerUnderscore(std::string_view input) {
    const auto isGap = [](char32_t character) { return character == U' ' || character == U'-'; };
    std::u32string result;
    for (const char32_t character : Strings::ToCodePoints(input)) {
        // Nothing goes in at the start or right after a gap, so "Hello World" becomes "hello_
        // world".
        if (!result.empty() && !isGap(result.back()) && (isGap(character) || Strings::IsUpper(character)))
            result += U'_';
        result += Strings::ToLower(character);
    }
    // An underscore already in the input meets the inserted one: "my_Name" has become "my__name"
    // here and ends as "my_name".
    return Strings::Replace(Strings::FromCodePoints(result), "__", "_");
}

std::string JoinString(std::string_view separator, std::span<const std::string> texts) {
    std::vector<std::string> kept(texts.begin(), texts.end());
    std::erase(kept, "");
    return Strings::Join(kept, separator);
}

void Reverse(std::string& text) {
    std::u32string characters = Strings::ToCodePoints(text);
    std::ranges::reverse(characters);
    text = Strings::FromCodePoints(characters);
}

std::string GetFirstWords(std::string_view text, size_t count) {
    std::vector<std::string> words = Strings::Split(text, ' ', Strings::Empties::Remove);
    // Without the minimum, a short text would be padded with empty words, and so with trailing
    // spaces.
    words.resize(std::min(words.size(), count));
    return Strings::Join(words, " ");
}

std::string GetFirstLine(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of("\n\r")));
}

std::string GetFirstSentence(std::string_view text) {
    // The minimum comes before the + 1, since npos + 1 would wrap to 0 and give an empty text.
    return std::string(text.substr(0, std::min(text.find_first_of(".?!\n\r"), text.size()) + 1));
}

std::string LoadResourceTextAsset(std::string_view path) {
    return LoadTextFile(path, nullptr);
}

std::string LoadTextFile(std::string_view path, const IEncryption* encryption) {
    const std::optional<std::string> text = Engine::Assets::LoadText(path);
    if (text) return encryption != nullptr ? encryption->Decrypt(*text) : *text;
    Debug::LogError(Engine::Format("File {0} not found", path));
    return {};
}

std::string LoadTextFile(std::string_view path, bool encrypted) {
    return LoadTextFile(path, encrypted ? &Encryption::Singleton() : nullptr);
}

}  // namespace QUtil

namespace QUtilExtension {

std::string ToSentenceCase(std::string_view text) {
    std::u32string characters = Strings::ToCodePoints(Strings::ToLower(text));
    bool afterStop = false;
    bool startsSentence = true;
    for (char32_t& character : characters) {
        if (startsSentence && character >= U'a' && character <= U'z') character = Strings::ToUpper(character);
        // Needs the old afterStop, so it must precede the next line. White space after a stop
        // keeps both flags set, however long it is; "v1.a b. c" gives "V1.a b. C".
        startsSentence = afterStop && Strings::IsWhiteSpace(character);
        afterStop = startsSentence || character == U'.';
    }
    return Strings::FromCodePoints(characters);
}

std::string ToCapitalizeEachWord(std::string_view text) {
    std::u32string characters = Strings::ToCodePoints(Strings::ToLower(text));
    bool inWord = false;
    for (char32_t& character : characters) {
        if (!inWord) character = Strings::ToUpper(character);
        // Apostrophes and digits carry a word on but do not begin one: "don't" gives "Don't", and
        // "3d" gives "3D".
        inWord = Strings::IsLetter(character) || (inWord && (character == U'\'' || Strings::IsDigit(character)));
    }
    return Strings::FromCodePoints(characters);
}

std::string ToLowerCaseFirstChar(std::string_view text) {
    return Strings::ToLower(Strings::Substring(text, 0, 1)) + Strings::Substring(text, 1);
}

std::string RemoveSpecialCharacters(std::string_view text, std::string_view replacement) {
    static const std::regex special("[^a-zA-Z0-9_.]+");
    // The replacement is a format string to std::regex_replace, so "$&" in it puts the removed run
    // back.
    return std::regex_replace(std::string(text), special, std::string(replacement));
}

}  // namespace QUtilExtension
}  // namespace Quendel
