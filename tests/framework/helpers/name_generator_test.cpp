/*
 * Checks how display names are generated for a country: which script it maps to, that equal seeds
 * give equal names, and the shape names take in each script. Results are random, so the tests seed
 * their generators and judge many draws by counts and patterns. The last test also loads the word
 * lists from the NameParts config, to compare generated names with the words they were built from.
 */
#include "framework/helpers/name_generator.h"

#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace Quendel::NameGenerator {
namespace {

using Engine::Strings::Length;
using Engine::Strings::ToLower;

// One entry of the NameParts config. The description below gives the reader its field names, so a
// renamed field has to change there and in the config as well.
struct Parts {
    bool spaced = false;
    std::vector<std::string> first;
    std::vector<std::string> second;
};
BOOST_DESCRIBE_STRUCT(Parts, (), (spaced, first, second))

bool IsAscii(const std::string& name) {
    // Plain char may be signed, in which case bytes from 0x80 up are negative and would pass the
    // comparison without the cast.
    return std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(NameGenerator, MapsCountriesToScripts) {
    // Case does not matter. An empty country gives English, while an unknown one gives Latin, and
    // the name of a script, such as Cyrillic, is no country code either.
    const std::pair<const char*, const char*> cases[] = {
        {"", "English"},    {"us", "English"},    {"IN", "English"}, {"FR", "Latin"},    {"Cyrillic", "Latin"},
        {"ru", "Cyrillic"}, {"MN", "Cyrillic"},   {"TW", "Chinese"}, {"jp", "Japanese"}, {"KR", "Korean"},
        {"LY", "Arabic"},   {"vn", "Vietnamese"}, {"TH", "Thai"},    {"BR", "Latin"},
    };
    for (const auto& [country, set] : cases) {
        EXPECT_EQ(GetCharacterSet(country), set) << country;
    }
}

TEST(NameGenerator, TheSameDrawsGiveTheSameNamesAndLeaveTheSharedGeneratorAlone) {
    // A copy of the shared generator's state before any name is drawn.
    const Engine::RandomGenerator shared = Engine::Random::Global();
    Engine::RandomGenerator a(7);
    Engine::RandomGenerator b(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(GenerateDisplayName("VN", a), GenerateDisplayName("VN", b));
    }
    Engine::RandomGenerator untouched = shared;
    // Had a name been drawn from the shared generator, it would have moved on and its next bits
    // would differ from those of the copy.
    EXPECT_EQ(Engine::Random::Global().NextBits(), untouched.NextBits());
}

TEST(NameGenerator, WritesEachScriptInItsOwnShape) {
    Engine::RandomGenerator random(11);
    std::map<size_t, int> chinese;
    std::map<size_t, int> korean;
    int latin = 0;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string japanese = GenerateDisplayName("JP", random);
        EXPECT_FALSE(japanese.empty());
        if (IsAscii(japanese)) ++latin;
        // Latin names turn up here too, so they are left out before lengths are counted.
        if (const std::string name = GenerateDisplayName("CN", random); !IsAscii(name)) ++chinese[Length(name)];
        if (const std::string name = GenerateDisplayName("KR", random); !IsAscii(name)) ++korean[Length(name)];
    }
    // One name in nine or so is Latin, whatever the country.
    EXPECT_THAT(latin, testing::AllOf(testing::Gt(kDraws * 8 / 100), testing::Lt(kDraws * 14 / 100)));
    // A single key means that all these names have the same length. Length counts characters and
    // not bytes, of which a Chinese character takes three in UTF-8.
    EXPECT_THAT(chinese, testing::ElementsAre(testing::Key(4)));
    EXPECT_THAT(korean, testing::ElementsAre(testing::Key(3)));
}

// Names of words are shortened to one of them or written in lower case, but only when both words are long enough.
TEST(NameGenerator, ShortensOnlyNamesOfTwoLongWords) {
    const auto sets = Engine::Assets::LoadConfig<std::map<std::string, Parts>>("NameParts");
    ASSERT_TRUE(sets);
    // The generator measures words of these in bytes.
    for (const auto& [name, set] : *sets) {
        if (!set.spaced) continue;
        EXPECT_TRUE(std::ranges::all_of(set.first, IsAscii) && std::ranges::all_of(set.second, IsAscii)) << name;
    }
    const Parts& parts = sets->at("Vietnamese");
    // Both lists go into one set, since a shortened name may keep either word.
    std::set<std::string> words(parts.first.begin(), parts.first.end());
    words.insert(parts.second.begin(), parts.second.end());
    const auto isWord = [&](const std::string& word, bool lowered) {
        return std::ranges::any_of(words, [&](const std::string& w) { return (lowered ? ToLower(w) : w) == word; });
    };

    // This generator function takes no generator of its own, so the shared one is seeded to make
    // the run repeatable.
    Engine::Random::Seed(5);
    std::map<std::string, int> shapes;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = GenerateVietnameseDisplayName();
        // A name that equals its own lower-case form was written in lower case.
        const bool lowered = name == ToLower(name);
        const auto split = Engine::Strings::Split(name, ' ');
        SCOPED_TRACE(name);
        ASSERT_LE(split.size(), 2u);
        for (const std::string& word : split) {
            EXPECT_TRUE(isWord(word, lowered));
        }
        const bool hasShortWord = std::ranges::any_of(split, [](const std::string& w) { return w.size() < 4; });
        // Fewer than 4 bytes is short. Just the words still visible can be checked, so for a
        // one-word name the dropped word goes untested.
        if (split.size() == 1 || lowered) EXPECT_FALSE(hasShortWord);
        ++shapes[split.size() == 1 ? (lowered ? "one, lower" : "one") : (lowered ? "two, lower" : "two")];
    }
    // One or two words, lowered or not, make four shapes, and 2000 draws must bring up each of
    // them.
    EXPECT_THAT(shapes, testing::SizeIs(4));
}

}  // namespace
}  // namespace Quendel::NameGenerator
