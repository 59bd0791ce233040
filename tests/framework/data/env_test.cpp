#include "framework/data/env.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"

namespace Quendel {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Env, LinesBecomeUpperCaseKeysWithTrimmedUnquotedValues) {
    const auto parsed = Env::ParseEnvironmentFile(
        "  mode = \"on\"\r\n"
        "a=b=c\n"
        "# note=1\n"
        "no equals\n"
        "   # spaced=2\n"
        "q='say \"hi\" now'\n"
        "a=last\n");
    EXPECT_THAT(parsed,
                ElementsAre(Pair("MODE", "on"), Pair("A", "last"), Pair("# SPACED", "2"), Pair("Q", "say \"hi\" now")));
    EXPECT_EQ(Env::ParseEnvironmentFile("a=b=c").at("A"), "b=c");
}

TEST(Env, LookupsReadOnlyTheShippedSettings) {
    ASSERT_TRUE(Engine::Files::Write(Env::EnvPath(), "ONLY_FILE=1\n"));
    Engine::Assets::OverrideText("env", "COUNT=12\nRATIO=0.5\nFLAG=true\nWORD=abc\n");
    Env::Load();
    EXPECT_THAT(Env::variables(), ElementsAre(Pair("ONLY_FILE", "1")));

    std::string text = "x";
    EXPECT_FALSE(Env::TryParse("ONLY_FILE", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Env::TryParse("WORD", text));
    EXPECT_EQ(text, "abc");
    int32_t count = 0;
    float ratio = 0;
    bool flag = false;
    EXPECT_TRUE(Env::TryParse("COUNT", count));
    EXPECT_EQ(count, 12);
    EXPECT_TRUE(Env::TryParse("RATIO", ratio));
    EXPECT_EQ(ratio, 0.5f);
    EXPECT_TRUE(Env::TryParse("FLAG", flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(Env::TryParse("WORD", count));
    EXPECT_EQ(count, 0);
}

TEST(Env, ASystemVariableThatIsSetStays) {
    setenv("PANTRY_ENV_SET", "kept", 1);
    Env::SetSystemVariable("PANTRY_ENV_SET", "new");
    Env::SetSystemVariable("PANTRY_ENV_UNSET", "given");
    EXPECT_STREQ(std::getenv("PANTRY_ENV_SET"), "kept");
    EXPECT_STREQ(std::getenv("PANTRY_ENV_UNSET"), "given");
}

}  // namespace
}  // namespace Quendel
