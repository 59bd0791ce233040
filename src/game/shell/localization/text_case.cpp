/*
 * Gives a copy of a text in the letter case asked for. Apply picks the rule, and None changes
 * nothing. The two finer rules decode the text to code points, walk it once with a few flags and
 * encode it again.
 */
#include "game/shell/localization/text_case.h"

#include "engine/core/strings.h"

namespace Game::TextCase {

namespace Strings = Engine::Strings;

std::string Apply(CaseType type, std::string_view text) {
    switch (type) {
        case CaseType::LowerCase: return Strings::ToLower(text);
        case CaseType::UpperCase: return Strings::ToUpper(text);
        case CaseType::SentenceCase: return ToSentenceCase(text);
        case CaseType::CapitalizeEachWord: return ToCapitalizeEachWord(text);
        case CaseType::None: break;
    }
    return std::string(text);
}

std::string ToSentenceCase(std::string_view text) {
    std::u32string characters = Strings::ToCodePoints(Strings::ToLower(text));
    // Only a plain a to z is raised here; a text that opens with a quote or an accented letter
    // keeps its start as lowered.
    if (!characters.empty() && characters[0] >= U'a' && characters[0] <= U'z') {
        characters[0] = Strings::ToUpper(characters[0]);
    }
    bool afterStop = false;
    bool afterSpace = false;
    for (char32_t& character : characters) {
        const bool isSpace = Strings::IsWhiteSpace(character);
        if (!isSpace) {
            // Both a full stop and white space must come before: "a.b. c" becomes "A.b. C".
            if (afterStop && afterSpace) character = Strings::ToUpper(character);
            afterStop = character == U'.';
        }
        afterSpace = isSpace;
    }
    return Strings::FromCodePoints(characters);
}

std::string ToCapitalizeEachWord(std::string_view text) {
    std::u32string characters = Strings::ToCodePoints(text);
    bool isFirst = true;
    bool afterSpace = false;
    for (char32_t& character : characters) {
        if (Strings::IsWordCharacter(character)) {
            // The first word character is raised even behind a bracket, later ones only right
            // after white space: "(big) (red)" becomes "(Big) (red)".
            if (isFirst || afterSpace) character = Strings::ToUpper(character);
            isFirst = false;
        }
        afterSpace = Strings::IsWhiteSpace(character);
    }
    return Strings::FromCodePoints(characters);
}

}  // namespace Game::TextCase
