#include "framework/helpers/name_generator.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace Quendel::NameGenerator {
namespace {

using Engine::RandomGenerator;

constexpr float kLatinChance = 0.11f;
// A shorter part is no name on its own. Spaced parts are ASCII, so this counts bytes.
constexpr size_t kShortestLonePart = 4;
constexpr float kLonePartChance = 0.4f;
constexpr float kLowerCaseChance = 0.5f;

struct CharacterSet {
    std::vector<std::string> countries;
    // The parts are words, and not pieces of one.
    bool spaced = false;
    std::vector<std::string> first;
    std::vector<std::string> second;

    BOOST_DESCRIBE_CLASS(CharacterSet, (), (countries, spaced, first, second), (), ())
};
using CharacterSets = std::map<std::string, CharacterSet, std::less<>>;

const CharacterSets& Sets() {
    static const CharacterSets sets = [] {
        const auto loaded = Engine::Assets::LoadConfig<CharacterSets>("NameParts");
        return loaded ? *loaded : CharacterSets();
    }();
    return sets;
}

std::string DrawPart(const std::vector<std::string>& parts, RandomGenerator& random) {
    return parts.empty() ? "" : parts[random.Index(parts.size())];
}

// Players shorten their names and skip the capitals.
std::string JoinWords(const std::string& first, const std::string& second, RandomGenerator& random) {
    std::string both = first + " " + second;
    if (first.size() < kShortestLonePart || second.size() < kShortestLonePart) return both;
    const float form = random.Value();
    const std::string& name = form < kLonePartChance ? first : form < 2 * kLonePartChance ? second : both;
    return random.Value() > kLowerCaseChance ? name : Engine::Strings::ToLower(name);
}

std::string Generate(std::string_view characterSet, RandomGenerator& random = Engine::Random::Global()) {
    const auto found = Sets().find(characterSet);
    if (found == Sets().end()) return "";
    const CharacterSet& set = found->second;
    const std::string first = DrawPart(set.first, random);
    const std::string second = DrawPart(set.second, random);
    return set.spaced ? JoinWords(first, second, random) : first + second;
}

}  // namespace

std::string GenerateDisplayName(std::string_view countryCode, RandomGenerator& random) {
    const bool isLatin = random.Value() < kLatinChance;
    return Generate(isLatin ? "Latin" : GetCharacterSet(countryCode), random);
}

std::string_view GetCharacterSet(std::string_view countryCode) {
    if (countryCode.empty()) return "English";
    const std::string code = Engine::Strings::ToUpper(countryCode);
    for (const auto& [name, set] : Sets()) {
        if (std::ranges::count(set.countries, code) > 0) return name;
    }
    return "Latin";
}

std::string GenerateLatinDisplayName() {
    return Generate("Latin");
}

std::string GenerateEnglishDisplayName() {
    return Generate("English");
}

std::string GenerateVietnameseDisplayName() {
    return Generate("Vietnamese");
}

std::string GenerateCyrillicDisplayName() {
    return Generate("Cyrillic");
}

std::string GenerateChineseDisplayName() {
    return Generate("Chinese");
}

std::string GenerateJapaneseDisplayName() {
    return Generate("Japanese");
}

std::string GenerateKoreanDisplayName() {
    return Generate("Korean");
}

std::string GenerateArabicDisplayName() {
    return Generate("Arabic");
}

std::string GenerateThailandDisplayName() {
    return Generate("Thai");
}

}  // namespace Quendel::NameGenerator
