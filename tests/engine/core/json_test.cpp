/*
 * Turns described structs into JSON text and back, covering bases, containers, enums, optional and
 * shared values and the hooks around them. Record gathers one member of each kind with a telling
 * default, so that the same struct serves for exact output, for round trips and for input that
 * fits badly. The last tests feed broken text and values that JSON cannot express.
 */
#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/json_binding.h"
#include "engine/core/ordered_map.h"

namespace Engine {
namespace {

enum class Tier : int32_t { Bronze, Gold };
BOOST_DESCRIBE_ENUM(Tier, Bronze, Gold)

struct Stamp {
    int32_t version = 3;
};
BOOST_DESCRIBE_STRUCT(Stamp, (), (version))

struct Record : Stamp {
    std::string name = "é\"\n";
    // Has to be written as 0.1; widened to a double it would show 0.10000000149011612.
    float ratio = 0.1f;
    Tier tier = Tier::Gold;
    std::vector<Stamp> history;
    std::array<double, 2> pair{1, 0.1 + 0.2};
    // Gold comes first though its value is higher, so sorted output would be noticed.
    OrderedMap<Tier, int> counts{{Tier::Gold, 1}, {Tier::Bronze, 2}};
    std::optional<bool> flag;
    std::shared_ptr<Stamp> shared;
    Vec2 place{0, -2.5f};
};
// The binding knows the members through this list, so a new member must be added here as well.
BOOST_DESCRIBE_STRUCT(Record, (Stamp), (name, ratio, tier, history, pair, counts, flag, shared, place))

class Hooked {
public:
    int live = 0;

    // The described member is stored, not live, so live survives a round trip only if both hooks
    // run.
    void OnBeforeSerialize() { stored = live; }
    void OnAfterDeserialize() { live = stored; }

private:
    int stored = 0;
    BOOST_DESCRIBE_CLASS(Hooked, (), (), (), (stored))
};

TEST(JsonBinding, WritesBasesFirstInDeclarationOrder) {
    EXPECT_EQ(ToJsonText(Record()),
              R"({"version":3,"name":"é\"\n","ratio":0.1,"tier":1,"history":[],"pair":[1.0,0.30000000000000004],)"
              R"("counts":{"Gold":1,"Bronze":2},"flag":null,"shared":null,"place":{"x":0.0,"y":-2.5}})");
    EXPECT_FALSE(ToJson(Record(), {.omitNull = true}).Contains("flag"));
    // Version 0 is left out although the member's initializer is 3: default here means the zero
    // value of the type.
    EXPECT_EQ(ToJsonText(Stamp{0}, {.omitDefault = true}), "{}");
    EXPECT_EQ(ToJsonText(std::vector{Stamp()}, {.indent = 2}), "[\n  {\n    \"version\": 3\n  }\n]");
}

TEST(JsonBinding, ReadsBackWhatItWrote) {
    Record record;
    // Neither 42 nor the key 7 below has a name in Tier, yet both must survive.
    record.tier = Tier{42};
    record.history = {{1}, {2}};
    record.counts = {{Tier{7}, 9}};
    record.flag = false;
    record.shared = std::make_shared<Stamp>(8);
    record.place = {std::numeric_limits<float>::max(), 1e-30f};
    const std::string text = ToJsonText(record);
    EXPECT_EQ(ToJsonText(ParseJson<Record>(text).value()), text);

    Hooked hooked;
    hooked.live = 5;
    EXPECT_EQ(ParseJson<std::vector<Hooked>>(ToJsonText(std::vector{hooked})).value().at(0).live, 5);
}

TEST(JsonBinding, KeepsMembersThatAreMissingOrOfTheWrongKind) {
    Record record;
    // An unknown key is skipped, 1e30 saturates, "2.5" is read as a number and "Bronze" as a name.
    // The empty object keeps version 3, and the third number of pair is dropped. Null for a
    // string, an array for a map and a number for a shared struct leave the member as it was.
    ASSERT_TRUE(FromJsonText(R"({"other":1,"version":1e30,"name":null,"ratio":"2.5","tier":"Bronze","history":[{}],
                                 "pair":[4,5,6],"counts":[],"shared":7})",
                             record));
    EXPECT_EQ(record.version, INT32_MAX);
    EXPECT_EQ(record.name, Record().name);
    EXPECT_EQ(record.ratio, 2.5f);
    EXPECT_EQ(record.tier, Tier::Bronze);
    EXPECT_EQ(record.history.at(0).version, 3);
    EXPECT_EQ(record.pair[1], 5);
    EXPECT_EQ(record.counts, Record().counts);
    EXPECT_EQ(record.shared, nullptr);
}

TEST(JsonBinding, ABadTextChangesNothing) {
    // Well formed but 100,000 arrays deep: it must be refused with an error, not exhaust the
    // stack.
    const std::string deep = R"({"version":9,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", R"({"version":9,)", R"({"version":9} x)", "[9]", deep}) {
        Stamp stamp;
        std::string error;
        EXPECT_FALSE(FromJsonText(text, stamp, &error));
        // Most of the texts set version to 9 before they go wrong, so nothing may be stored until
        // the whole text has been accepted.
        EXPECT_EQ(stamp.version, 3);
        EXPECT_NE(error, "");
    }
}

TEST(Json, AlwaysWritesTextThatParses) {
    using Limits = std::numeric_limits<double>;
    // JSON has no NaN or infinity and must be valid UTF-8, so these become 0, the lowest double
    // and the replacement character.
    const auto json = Json::Parse(Json::Array({Limits::quiet_NaN(), -Limits::infinity(), "\xFF"}).Dump());
    EXPECT_EQ(json, Json::Array({0, Limits::lowest(), "\uFFFD"}));
}

}  // namespace
}  // namespace Engine
