#include "framework/common/singleton/singleton.h"

#include <gmock/gmock.h>

#include "framework/common/components/dont_destroyed_group.h"
#include "framework/common/singleton/halvern.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using Engine::Node;
using Engine::Ref;

struct Director : MonoSingleton<Director> {};
struct Service : PersistentMonoSingleton<Service> {};
struct Till : Singleton<Till> {};

void LoadScene(std::function<void()> builder = [] {}) {
    Engine::Scenes::Register("Scene", std::move(builder));
    Engine::Scenes::Load("Scene");
    Testing::RunFrames(3);
}

TEST(Singleton, SceneInstanceIsTheFirstToWakeAndGoesWithItsScene) {
    EXPECT_FALSE(Director::Instance());
    LoadScene([] {
        Node::Create("First").Add<Director>();
        Node::Create("Second").Add<Director>();
    });
    EXPECT_EQ(Director::Instance()->GetNode().Name(), "First");
    EXPECT_EQ(Node::LiveCount(), 1u);

    LoadScene();
    EXPECT_FALSE(Director::Instance());
}

TEST(Singleton, OfThoseMadeOnDemandOnlyThePersistentOneSurvives) {
    const Ref service = Service::Instance();
    const Ref till = Till::Instance();
    EXPECT_EQ(service->GetNode().Name(), "Service");
    EXPECT_EQ(till->GetNode().Name(), "Till");

    LoadScene([] { Node::Create("Copy").Add<Service>(); });
    EXPECT_EQ(&Service::Instance(), service.Get());
    EXPECT_FALSE(till);
    EXPECT_EQ(Node::LiveCount(), 1u);
}

TEST(Singleton, PlacedInstanceSurvivesEvenWhenRequestedBeforeItWakes) {
    struct EarlyUser : Engine::Component {
        void OnCreate() override { Service::Instance(); }
    };
    Ref<Service> placed;
    LoadScene([&] {
        Node::Create("User").Add<EarlyUser>();
        placed = Node::Create("Placed").Add<Service>();
    });
    LoadScene();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetNode().Name(), "[PersistentSingleton] Service");
}

TEST(Singleton, TheTwoFamiliesShareNoState) {
    Common::Singleton::Of<int>() = 7;
    EXPECT_EQ(Common::Singleton::Of<int>(), 7);
    EXPECT_EQ(Halvern::Common::Singleton::Of<int>(), 0);
}

struct Palette : SingletonAsset<Palette> {
    void OnInitialize() override { ++initialized; }
    std::string accent;
    int initialized = 0;
};
BOOST_DESCRIBE_STRUCT(Palette, (), (accent))
struct Unshipped : SingletonAsset<Unshipped> {};
BOOST_DESCRIBE_STRUCT(Unshipped, (), ())

TEST(Singleton, AssetIsLoadedOnceByItsClassNameAndLookedForAgainWhileMissing) {
    Engine::Assets::OverrideText("config/Palette", R"({"accent":"teal"})");
    ASSERT_NE(Palette::gInstance(), nullptr);
    EXPECT_EQ(Palette::gInstance()->accent, "teal");
    EXPECT_EQ(Palette::gInstance()->initialized, 1);
    EXPECT_EQ(Unshipped::gInstance(), nullptr);
    Engine::Assets::OverrideText("config/Unshipped", "{}");
    EXPECT_NE(Unshipped::gInstance(), nullptr);
}

TEST(DontDestroyedGroup, OnlyTheFirstGroupWithChildrenSurvives) {
    LoadScene([] { Node::Create("Empty").Add<DontDestroyedGroup>(); });
    EXPECT_EQ(Node::LiveCount(), 0u);

    std::vector<Ref<Node>> members;
    for (int load = 0; load < 2; ++load) {
        LoadScene(
            [&] { members.emplace_back(Node::Create("Group").Add<DontDestroyedGroup>().GetNode().AddChild("A")); });
    }
    EXPECT_TRUE(members[0]);
    EXPECT_FALSE(members[1]);
}

}  // namespace
}  // namespace Quendel
