/*
 * Drives the pool manager through its public calls and reads the results off two static counters
 * and the nodes' own state. The fixture registers a prefab under the name Spark, and its Get
 * helper waits for the request and hands back the node. Because the manager is one shared
 * instance, the tests compare node addresses, parents and log lines instead of looking into a
 * pool. The last test stands apart and works out a return delay from particle settings.
 */
#include "game/common/pool/pool_manager.h"

#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "game/common/pool/auto_return_pool.h"
#include "game/common/pool/prebuild_pool_object.h"
#include "game/common/pool/return_pool_after_duration.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Game {
namespace {

using Engine::Node;

// The counters are static because the pool creates the instances itself, so the fixture's
// constructor has to zero them before a test.
struct Spark : Engine::Component, IPrebuildPoolObject {
    void Prebuild() override { ++built; }
    void OnEnable() override { ++enabled; }

    static inline int built = 0;
    static inline int enabled = 0;
};

class PoolManagerTest : public testing::Test {
protected:
    PoolManagerTest() {
        Spark::built = Spark::enabled = 0;
        Engine::Prefab::Register("Spark", [](Node& root) {
            root.Add<Spark>();
            root.Add<ReturnPoolAfterDuration>();
        });
    }

    Node& Get(int poolSize = 1) { return *pool.Get("Spark", {}, true, poolSize).Result(); }

    PoolManager& pool = PoolManager::Instance();
};

TEST_F(PoolManagerTest, RefillsInTheFirstRequestsBatchesAndEnablesOnlyWhatItHandsOut) {
    Get(3);
    Get();
    Get();
    EXPECT_EQ(Spark::built, 3);
    // The first request set the batch at 3. This fourth one finds the pool empty and builds 3
    // more, although it asks for a size of 1.
    Get();
    EXPECT_EQ(Spark::built, 6);
    EXPECT_EQ(Spark::enabled, 4);
}

TEST_F(PoolManagerTest, HandsOutInOrderOfReturnOnceEachAndSkipsTheDestroyed) {
    const Testing::LogCapture log;
    Node& first = Get();
    Node& second = Get();
    Node& doomed = Get();
    // The second node is returned twice but must be queued once, or the two requests below would
    // both receive it.
    for (Node* node : {&doomed, &second, &second, &first}) {
        pool.Return(*node);
    }
    doomed.DestroyNow();
    EXPECT_EQ(&Get(), &second);
    EXPECT_EQ(&Get(), &first);
    EXPECT_EQ(log.Count("Null object in pool Spark"), 1);
}

TEST_F(PoolManagerTest, FailedRequestsLeaveNoPoolAndStrangersAreOnlySwitchedOff) {
    Engine::CancelSource source;
    source.Cancel();
    EXPECT_THROW(pool.Get("Spark", source.Token()).Result(), Engine::FlowCancelled);
    EXPECT_THROW(pool.Get("Unknown").Result(), std::invalid_argument);
    EXPECT_THROW(Get(0), std::invalid_argument);

    Node& stranger = Node::Create("Spark");
    // The cancelled request above must have left no Spark pool behind, or this node would be taken
    // in and given a parent.
    pool.Return(stranger);
    EXPECT_FALSE(stranger.IsActive());
    EXPECT_EQ(stranger.Parent(), nullptr);
}

TEST_F(PoolManagerTest, TimedReturnCountsFromTheLatestActivation) {
    Node& spark = Get();
    spark.SetParent(&Node::Create("Item"));
    Testing::RunSeconds(0.5);
    spark.SetActive(false);
    spark.SetActive(true);
    // By now 1.4 seconds have passed since the first activation but 0.9 since the latest, so the
    // node is still out.
    Testing::RunSeconds(0.9);
    EXPECT_TRUE(spark.IsActive());
    Testing::RunSeconds(0.2);
    EXPECT_FALSE(spark.IsActive());
    EXPECT_EQ(spark.Parent(), &pool.GetNode());
}

TEST(AutoReturnPool, TakesItsDelayFromTheParticles) {
    const auto delayFor = [](std::initializer_list<std::pair<float, float>> systems) {
        Node& effect = Node::Create("Effect");
        for (const auto& [lifetime, speed] : systems) {
            auto& settings = effect.AddChild("Particles").Add<Engine::ParticleSystem>().settings;
            settings.lifetime = lifetime;
            settings.simulationSpeed = speed;
        }
        auto& returner = effect.Add<AutoReturnPool>();
        returner.isReturnByParticleTime = true;
        return returner.ReturnDelayTime();
    };
    // Lifetime is divided by speed and the longest wins: 2/2 is 1 and 1.5/1 is 1.5.
    EXPECT_FLOAT_EQ(delayFor({{2, 2}, {1.5f, 1}}), 1.5f);
    // The first system gives 1/0.1 = 10, and the 500 of the second does not lift the result above
    // that.
    EXPECT_FLOAT_EQ(delayFor({{1, 0.1f}, {5, 0.01f}}), 10);
}

}  // namespace
}  // namespace Game
