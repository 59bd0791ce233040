/*
 * Checks how a pool hands out, takes back and caps copies of a template, and how a container picks
 * the right pool for a copy. Copies move between an active and an inactive list, and tests compare
 * addresses to tell a reused copy from a new one. Timed and conditional releases need frames to
 * run before they take effect.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "framework/common/pool/pools_container.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using Engine::Ref;
using testing::ElementsAre;

struct Coin : Engine::Component {
    static void Build(Engine::Node& root) { root.Add<Coin>(); }
};

class Pools : public testing::Test {
protected:
    CustomPool<Coin> pool{Engine::Prototype<Coin>(), 0, nullptr};
};

TEST_F(Pools, ReusesTheLastReleasedThenThoseSwitchedOffAndForgetsTheDestroyed) {
    Coin& x = pool.Spawn();
    Coin& y = pool.Spawn();
    pool.ReleaseAll();
    EXPECT_FALSE(x.GetNode().IsActive());
    // ReleaseAll put y back after x, and the last one in is the first one out.
    EXPECT_EQ(&pool.Spawn(), &y);
    EXPECT_EQ(&pool.Spawn(), &x);

    // Switching the node off without calling Release is enough for the next Spawn to take y back.
    y.GetNode().SetActive(false);
    EXPECT_EQ(&pool.Spawn(), &y);

    pool.Release(x);
    // A released copy may be destroyed from outside. Spawn has to pass over it, make a new one and
    // set reused to false.
    x.GetNode().DestroyNow();
    bool reused = true;
    EXPECT_TRUE(pool.Spawn({}, true, &reused).GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(reused);
}

TEST_F(Pools, CapReusesTheOldest) {
    pool.limitNumber = 2;
    const Ref x = pool.Spawn();
    const Ref y = pool.Spawn();
    pool.Spawn({3, 4, 0}, true);
    // The third spawn exceeds the cap of 2, so x, the oldest, is moved to the new position and to
    // the back of the list.
    EXPECT_THAT(pool.ActiveList(), ElementsAre(y, x));
    EXPECT_EQ(x->GetNode().Position(), Engine::Vec3(3, 4, 0));
}

TEST_F(Pools, LiveTemplateIsSpawnedFirstAndPrepareAddsTheFullCount) {
    Coin& live = Engine::Instantiate(Engine::Prototype<Coin>());
    CustomPool<Coin> adopting(live, 2, nullptr);
    adopting.Prepare(3);
    EXPECT_EQ(&adopting.Spawn(), &live);
    adopting.Prepare(5);
    // Two were left after live was taken, and Prepare adds five more. It does not merely top the
    // list up to five.
    EXPECT_EQ(adopting.InactiveList().size(), 7u);
}

TEST_F(Pools, LaterTimedReleaseReplacesTheEarlierAndSparesTheDead) {
    Coin& coin = pool.Spawn();
    Coin& doomed = pool.Spawn();
    pool.Release(coin, 2);
    pool.Release(coin, 5);
    pool.Release(doomed, [item = Ref(doomed)] { return !item->IsEnabled(); });
    // Destroying the copy must also drop its pending release, or the condition would be run on a
    // dead item.
    pool.Destroy(doomed);
    // This is past the first delay of 2 and just short of 5, so a coin still active shows that the
    // earlier release was replaced.
    Testing::RunSeconds(4.9);
    EXPECT_EQ(pool.FindFromActive(coin), &coin);
    Testing::RunSeconds(0.2);
    EXPECT_THAT(pool.InactiveList(), ElementsAre(Ref(coin)));
    EXPECT_EQ(Engine::Log::FailureCount(), 0);
}

TEST(PoolsContainer, ReleasesACopyWithoutNamingItsTemplate) {
    Coin& gold = Engine::Prototype<Coin>();
    Coin& silver = *Engine::Prefab::Register("Silver", Coin::Build).Prototype().Get<Coin>();
    PoolsContainer<Coin> pools("Coins");
    Coin& recorded = pools.Spawn(gold);
    Coin& direct = pools.Get(silver).Spawn();
    EXPECT_THAT(pools.GetActiveList(), ElementsAre(Ref(recorded), Ref(direct)));

    pools.Release(recorded);
    // This copy came straight from its pool and not through the container, which must still find
    // where it belongs.
    pools.Release(direct);
    EXPECT_THAT(pools.GetActiveList(), testing::IsEmpty());
    EXPECT_EQ(&pools.Spawn(silver), &direct);
}

}  // namespace
}  // namespace Quendel
