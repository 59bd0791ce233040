/*
 * Runs the address-based load, instantiate, scene, download and catalog calls against a simulated
 * loader. The fixture registers a few small assets, and a test can then override an address with
 * Simulate to set its frame count, failure or download size. Callback forms are watched by running
 * frames by hand, while task forms go through Finish, which runs frames until the task ends and
 * gives its result or raises its error. The fixture also captures the log, so failures that are
 * logged instead of raised can be checked.
 */
#include "framework/assets/asset_address_util.h"

#include <gmock/gmock.h>

#include "framework/common/debug.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Quendel::AssetAddressUtil {
namespace {

namespace AssetLoader = Engine::AssetLoader;
using Engine::AssetError;
using Engine::AssetReference;
using testing::ElementsAre;
using Testing::RunFrames;

struct Card : Engine::Component {};
struct Dice : Engine::Component {};

// Lets a test treat an asynchronous call as a plain one. A failed task also counts as done and
// raises its error from Result(), which the EXPECT_THROW checks rely on. A task that does not end
// raises std::logic_error instead, so a hang cannot pass for an AssetError.
template <class T>
T Finish(Engine::Task<T> task) {
    if (!Testing::RunUntil([&] { return task.IsDone(); })) throw std::logic_error("The task never ended.");
    return task.Result();
}

class AssetAddressUtilTest : public testing::Test {
protected:
    AssetAddressUtilTest() {
        // Debug's error lines are dropped while it is off, so it is switched on before any test
        // reads the log.
        Debug::SetEnabled(true);
        AssetLoader::Register("one", 1);
        AssetLoader::Register("two", 2);
        Engine::Prefab::Register("Card", [](Engine::Node& root) { root.Add<Card>(); });
    }

