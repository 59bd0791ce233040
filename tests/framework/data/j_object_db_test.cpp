#include "framework/data/store/j_object_db.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/storage/preferences.h"
#include "framework/data/session/session_data.h"
#include "framework/data/store/j_object_binding.h"
#include "support/log_capture.h"

namespace Quendel {
namespace {

namespace Prefs = Engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

struct Purse final : JObjectRecord<Purse> {
    int coins = 7;
    std::string owner;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (coins, owner))

TEST(JObjectDB, LoadsWhatIsStoredOverTheDefaults) {
    Prefs::SetString("old", R"({"owner":"Ada","unknown":1})");
    Purse gift;
    gift.coins = 50;

    const auto old = JObjectDB::CreateCollection("old", &gift);
    const auto fresh = JObjectDB::CreateCollection("fresh", &gift);
    EXPECT_EQ(old->ToJson(), R"({"coins":7,"owner":"Ada"})");
    EXPECT_EQ(fresh->coins, 50);
    EXPECT_EQ(Prefs::GetString("JObjectDB"), R"(["old","fresh"])");

    old->coins = 0;
    EXPECT_EQ(old->ToJson(true), R"({"owner":"Ada","key":"old"})");
    EXPECT_EQ(JObjectDB::CreateCollection<Purse>("old"), old);
    EXPECT_EQ(JObjectDB::CreateCollection<SessionData>("old"), nullptr);
}

TEST(JObjectDB, KeepsEveryUnreadableRecordUnderANewNumberAndSaysWhere) {
    // Broken text, JSON that is no object, and values that are no text at all: each reset keeps what was there.
    const Engine::PreferenceValue stored[] = {R"({"coins":900,"own)", "[900]", 900,
                                              std::numeric_limits<float>::quiet_NaN()};
    const char* const kept[] = {"purse.unreadable", "purse.unreadable-2", "purse.unreadable-3", "purse.unreadable-4"};
    for (size_t run = 0; run < std::size(stored); ++run) {
        JObjectDB::DeleteAll();
        Prefs::SetValue("purse", stored[run]);
        const Testing::LogCapture log;
        EXPECT_EQ(JObjectDB::CreateCollection<Purse>("purse")->coins, 7);
        EXPECT_EQ(
            log.Count(fmt::format("'purse' cannot be read; its text is kept in the preferences as '{}'", kept[run])),
            1);
        EXPECT_THAT(Prefs::TakeKeptAside(), ElementsAre(kept[run]));
        // Read again, the same value is not kept twice.
        JObjectDB::Reload();
        EXPECT_THAT(Prefs::TakeKeptAside(), IsEmpty());
        JObjectDB::Save();
        JObjectDB::Reload();
        EXPECT_EQ(Prefs::GetString("JObjectDB"), R"(["purse"])");
    }
    for (size_t run = 0; run < std::size(stored); ++run) {
        const Engine::PreferenceValue* copy = Prefs::Find(kept[run]);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->index(), stored[run].index());
        if (run < 3) EXPECT_EQ(*copy, stored[run]);
    }
    EXPECT_THAT(Prefs::TakeKeptAside(), IsEmpty());
}

TEST(JObjectDB, RestoresABackup) {
    Engine::Clock::InstallVirtual({2007, 3, 5, 9, 7});
    JObjectDB::CreateCollection<Purse>("purse")->coins = 12;
    JObjectDB::Save();
    const auto file = JObjectDB::Backup();
    EXPECT_EQ(file.filename(), "game_70305_09h07.json");
    EXPECT_THROW(JObjectDB::Backup("../elsewhere"), std::invalid_argument);

    JObjectDB::DeleteAll();
    EXPECT_THAT(Prefs::Keys(), testing::IsEmpty());
    JObjectDB::Restore(file);
    EXPECT_EQ(JObjectDB::ToJson(), R"({"purse":"{\"coins\":12,\"owner\":\"\"}"})");
    EXPECT_EQ(std::get<Engine::Json>(JObjectDB::GetAllDataObjects().at("purse"))["coins"].AsInt(), 12);
    EXPECT_THROW(JObjectDB::Restore("missing.json"), std::runtime_error);
}

TEST(JObjectDB, ImportsAllOrNothing) {
    const auto purse = JObjectDB::CreateCollection<Purse>("purse");
    for (const char* bad : {"", "[]", "null", R"({"purse":"{\"coins\":1}","other":{}})"}) {
        EXPECT_THROW(JObjectDB::Import(bad), std::invalid_argument) << bad;
    }
    EXPECT_EQ(purse->coins, 7);

    JObjectDB::Import(R"({"other":"{}","purse":"{\"coins\":1}"})");
    EXPECT_EQ(purse->coins, 1);
    EXPECT_EQ(Prefs::GetString("JObjectDB"), R"(["purse","other"])");
    JObjectDB::Delete("purse");
    EXPECT_FALSE(Prefs::HasKey("purse"));
    EXPECT_THAT(JObjectDB::GetCollectionKeys(), testing::ElementsAre("other"));
}

}  // namespace
}  // namespace Quendel
