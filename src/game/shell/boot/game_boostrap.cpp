/*
 * Runs start-up as one flow and watches the network in another. Boot wraps InitializeAsync, which
 * takes the InitState values in their declared order and tells the one listener of each change.
 * Others may compare these states by order, so a step must not go back to an earlier one. If a
 * step throws, the state stays where it was and only the failure flag tells that no more will
 * come.
 */
#include "game/shell/boot/game_boostrap.h"

#include "engine/debug/debug_console.h"
#include "engine/runtime.h"
#include "engine/task/wait.h"
#include "engine/text/shaped_text.h"
#include "engine/tween/tweens.h"
#include "framework/common/debug.h"
#include "framework/data/web/web_request_helper.h"
#include "framework/services/game_services.h"
#include "framework/services/purchases/iap_manager.h"
#include "game/audio/audio_controller.h"
#include "game/common/pool/pool_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/level/config/config_data_manager.h"
#include "game/monetization/purchases.h"
#include "game/shell/localization/localizations_manager.h"
#include "game/tracking/firebase_manager.h"
#include "game/tracking/tracker.h"
#include "sdk/attribution/adjust_tracking.h"

namespace Game {
namespace {

constexpr int kFrameRate = 60;
constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 125;
constexpr float kNetworkPollSeconds = 3;

}  // namespace

void GameBoostrap::SetInitState(InitState state) {
    // Setting the current state again is silent, so the listener hears of changes only.
    if (state == m_curInitState) return;
    m_curInitState = state;
    // The listener is copied before the call, so it may replace or clear onInitStateChanged while
    // it runs.
    if (const auto listener = onInitStateChanged) listener(state);
}

void GameBoostrap::OnStart() {
    Engine::Device::SetKeepAwake(true);
    // The poll never returns, so it has a flow of its own; awaiting it in Boot would hold up the
    // start for good.
    StartFlow(UpdateInternetStateAsync());
    StartFlow(Boot());
}

Engine::Task<> GameBoostrap::Boot() {
    try {
        co_await InitializeAsync();
    } catch (...) {
        // Set before the rethrow: whoever polls HasFailed stops waiting, and the exception still
        // reaches the flow that runs Boot.
        _hasFailed = true;
        throw;
    }
}

Engine::Task<> GameBoostrap::InitializeAsync() {
    if (Quendel::Debug::Enabled()) Engine::DebugConsole::Start();
    Engine::Runtime::SetTargetFrameRate(kFrameRate);
    co_await LocalizationsManager::InitAsync(LocalizationsManager::GetSystemLanguage());

    SetInitState(InitState::InitServices);
    FirebaseManager& analytics = *FirebaseManager::Instance();
    // Started but not awaited, so a slow answer does not hold up the steps below.
    analytics.StartFlow(analytics.InitializeAsync());
    // Services answer in a later frame, so the save below is loaded before this can run.
    analytics.OnFetched().Add(this, [] { DataManager::Local().OnRemoteConfigFetched(); });
    InitIAP();

    SetInitState(InitState::InitPlayerData);
    DataManager::Local().Init();
    co_await PoolManager::Instance().InitializeAsync();
    co_await DataManager::Config().InitializeAsync();
    // The start does not wait for the store: what it still holds paid for is granted whenever it is handed over, and
    // shown on the screen that is up then.
    AudioController::Instance().Initialize();
    Engine::Tweens::Reserve(kTweenCapacity, kSequenceCapacity);
    // While the splash is up, rather than with the first text of a screen.
    Engine::ShapedText::LoadFonts();

    SetInitState(InitState::CheckNewVersion);
    Quendel::GameServices::ShowInAppUpdate(false);
    SetInitState(InitState::Finished);
}

void GameBoostrap::InitIAP() {
    Purchases::Install();
    Quendel::IAPManager::Products products;
    for (const ShopItemConfig& item : DataConfigCollection::Instance().shopItems) {
        // Items with an empty pack ID stay out of the product list. Two items may share a pack ID:
        // try_emplace keeps the first entry and ignores the second.
        if (!item.PackId().empty()) products.try_emplace(item.PackId(), Services::ProductType::Consumable);
    }
    Quendel::IAPManager::Instance().Init(products);
    Quendel::IAPManager::OnIAPSucceed().Add(this, [](const Services::PurchaseRecord& purchase) {
        if (const auto attribution = Nobrin::IAdjustTracking::Global()) attribution->TrackEventIap(purchase);
    });
    Quendel::IAPManager::OnTrackIAPFailed().Add(this, [] {
        using Record = Feature_IAP_TRACK;
        Tracker::LogEvent(
            Record{.action_type = Record::ACTION_TYPE::_action, .action_name = Record::ACTION_NAME::_purchase_error});
    });
}

Engine::Task<> GameBoostrap::UpdateInternetStateAsync() {
    while (true) {
        const Engine::Reachability reachability = Engine::Device::InternetReachability();
        // The exchange stores the new reading and returns the old one, so the requests go out only
        // on a change that ends online. The field starts as NotReachable, so a first look that
        // finds a network sends them at once; losing the network sends nothing, and getting it
        // back sends them again.
        if (std::exchange(m_networkReachability, reachability) != reachability && IsOnline()) {
            Quendel::WebRequestHelper::RequestTovarTime(false);
            Quendel::WebRequestHelper::RequestIpInfo();
        }
        co_await Engine::Delay(kNetworkPollSeconds);
    }
}

}  // namespace Game
