#include "app/local_setup.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/http.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/shell/ads/simulated_ad_screens.h"
#include "game/shell/store/store_page_screens.h"
#include "game/shell/store/store_purchase_sheet.h"
#include "platform/network/curl_http_client.h"
#include "platform/storage/sqlite_preference_store.h"

namespace App {
namespace {

// In play, a save that finds the saved game held by another program (a database browser) is tried again by the next
// one. At the quit there is no next one, so it is given a few seconds to let go.
constexpr auto kQuitWaitForStore = std::chrono::seconds(3);
constexpr auto kQuitRetryEvery = std::chrono::milliseconds(100);

void WaitForBusyStore() {
    const auto giveUp = std::chrono::steady_clock::now() + kQuitWaitForStore;
    while (Engine::Prefs::LastFailure() && Engine::Prefs::LastFailure()->fault == Engine::StoreFault::Busy &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(kQuitRetryEvery);
        Engine::Prefs::Save();
    }
}

}  // namespace

void OpenDataFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(Engine::Assets::Folder() / "config")) {
        throw std::runtime_error("The game's assets are missing from " + Engine::Assets::Folder().string() +
                                 ". Run scripts/play to build them.");
    }
    Engine::Prefs::Install(std::make_shared<Platform::SqlitePreferenceStore>(folder));
    Engine::Files::SetDataFolder(std::filesystem::absolute(folder));
}

Services::LocalServices InstallServices() {
    Engine::Http::Install(std::make_shared<Platform::CurlHttpClient>());
    Services::LocalServices local = Services::InstallLocalServices();
    local.store->SetSheet(std::make_shared<Game::StorePurchaseSheet>());
    local.adMediation->SetScreens(std::make_shared<Game::SimulatedAdScreens>());
    local.storePage->SetSheet(std::make_shared<Game::StorePageScreens>());
    return local;
}

std::optional<std::string> Close() {
    // Bytes of the file changed under the game since the last save show only to a read; what they cost is saved again
    // here, where a failure can still be told.
    Engine::Prefs::Recheck();
    WaitForBusyStore();
    std::optional<std::string> unsaved;
    // What the game keeps for itself alone, such as play time, is not worth a failure at the quit.
    if (const auto& failure = Engine::Prefs::LastFailure(); failure && Engine::Prefs::ProgressUnsaved()) {
        const char* remedy =
            failure->fault == Engine::StoreFault::DiskFull ? "free some space on its disk"
            : failure->fault == Engine::StoreFault::Busy   ? "close the program that has it open"
            : failure->fault == Engine::StoreFault::ReadOnly || failure->fault == Engine::StoreFault::Refused
                ? "let the game write there"
                : "check the disk";
        unsaved = fmt::format("The last progress could not be saved in {} ({}) and is lost; {} before playing again.",
                              Engine::Files::DataFolder().string(), failure->reason, remedy);
    }
    Engine::Http::Install(nullptr);
    Engine::Prefs::Install(nullptr);
    return unsaved;
}

}  // namespace App
