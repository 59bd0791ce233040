#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include "engine/assets/config_loader.h"
#include "engine/storage/files.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using Testing::RunFrames;

struct Tuning {
    int speed = 1;
};
BOOST_DESCRIBE_STRUCT(Tuning, (), (speed))

TEST(Assets, ReadTextsAndConfigurationsFromTheirFolderOnlyAndLookForAMissingOneAgain) {
    Files::Write("assets/config/Tuning.json", "\xEF\xBB\xBF{\"speed\":4}");
    Files::Write("secret.txt", "x");
    Assets::SetFolder(Files::DataFolder() / "assets");

    EXPECT_EQ(Assets::LoadText("config/Tuning"), "{\"speed\":4}");
    EXPECT_FALSE(Assets::LoadText("../secret") || Assets::LoadText((Files::DataFolder() / "secret").string()));
    EXPECT_EQ(Assets::LoadConfig<Tuning>()->speed, 4);
    EXPECT_EQ(Assets::LoadConfig<Tuning>(), Assets::LoadConfig<Tuning>("Tuning"));
    EXPECT_FALSE(Assets::LoadConfig<Tuning>("Late"));
    Files::Write("assets/config/Late.json", "{\"speed\":2}");
    ASSERT_TRUE(Assets::LoadConfig<Tuning>("Late"));
    EXPECT_EQ(Assets::LoadConfig<Tuning>("Late")->speed, 2);

    const Testing::LogCapture log;
    Assets::OverrideText("config/Tuning", "{");
    EXPECT_FALSE(Assets::LoadConfig<Tuning>() || Assets::LoadConfig<Tuning>());
    EXPECT_EQ(log.Count("Tuning cannot be read"), 1);
}

TEST(AssetLoader, AKeyThatIsHeldLoadsWithoutGivingUpTheFrame) {
    AssetLoader::Register("answer", 42);
    const auto first = AssetLoader::Load<int>("answer");
    EXPECT_FALSE(first.IsDone());
    RunFrames();

    const auto second = AssetLoader::Load<int>("answer");
    Task<int> awaited = second.AsTask();
    ASSERT_TRUE(awaited.IsDone());
    EXPECT_EQ(awaited.Result(), 42);

    AssetLoader::Release(first);
    AssetLoader::Release(second);
    EXPECT_EQ(first.Status(), AssetStatus::Succeeded);
    EXPECT_FALSE(AssetLoader::Load<int>("answer").IsDone());
}

TEST(AssetLoader, LoadsConfigurationsByKey) {
    Assets::OverrideText("config/Fast", R"({"speed":9})");
    const auto found = AssetLoader::LoadConfig<Tuning>("Fast");
    const auto missing = AssetLoader::LoadConfig<Tuning>("Missing");
    RunFrames();
    EXPECT_EQ(found.Result()->speed, 9);
    EXPECT_EQ(missing.Status(), AssetStatus::Failed);
}

TEST(AssetLoader, TracksInstancesAndLeavesNoOrphan) {
    Prefab::Register("Card", [](Node&) {});
    Node& kept = Node::Create("Kept");
    Node& doomed = Node::Create("Doomed");
    const auto made = AssetLoader::Instantiate("Card", &kept);
    const auto orphan = AssetLoader::Instantiate("Card", &doomed);
    doomed.DestroyNow();
    RunFrames();

    EXPECT_EQ(orphan.Status(), AssetStatus::Failed);
    EXPECT_EQ(kept.Child(0).Name(), "Card(Clone)");
    EXPECT_FALSE(AssetLoader::ReleaseInstance(kept));
    EXPECT_TRUE(AssetLoader::ReleaseInstance(kept.Child(0)));
    EXPECT_FALSE(AssetLoader::ReleaseInstance(made));
    RunFrames();
    EXPECT_EQ(kept.ChildCount(), 0);
}

}  // namespace
}  // namespace Engine
