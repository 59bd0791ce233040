#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "framework/common/config/config_collection.h"
#include "framework/common/config/configuration.h"
#include "framework/common/serialization/json_helper.h"
#include "framework/common/stable_hash.h"

namespace Quendel {
namespace {

TEST(JsonHelper, WritesAndReadsBareArrays) {
    using Record = SerializableKeyValue<int, int>;
    const std::vector<Record> records{{1, 3}, {2, 0}};
    EXPECT_EQ(JsonHelper::ToJson(records), R"([{"k":1,"v":3},{"k":2,"v":0}])");
    EXPECT_EQ(JsonHelper::ToList<Record>(JsonHelper::ToJson(records)), records);
    EXPECT_EQ(JsonHelper::ToArray<int>("[]"), std::vector<int>());
    for (const char* broken : {"", "[1,", "{}"}) {
        EXPECT_EQ(JsonHelper::ToList<int>(broken), std::nullopt) << broken;
    }
}

TEST(SerializableDictionary, FirstRowOfAKeyCountsAndRowsFollowTheMap) {
    SerializableDictionary<std::string, int> map;
    ASSERT_TRUE(Engine::FromJsonText(R"({"keyValues":[{"k":"a","v":1},{"k":"b","v":2},{"k":"a","v":3}]})", map));
    EXPECT_EQ(map["a"], 1);
    EXPECT_EQ(map["b"], 2);
    EXPECT_THROW(map["c"], std::out_of_range);

    map.Set("a", 5);
    map.erase("b");
    map.insert_or_assign("c", 6);
    EXPECT_EQ(Engine::ToJsonText(map), R"({"keyValues":[{"k":"a","v":5,"index":0,"keyDuplicated":false},)"
                                       R"({"k":"a","v":3,"index":1,"keyDuplicated":true},)"
                                       R"({"k":"c","v":6,"index":2,"keyDuplicated":false}]})");
}

TEST(StableHash, HashesUtf16Units) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 371857150},  {"a", 372029373},   {"abc", 1099313834},
        {"é", 372029253}, {"😀", 1126268081}, {"CurrencyChangedEvent", -2105971819},
    };
    for (const auto& [text, hash] : cases) {
        EXPECT_EQ(QUtil::GetStableHashCode(text), hash) << text;
    }
}

TEST(ConfigCollection, LoadsTablesFromItsFolderOnlyWhileSwitchedOn) {
    struct Tables : ConfigCollection {
        explicit Tables(bool enabled) {
            m_loadFromResources = enabled;
            m_loadFromFolder = "config/tables";
        }
        void LoadData() override {}
    };
    Engine::Assets::OverrideText("config/tables/Odd", "[1,3]");
    EXPECT_EQ(Tables(true).LoadToList<int>("Odd"), (std::vector{1, 3}));
    EXPECT_EQ(Tables(true).LoadToList<int>("Even"), std::nullopt);
    EXPECT_EQ(Tables(false).LoadToList<int>("Odd"), std::nullopt);
}

TEST(Configuration, ShipsTheAdKeys) {
    for (const char* key :
         {"MAX_SDK_KEY", "MAX_INTERSTITIAL", "MAX_REWARDED", "MAX_BANNER", "IS_APP_KEY_ANDROID", "IS_APP_KEY_IOS"}) {
        EXPECT_NE(Configuration::KeyValues()[key], "") << key;
    }
}

TEST(Configuration, ValidationPutsOneCatalogueOfDirectivesFirst) {
    Configuration configuration;
    configuration.envs.emplace_back().name = "release";
    configuration.Validate();
    configuration.Validate();
    ASSERT_EQ(configuration.envs.size(), 2u);
    EXPECT_EQ(configuration.envs[0].directives.size(), 18u);
    EXPECT_FALSE(configuration.envs[0].GetDirective("DEVELOPMENT")->enabled);
    EXPECT_EQ(configuration.envs[1].name, "release");
}

}  // namespace
}  // namespace Quendel
