// The main of every test binary. Each test begins as in a process of its own: between two tests the game's run is
// ended and all its state forgotten (the scenes, the installed clock, device, preferences and services, the event
// hubs, the log's sinks, the frame time), and each test gets a new, empty data folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

class FreshRun : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::string name = fs::temp_directory_path() / "pantry-test-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) std::abort();
        _folder = name;
        Engine::Files::SetDataFolder(_folder);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::Runtime::Reset();
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    fs::path _folder;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun());
    return RUN_ALL_TESTS();
}