    Testing::LogCapture log;
};

TEST_F(AssetAddressUtilTest, ReportsProgressEachFrameButNeverTheFinalValue) {
    AssetLoader::Simulate("one", {.frames = 4});
    std::vector<float> seen;
    // The loaded 1 is recorded as 100, so it cannot be mistaken for a progress of 1. The throw
    // afterwards must stay contained: the failure count is still expected to be 0.
    const auto completeAndThrow = [&](int value) {
        seen.push_back(static_cast<float>(value * 100));
        throw std::runtime_error("dropped");
    };
    LoadAssetAsync<int>("one", completeAndThrow, [&](float percent) { seen.push_back(percent); });
    RunFrames(10);
    // Four frames give 1/4, 2/4 and 3/4. The fourth ends the load, which is told through the value
    // callback and not as a progress of 1.
    EXPECT_THAT(seen, ElementsAre(0.25f, 0.5f, 0.75f, 100));
    EXPECT_EQ(Engine::Log::FailureCount(), 0);
}

TEST_F(AssetAddressUtilTest, AFailedLoadCallsBackEmptyAndThenLogs) {
    AssetLoader::Simulate("one", {.failure = "torn"});
    // The outcome has to be the same whether or not the caller watches progress.
    for (const Progress& progress : {Progress(), Progress([](float) {})}) {
        log.Clear();
        LoadAssetAsync<int>("one", [](int value) { Engine::Log::Info("got {}", value); }, progress);
        RunFrames(3);
        // The callback gets int(), so 0, and ElementsAre also fixes the order: callback first, log
        // line second.
        EXPECT_THAT(log.Lines(), ElementsAre("got 0", testing::EndsWith("Failed to load asset: torn")));
    }
}

TEST_F(AssetAddressUtilTest, AReferenceSharesItsLoadAndNeverCallsBackInsideTheCall) {
    Engine::AssetReferenceOf<int> reference("one");
    EXPECT_EQ(Finish(LoadAssetAsync<int>(reference)), 1);
    const Engine::AssetHandle held = reference.Operation();
    int result = 0;
    EXPECT_EQ(LoadAssetAsync<int>(reference, [&](int value) { result = value; }), held);
    // The asset is already loaded, yet the callback waits for a frame, so code after the call can
    // rely on running first.
    EXPECT_EQ(result, 0);
    RunFrames();
    EXPECT_EQ(result, 1);

    std::vector references{reference};
    EXPECT_THAT(Finish(LoadAssetsAsync<int>(references)), ElementsAre(1));
    // The vector holds a copy of the reference, and the list load leaves that copy with an
    // operation other than the one the original holds.
    EXPECT_NE(references[0].Operation(), held);
}

TEST_F(AssetAddressUtilTest, PlainReferencesAndListsGiveEmptyWhereTheOthersRaise) {
    AssetReference plain("missing");
    TemplateReference typed("missing");
    EXPECT_EQ(Finish(LoadAssetAsync<int>(plain)), 0);
    EXPECT_FALSE(Finish(InstantiateAsync(plain, nullptr)));
    // Spelling out the reference type selects the form that raises. With only int given, the same
    // missing address yields 0 as above.
    EXPECT_THROW(Finish(LoadAssetAsync<int, AssetReference>(plain)), AssetError);
    EXPECT_THROW(Finish(InstantiateAsync(typed, nullptr)), AssetError);

    AssetLoader::Simulate("one", {.frames = 5});
    std::vector references{AssetReference("one"), plain, AssetReference("two")};
    // The slowest entry comes first in the list, so this shows that results follow the order of
    // the request and not of arrival. The missing one leaves a 0 in its place.
    EXPECT_THAT(Finish(LoadAssetsAsync<int>(references)), ElementsAre(1, 0, 2));
    EXPECT_THAT(Finish(LoadAssetsAsync<int>(std::vector<std::string>{"missing", "two"})), ElementsAre(0, 2));
    EXPECT_THAT(Finish(InstantiateAsync(std::vector{typed}, nullptr)), ElementsAre(Instance()));

    std::vector sprites{SpriteReference("missing"), SpriteReference("later")};
    EXPECT_THROW(Finish(LoadSpriteAsync(sprites)), AssetError);
    // The first failure ends the call with the second reference still not valid.
    EXPECT_FALSE(sprites[1].IsValid());
}

TEST_F(AssetAddressUtilTest, AnInstanceStaysWhenItLacksTheComponent) {
    Engine::Node& parent = Engine::Node::Create("Parent");
    TemplateReference card("Card");
    // The prefab has no Dice, so the result is empty, but the instance has been made and stays
    // under the parent as child 0.
    EXPECT_FALSE(Finish(InstantiateAsync<TemplateReference, Dice>(card, &parent)));
    Engine::Ref<Card> made;
    InstantiateAsync<TemplateReference, Card>(card, &parent, [&](Engine::Ref<Card> component) { made = component; });
    RunFrames();
    // The second instance is therefore child 1.
    EXPECT_EQ(&made->GetNode(), &parent.Child(1));
    EXPECT_TRUE(Finish(LoadTemplateComponentAsync<Card>(card))->GetNode().IsPrototype());
}

TEST_F(AssetAddressUtilTest, LoadsAndUnloadsScenes) {
    Engine::Scenes::Register("Annex", [] {});
    EXPECT_THROW(Finish(LoadSceneAsync("Nowhere", Engine::Scenes::Mode::Single)), AssetError);
    const auto scene = Finish(LoadSceneAsync("Annex", Engine::Scenes::Mode::Additive));
    std::vector<bool> outcomes;
    // The same scene is unloaded twice. The second attempt reports false to its callback and logs
    // one line, with nothing raised.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UnloadSceneAsync(scene, [&](bool succeeded) { outcomes.push_back(succeeded); });
        RunFrames(4);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_EQ(log.Count("Failed to unload asset: "), 1);
}

TEST_F(AssetAddressUtilTest, OnlyTheTaskFormOfTheSizeQueryClearsTheCache) {
    AssetLoader::Simulate("one", {.downloadSize = 500});
    Finish(DownloadDependenciesAsync(Locations{{"one"}, {"two"}}, true));
    int64_t size = -1;
    GetDownloadSizeAsync("one", [&](int64_t bytes) { size = bytes; });
    RunFrames();
    EXPECT_EQ(size, 0);
    // The callback form saw the downloaded copy and gave 0. The task form drops the cached data
    // first, so the full 500 is due again.
    EXPECT_EQ(Finish(GetDownloadSizeAsync("one")), 500);

    AssetLoader::Simulate("one", {.failure = "offline", .downloadSize = 500});
    // A failing address gives a size of 0 here, whereas the download itself raises.
    EXPECT_EQ(Finish(GetDownloadSizeAsync("one")), 0);
    EXPECT_THROW(Finish(DownloadDependenciesAsync("one", false)), AssetError);
}

TEST_F(AssetAddressUtilTest, UpdatesCatalogsAndLoadsByLabel) {
    AssetLoader::SimulateChangedCatalogs({"main"});
    Finish(CheckForCatalogUpdates());
    // The check above has already taken up the changed catalog, so asking the loader again finds
    // none.
    EXPECT_TRUE(Finish(AssetLoader::CheckForCatalogUpdates().AsTask()).empty());

    AssetLoader::AddLabel("numbers", "two");
    AssetLoader::AddLabel("numbers", "one");
    const Locations locations = Finish(LoadResourceLocationAsync("numbers"));
    int sum = 0;
    // The label was given to "two" before "one", and the values come back in that order. The
    // callback runs for each value: 2 + 1 = 3.
    EXPECT_THAT(Finish(LoadAssetsAsync<int>(locations, [&](int value) { sum += value; })), ElementsAre(2, 1));
    EXPECT_EQ(sum, 3);
    // The assets are ints, so asking for floats raises instead of converting.
    EXPECT_THROW(Finish(LoadAssetsAsync<float>(locations, {})), AssetError);
}

}  // namespace
}  // namespace Quendel::AssetAddressUtil
