#include <gmock/gmock.h>

#include "engine/runtime.h"
#include "engine/storage/preference_store.h"
#include "framework/common/prefs/q_player_pref_container.h"
#include "framework/common/prefs/q_player_pref_dict.h"
#include "framework/common/prefs/q_player_pref_list.h"
#include "framework/common/prefs/q_player_pref_object.h"
#include "framework/common/prefs/q_player_pref_scalars.h"
#include "support/log_capture.h"

namespace Quendel {
namespace {

namespace Prefs = Engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

struct Profile {
    std::string name;
    int coins = 0;
};
BOOST_DESCRIBE_STRUCT(Profile, (), (name, coins))

TEST(TypedPrefs, ChangesReachTheStoreWhenTheGameIsLeft) {
    const auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    Prefs::Install(store);
    QPlayerPrefList<int> used("Used");
    QPlayerPrefDict<std::string, std::string> prices("Prices");
    QPlayerPrefFloat speed("Speed", 1);
    QPlayerPrefInt untouched("Untouched", 5);
    QPlayerPrefDateTime seen("Seen", Engine::DateTime(2024, 3, 5, 14, 7, 9));
    used.TryAdd(2);
    used.TryAdd(2);
    prices.Add("z", "$1");
    prices.Add("a", "$2");
    speed.SetValue(2.5f);
    untouched.SetValue(5);

    Engine::Runtime::Pause();
    Prefs::Install(store);
    EXPECT_EQ(Prefs::GetString("Used"), "[2]");
    EXPECT_EQ(Prefs::GetString("Prices"), R"({"z":"$1","a":"$2"})");
    EXPECT_EQ(Prefs::GetString("Seen"), "05-03-2024 14:07:09");
    EXPECT_EQ(QPlayerPrefDateTime("Seen").Value(), seen.Value());
    EXPECT_EQ(QPlayerPrefFloat("Speed").Value(), 2.5f);
    EXPECT_FALSE(Prefs::HasKey("Untouched"));

    used.Remove(2);
    prices.Clear();
    QPlayerPrefContainer::SaveChanges();
    EXPECT_THAT(Prefs::Keys(), ElementsAre("Seen", "Speed"));
}

TEST(TypedPrefs, UnreadableValuesGiveTheDefault) {
    const Testing::LogCapture log;
    Prefs::SetString("Key", "{garbage");
    EXPECT_THAT(QPlayerPrefList<int>("Key", {4}).Values(), ElementsAre(4));
    EXPECT_THAT((QPlayerPrefDict<int, int>("Key").Values()), IsEmpty());
    EXPECT_EQ(log.Count("unreadable"), 2);
    EXPECT_EQ(QPlayerPrefInt("Key", 3).Value(), 3);

    Prefs::SetString(Encryption::Singleton().Encrypt("Key"), "not Base64!");
    EXPECT_EQ(QPlayerPrefObject<Profile>("Key", true, {"Ada", 1}).value.name, "Ada");
}

TEST(TypedPrefs, OnlyTheLatestPreferenceOfAKeyIsSaved) {
    QPlayerPrefBool earlier("Flag");
    const QPlayerPrefBool later("Flag");
    int updates = 0;
    earlier.onUpdated.Add([&] { ++updates; });
    earlier.SetValue(true);
    earlier.SetValue(true);
    QPlayerPrefContainer::SaveChanges();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Prefs::HasKey("Flag"));
}

TEST(TypedPrefs, RecordsAreStoredPlainOrScrambled) {
    QPlayerPrefObject<Profile>("Lean", false, {"Ada", 0}).SaveChange();
    QPlayerPrefSerializableObject<Profile>("Full", false, {"Ada", 0}).SaveChange();
    QPlayerPrefObject<Profile>("Secret", true, {"Ada", 9}).SaveChange();
    EXPECT_EQ(Prefs::GetString("Lean"), R"({"name":"Ada"})");
    EXPECT_EQ(Prefs::GetString("Full"), R"({"name":"Ada","coins":0})");
    EXPECT_FALSE(Prefs::HasKey("Secret"));
    EXPECT_EQ(QPlayerPrefObject<Profile>("Secret", true).value.coins, 9);
}

TEST(Encryption, ScramblesReversibly) {
    const Encryption cipher("\1\2\3");
    EXPECT_EQ(cipher.Encrypt("hello world"), "aWdvb28hdW5ybGc=");
    const std::string text = std::string(600, 'x') + "é😀";
    EXPECT_EQ(Encryption().Decrypt(Encryption::Singleton().Encrypt(text)), text);
    EXPECT_EQ(Encryption("").Decrypt("/w=="), "\uFFFD");
    EXPECT_THROW(cipher.Decrypt("***"), std::invalid_argument);
}

}  // namespace
}  // namespace Quendel
