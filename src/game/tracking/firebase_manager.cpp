/*
 * Starts the analytics service, then fetches remote values in a separate flow, and gates what the
 * game reports. An event or user property passes two checks: it is dropped until the service is
 * ready, and under a hold it is stored as a closure that repeats the call later. The holds live
 * outside the manager, in one shared object that the static methods reach without an instance.
 * From there stored reports are sent, kept for a later decision, or dropped.
 */
#include "game/tracking/firebase_manager.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "game/data/data_manager.h"
#include "game/tracking/tracker.h"
#include "sdk/core/ad_service.h"
#include "services/registry.h"
#include "services/service_error.h"

namespace Game {

namespace {

using Services::AnalyticsService;
using Services::RemoteConfigService;

}  // namespace

void FirebaseManager::OnCreate() {
    MonoSingleton::OnCreate();
    IFirebaseTracking::Register(*this);
    IRemoteConfig::Register(*this);
    IRemoteConfigValueProvider::Register(*this);
}

Engine::Task<> FirebaseManager::InitializeAsync() {
    firebaseIsReady = false;
    Preload();

    const auto status = co_await Services::Get<AnalyticsService>().CheckDependencies();
    if (status != Services::DependencyStatus::Available) {
        Engine::Log::Error("[FIREBASE CORE] Could not resolve all Firebase dependencies: {}", Engine::EnumName(status));
        co_return;
    }

    // Must be set before the next line, whose event would otherwise be dropped.
    firebaseIsReady = true;
    Tracker::LogEventScreenTracking({.screen_name = "Loading First Open"});
    Services::Get<AnalyticsService>().SetCrashReporting(Services::CrashReporting::UncaughtAsNonFatal);
    // Neither flow is awaited, so the ads start without waiting for the id or the fetch.
    StartFlow(InitializeInstallationId());
    StartFlow(StartRemoteConfig());
    if (const auto ads = Nobrin::IAdService::Global()) ads->Init();
}

Engine::Task<> FirebaseManager::InitializeInstallationId() {
    const std::string id = co_await Services::Get<AnalyticsService>().InstallationId();
    DataManager::Transitioned().CurrentFirebaseId = id;
    Engine::Log::Info("[FIREBASE CORE] Installation ID: " + id);
}

Engine::Task<> FirebaseManager::StartRemoteConfig() {
    try {
        // The cached values are the defaults, so a key that the server stops sending stays in force.
        co_await Services::Get<RemoteConfigService>().SetDefaults(AsDefaults());
        co_await Services::Get<RemoteConfigService>().Fetch();
        co_await Services::Get<RemoteConfigService>().Activate();
    } catch (const Services::ServiceError& error) {
        // Playing offline is no fault of the game's.
        Engine::Log::Error("[FIREBASE CORE] The fetch failed: {}", error.what());
        // After a failure listeners are not called and Refresh is skipped, so the remote fields
        // keep the values they had.
        co_return;
    }
    // Set before the event, so that a listener asking IsDataFetched gets true.
    _isDataFetched = true;
    _onFetched.Raise();
    Refresh(Services::Get<RemoteConfigService>());
}

int32_t FirebaseManager::AdsInterval() const {
    const LocalDataManager& data = DataManager::Local();
    // A segmented player without a segment config also falls back to ads_interval.
    const auto segment = data.IsUserSegmented() ? data.CurrentUserSegmentConfig() : std::nullopt;
    return segment ? segment->inter_cd : ads_interval;
}

Services::RemoteValue FirebaseManager::ReadRemote(std::string_view key) const {
    const auto* service = Services::Find<RemoteConfigService>();
    return service != nullptr ? service->Value(key) : Services::RemoteValue();
}

// Empty text counts as missing here, so an empty value from the server gives the default, while
// TryGetStringValue returns it as it is.
std::string FirebaseManager::GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const {
    std::string text = ReadRemote(key).text;
    return text.empty() ? std::string(defaultValue) : text;
}

std::optional<std::string> FirebaseManager::TryGetStringValue(std::string_view key) const {
    auto value = ReadRemote(key);
    // Values given through SetDefaults do not count as found; only the server's do.
    if (value.source != Services::RemoteValue::Source::Server) return std::nullopt;
    return std::move(value.text);
}

void FirebaseManager::LogEvent(const AnalyticsEvent& record) {
    LogEvent(record.Name(), record.Parameters());
}

namespace {

struct Holds {
    int count = 0;
    // A hold let go as unsaved keeps what waits when the last one ends.
    bool keep = false;
    // Each report takes the manager as an argument, so it goes to the instance that exists when it
    // is sent, not the one that stored it.
    std::vector<std::function<void(FirebaseManager&)>> waiting;
    std::vector<std::function<void(FirebaseManager&)>> kept;
};

// Owns its list, so reports stored while it runs cannot disturb the loop. The instance is looked
// up for each report, and with none the report is lost.
void Send(std::vector<std::function<void(FirebaseManager&)>> reports) {
    for (auto& send : reports) {
        if (const auto manager = FirebaseManager::Instance()) Engine::Log::Guarded([&] { send(*manager); });
    }
}

Holds& TheHolds() {
    return Engine::Immortal<Holds>();
}

}  // namespace

void FirebaseManager::Hold() {
    ++TheHolds().count;
}

// One unsaved hold decides for all that overlap it: with two open, LetGo(false) leaves a count of
// 1 and sets keep, then LetGo(true) reaches 0 and moves everything to kept. The exchange resets
// keep for the next round of holds.
void FirebaseManager::LetGo(bool saved) {
    Holds& holds = TheHolds();
    holds.keep = holds.keep || !saved;
    if (--holds.count > 0) return;
    if (std::exchange(holds.keep, false)) {
        std::ranges::move(holds.waiting, std::back_inserter(holds.kept));
        holds.waiting.clear();
        return;
    }
    // What is sent meanwhile goes straight on.
    Send(std::exchange(holds.waiting, {}));
}

void FirebaseManager::SendKept() {
    Holds& holds = TheHolds();
    // Under a hold, they go with what it holds.
    if (holds.count > 0) {
        // From here they share that hold's fate: if it ends unsaved, LetGo moves them back to
        // kept.
        std::ranges::move(holds.kept, std::back_inserter(holds.waiting));
        holds.kept.clear();
        return;
    }
    Send(std::exchange(holds.kept, {}));
}

void FirebaseManager::DropKept() {
    TheHolds().kept.clear();
}

void FirebaseManager::LogEvent(std::string_view eventName, std::span<const Services::EventParameter> parameters) {
    // Checked before the hold, so an event that comes too early is dropped, not stored. A stored
    // one passes this check again when it is sent.
    if (!firebaseIsReady) return;
    if (TheHolds().count > 0) {
        // Copies the name and parameters, since the view and the span may point to memory that is
        // gone by the time the report is sent.
        TheHolds().waiting.emplace_back(
            [name = std::string(eventName), values = std::vector(parameters.begin(), parameters.end())](
                FirebaseManager& manager) { manager.LogEvent(name, values); });
        return;
    }
    auto& service = Services::Get<AnalyticsService>();
    try {
        service.LogEvent(eventName, parameters);
    } catch (const std::exception& refusal) {
        // Even a service that refuses this too must not break the flow that reported the event.
        Engine::Log::Guarded(
            [&] { service.LogEvent(std::string(refusal.what()) + "\nErrorRewardedOnAdLoadedEvent: ", {}); });
    }
}

void FirebaseManager::SetUserProperties(const USER_PROPERTIES& record) {
    // An unset value is sent as empty text, unlike an unset event parameter, which is left out.
    SetUserProperty(Engine::EnumName(record.user_properties), record.value.Text().value_or(""));
}

void FirebaseManager::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (!firebaseIsReady) return;
    if (TheHolds().count > 0) {
        TheHolds().waiting.emplace_back([name = std::string(propertyName), value = std::string(propertyValue)](
                                            FirebaseManager& manager) { manager.SetUserProperty(name, value); });
        return;
    }
    Services::Get<AnalyticsService>().SetUserProperty(propertyName, propertyValue);
}

// Skips the readiness check but still waits under a hold, in the same queue as the other reports.
void FirebaseManager::LogEventML(std::string_view eventName) {
    if (TheHolds().count > 0) {
        TheHolds().waiting.emplace_back(
            [name = std::string(eventName)](FirebaseManager& manager) { manager.LogEventML(name); });
        return;
    }
    Services::Get<AnalyticsService>().LogEvent(eventName, {});
}

}  // namespace Game
