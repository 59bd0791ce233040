/*
 * Drives a wrapper that loads a prefab and holds one instance of it under a parent, together with
 * the reference inside it, which can also be used directly. Loads run as flows or tasks and need
 * frames to end, so the tests start one, run frames and then look at the instance, the loading
 * flags and the parent's children. Failed, stopped and orphaned loads are covered as well as the
 * plain path.
 */
#include "framework/assets/asset_bundle_wrap.h"

#include <gtest/gtest.h>

#include "framework/assets/asset_bundle_ref.h"
#include "support/frames.h"

namespace Quendel {
namespace {

namespace AssetLoader = Engine::AssetLoader;
using Testing::RunFrames;

struct Panel : Engine::Component {};
// The prefab carries this derived type while the wrap asks for Panel, so the component has to be
// found through its base.
struct OfferPanel : Panel {};

class AssetBundleWrapTest : public testing::Test {
protected:
    AssetBundleWrapTest() {
        Engine::Prefab::Register("Offer", [](Engine::Node& root) { root.Add<OfferPanel>(); });
    }

    Engine::Node& parent = Engine::Node::Create("Panels");
    AssetBundleWrap<Panel> wrap{"Offer", &parent};
};

TEST_F(AssetBundleWrapTest, LoadsThenMakesOneInstanceNamedLikeTheTemplate) {
    wrap.StartFlow(wrap.IELoad());
    EXPECT_TRUE(wrap.Loading());
    RunFrames();
    wrap.Instantiate(false);
    // The second call finds the instance already made. It adds no child, and the inactive state
    // from the first call stands although true is passed.
    wrap.Instantiate(true);
    ASSERT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(wrap.instance->GetNode().Name(), "Offer");
    EXPECT_FALSE(wrap.instance->GetNode().IsActive());

    wrap.Unload();
    RunFrames();
    EXPECT_FALSE(wrap.instance || wrap.Asset());
}

TEST_F(AssetBundleWrapTest, AskingAgainDuringTheLoadMakesNoSecondInstance) {
    // With three frames of loading, RunUntil asks several times before the instance exists. The
    // five frames afterwards would bring out a late duplicate.
    AssetLoader::Simulate("Offer", {.frames = 3});
    EXPECT_FALSE(wrap.InstanceLoaded(true));
    EXPECT_TRUE(Testing::RunUntil([&] { return wrap.InstanceLoaded(true); }));
    RunFrames(5);
    ASSERT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(parent.Child(0).Name(), "Offer");

    wrap.Unload();
    RunFrames();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(AssetBundleWrapTest, AFailureIsPassedOnAndTheNextLoadWorks) {
    AssetLoader::Simulate("Offer", {.failure = "torn"});
    // All four tasks are started before a frame runs, so they are waiting together when the
    // failure comes, and each has to receive it.
    std::array failing{wrap.LoadAsync(), wrap.InstantiateAsync(), wrap.reference.LoadAssetAsync(),
                       wrap.reference.InstantiateAsync(&parent)};
    RunFrames();
    for (auto& task : failing) {
        EXPECT_THROW(task.Result(), Engine::AssetError);
    }
    EXPECT_FALSE(wrap.Loading() || wrap.reference.loading);

    // Default settings take the failure away, so the same wrap and reference can load again.
    AssetLoader::Simulate("Offer", {});
    std::array retries{wrap.LoadAsync(), wrap.reference.LoadAssetAsync()};
    RunFrames();
    EXPECT_TRUE(retries[0].Result() && retries[1].Result());
}

TEST_F(AssetBundleWrapTest, ALoadCanBeAbandonedOrOutliveItsWrap) {
    wrap.StartFlow(wrap.IELoad()).Stop();
    // No frame has run since the stop, so stopping the flow must itself clear the loading state.
    EXPECT_FALSE(wrap.Loading());

    auto doomed = std::make_unique<AssetBundleWrap<Panel>>("Offer");
    // The flow belongs to the parent and goes on after the wrap is destroyed. It has to end by
    // itself without logging a failure.
    const Engine::Flow flow = parent.StartFlow(doomed->IELoad());
    doomed.reset();
    RunFrames(2);
    EXPECT_FALSE(flow.IsRunning());
    EXPECT_EQ(Engine::Log::FailureCount(), 0);
}

TEST_F(AssetBundleWrapTest, AComponentRefKeepsTheLoadersNameAndAcceptsOnlyTemplates) {
    ComponentRef<Panel>& reference = wrap.reference;
    auto made = reference.InstantiateAsync(&parent, true);
    RunFrames();
    // The wrap names its instance "Offer", but the reference used directly keeps the suffix.
    EXPECT_EQ(made.Result()->GetNode().Name(), "Offer(Clone)");
    EXPECT_FALSE(reference.ValidateAsset(parent.Child(0)));
    EXPECT_TRUE(reference.ValidateAsset(Engine::Prefab::Find("Offer").Prototype()));
    // This is the component found on the prefab, not the Panel that was asked for.
    EXPECT_EQ(reference.type, "Quendel.OfferPanel");

    reference.Unload();
    RunFrames();
    EXPECT_FALSE(reference.instance);
}

TEST(AssetBundleRef, KeepsItsAssetAfterUnloading) {
    AssetLoader::Register("answer", 42);
    AssetBundleWithIntKey<int> record;
    record.reference.SetKey("answer");
    record.StartFlow(record.IELoad());
    RunFrames();
    record.Unload();
    auto again = record.LoadAsync();
    // The asset outlives Unload, so the task is done without a frame being run.
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), 42);
}

}  // namespace
}  // namespace Quendel
