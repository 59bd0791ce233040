// Starts the analytics object, the player's data and the A/B tests as the game does, on the local services.
#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "game/config/ab_test_manager.h"
#include "game/tracking/firebase_manager.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/saved_game.h"

namespace Testing {

class AnalyticsFixture : public SavedGame {
protected:
    // Up to the first wait of the start-up, with the server ready to send `remote`. A second call restarts
    // all but the player's data.
    void Launch(std::string_view remote = "{}") {
        if (analytics) {
            analytics->GetNode().Destroy();
            Tests().GetNode().Destroy();
            RunFrames();
        }
        Engine::Files::Write("remote.json", remote);
        services = Services::InstallLocalServices();
        analytics = Engine::Node::Create("Analytics").Add<Game::FirebaseManager>();
        Tests();
        if (!Game::LocalDataManager::Instance()) SavedGame::Launch();
        analytics->StartFlow(analytics->InitializeAsync());
    }

    void LaunchAndFetch(std::string_view remote = "{}") {
        Launch(remote);
        ASSERT_TRUE(RunUntil([&] { return analytics->IsDataFetched(); }));
    }

    static Game::ABTestManager& Tests() { return Game::ABTestManager::Instance(); }

    LogCapture log;
    Engine::Ref<Game::FirebaseManager> analytics;
};

}  // namespace Testing
