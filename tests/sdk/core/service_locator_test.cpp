/*
 * Registers services under their interface types and checks who finds them. A lookup starts at the
 * locator nearest to the asker and widens to the scene's and then to the global one, so the tests
 * place locators and services at each level.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "sdk/core/locator/bootstrapper.h"
#include "sdk/core/locator/global_service.h"
#include "support/log_capture.h"

namespace Nobrin {
namespace {

using Engine::Node;

struct IShop : IGlobalService<IShop> {
    int stock = 0;
};
struct IBank : IGlobalService<IBank> {};
struct Shop : Engine::Component, IShop {};

TEST(ServiceLocator, FirstRegistrationWinsAndAMissIsReported) {
    const Testing::LogCapture log;
    EXPECT_FALSE(IShop::Exist());
    EXPECT_THROW(IShop::Global()->stock = 1, Engine::AbsentRefError);

    Shop& shop = Node::Create("Shop").Add<Shop>();
    IShop::Register(shop);
    // The second registration is logged and dropped, and the first service stays.
    IShop::Register(std::make_shared<IShop>());
    EXPECT_EQ(IShop::Global().Get(), &shop);
    // A service is filed under the type it was registered as, so asking for Shop finds nothing
    // even though the object is one.
    EXPECT_EQ(ServiceLocator::Global()->TryGet<Shop>(), nullptr);
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre("IShop is null!",
                                     "ServiceManager.Register: Service of type Nobrin.IShop already registered"));

    // Destroying the node is enough for the service to count as gone, without unregistering it.
    shop.GetNode().DestroyNow();
    EXPECT_FALSE(IShop::Exist());
}

TEST(ServiceLocator, RegistrationByRunTimeTypeIsChecked) {
    Shop shop;
    ServiceLocator& locator = *ServiceLocator::Global();
    // The type is only known at run time here, so a service that does not implement it is refused
    // with an exception.
    EXPECT_THROW(locator.Register(ServiceType::Of<IBank>(), shop), std::invalid_argument);
    EXPECT_EQ(&locator.Register(ServiceType::Of<IShop>(), shop).Get<IShop>(), &shop);
    EXPECT_THROW(locator.Get<IBank>(), std::invalid_argument);
}

TEST(ServiceLocator, LookupWidensFromHierarchyToSceneToGlobal) {
    IShop global, inScene, nearby;
    IShop::Register(global);
    Node& branch = Node::Create("Branch");
    ServiceLocator& branchLocator = branch.Add<ServiceLocator>();
    const Shop& asker = branch.AddChild("Leaf").Add<Shop>();
    // The branch's own locator is still empty, so the lookup goes on to the global one. Each
    // registration below is nearer to the asker and takes over.
    EXPECT_EQ(ServiceLocator::For(asker)->TryGet<IShop>(), &global);

    Node::Create("Scene").Add<ServiceLocatorScene>().Container().Register<IShop>(inScene);
    EXPECT_EQ(ServiceLocator::For(asker)->TryGet<IShop>(), &inScene);

    branchLocator.Register<IShop>(nearby);
    EXPECT_EQ(ServiceLocator::For(asker)->TryGet<IShop>(), &nearby);
}

TEST(ServiceLocator, RivalLocatorsAreRefusedAndLookupsStillEnd) {
    const Testing::LogCapture log;
    IBank::Register(std::make_shared<IBank>());
    Node::Create("Rival").Add<ServiceLocatorGlobal>();
    ServiceLocator& scene = Node::Create("First").Add<ServiceLocatorScene>().Container();
    Node::Create("Second").Add<ServiceLocatorScene>();
    // One for the rival global locator, as registering IBank had already set one up, and one for
    // the second locator of the scene.
    EXPECT_EQ(log.Count("Another ServiceLocator is already configured"), 2);
    EXPECT_NE(scene.TryGet<IBank>(), nullptr);
    // A service that is nowhere gives null once the global locator has been asked.
    EXPECT_EQ(scene.TryGet<IShop>(), nullptr);
}

}  // namespace
}  // namespace Nobrin
