// The remote values: the server's JSON object, whose texts become the game's switches and the A/B tests' records. The
// game fetches it while its data loads, reads the level configuration and difficulty curves it sets, plays on for a
// day, and starts again on what it cached, this time with the server out of reach.
#include <memory>

#include "engine/scene/graveyard.h"
#include "engine/storage/files.h"
#include "fuzz_game.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/tracking/firebase_manager.h"

namespace {

using Fuzzing::FuzzGame;
using Game::DataManager::Config;

Engine::Task<> ReadLevelConfig() {
    co_await Config().InitializeAsync();
    for (const int level : {1, 2, 40, 101, 170, 500}) {
        co_await Config().GetLevelDifficultAsync(level);
    }
}

// What the start scene makes of the remote values, with the data loaded in between as the boot does.
void StartAndPlay(FuzzGame& game) {
    Engine::Node& root = Engine::Node::Create("Persistent");
    root.MakePersistent();
    auto& analytics = root.AddChild("FirebaseManager").Add<Game::FirebaseManager>();
    root.AddChild("ABTestManager").Add<Game::ABTestManager>();
    analytics.StartFlow(analytics.InitializeAsync());
    analytics.OnFetched().Add(&analytics, [] { Game::DataManager::Local().OnRemoteConfigFetched(); });
    game.Start();
    analytics.StartFlow(ReadLevelConfig());
    game.Play(7, 0.1);
    game.Away(26 * 3600);
    game.Play(2, 0.1);
    game.Close();
    root.DestroyNow();
    Engine::Graveyard::Flush();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& game = FuzzGame::Get();
    game.NewDevice();
    const auto file = Engine::Files::DataFolder() / "remote_values.json";
    if (!Engine::Files::Write(file, Fuzzing::AsText(data, size))) return 0;
    auto& remote = *game.LocalServices().remoteConfig;
    remote.UseFile(file);
    remote.conditions.failing = false;
    StartAndPlay(game);
    remote.conditions.failing = true;
    StartAndPlay(game);
    return 0;
}
