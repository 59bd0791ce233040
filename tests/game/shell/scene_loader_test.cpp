/*
 * Checks the order in which the scene loader calls back, and the counter that blocks the screen.
 * The fixture writes a word for each stage into one list, so order and number of calls are checked
 * together. Loads run as flows, which need frames to be played to get anywhere.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "game/shell/scene_loader/scene_manager.h"
#include "game/shell/scene_loader/screen_interaction_blocker.h"
#include "support/frames.h"

namespace Game::SceneLoading {
namespace {

using testing::ElementsAre;

class SceneLoader : public testing::Test {
protected:
    SceneLoader() {
        Engine::Prefab::For<SceneManager>().Instantiate();
        Engine::Scenes::Register("Home", [this] { steps.push_back("built"); });
        SceneManager::RegisterBeforeChangeScene([this] { steps.push_back("before"); });
        SceneManager::RegisterMiddleSceneAppeared([this] { steps.push_back("middle"); });
        SceneManager::RegisterAfterSceneAppeared([this] { steps.push_back("after"); });
    }

    static void Load(std::string name) { Engine::Runtime::Lifetime().StartFlow(SceneManager::LoadSceneAsync(name)); }

    std::vector<std::string> steps;
};

TEST_F(SceneLoader, RunsOneLoadAtATimeAndItsBeforeCallbackOnce) {
    Load("Home");
    Load("Home");
    Testing::RunSeconds(3);
    Load("Home");
    Testing::RunSeconds(3);
    // Three loads build the scene twice: the second came while the first was running and was
    // dropped. The third has no "before", because that callback is used up by the first load,
    // whereas "after" is called each time.
    EXPECT_THAT(steps, ElementsAre("before", "built", "after", "built", "after"));
}

TEST_F(SceneLoader, AFailedLoadDoesNotShutOutTheNext) {
    // Each of the first two names logs one failure. Home can load after them only if a failed load
    // also gives up its claim to be the one running.
    for (const char* name : {"Unlisted", "HomeThatIsNotThere", "Home"}) {
        Load(name);
        Testing::RunSeconds(3);
    }
    EXPECT_EQ(Engine::Log::FailureCount(), 2);
    EXPECT_EQ(Engine::Scenes::Active().Name(), "Home");
}

TEST_F(SceneLoader, AFakeLoadOnlyCallsBack) {
    SceneManager::ReloadFakeSceneAsync();
    Testing::RunSeconds(3);
    // No scene is built and "before" is not called, although a callback for it is registered.
    EXPECT_THAT(steps, ElementsAre("middle", "after"));
}

TEST(ScreenInteractionBlocker, CountsButNeverBelowZero) {
    Engine::Node& node = Engine::Prefab::For<ScreenInteractionBlocker>().Instantiate();
    auto& blocker = *node.Get<ScreenInteractionBlocker>();
    // If this took the count to -1, two blocks and one unblock would bring it to 0 and the child
    // would be off at the first check. Held at 0, the count is 1 there and the child is still on.
    blocker.Unblock();
    blocker.Block();
    blocker.Block();
    blocker.Unblock();
    EXPECT_TRUE(node.Child(0).IsActive());
    blocker.Unblock();
    EXPECT_FALSE(node.Child(0).IsActive());
}

}  // namespace
}  // namespace Game::SceneLoading
