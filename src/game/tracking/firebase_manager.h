// The game's one object for the analytics and remote-configuration service. It starts the service, holds the remote
// values and passes events on. Put it under a persistent root, ahead of the ABTestManager. Game code reports through
// Tracker.
#pragma once

#include "engine/task/task.h"
#include "framework/common/singleton/mono_singleton.h"
#include "game/config/remote_config_value_provider.h"
#include "game/config/remote_fields.h"
#include "sdk/remote_config/remote_config.h"
#include "sdk/tracking/firebase_tracking.h"

namespace Game {

class AnalyticsEvent;
struct USER_PROPERTIES;

class FirebaseManager final : public Quendel::MonoSingleton<FirebaseManager>,
                              public RemoteFields,
                              public Nobrin::IFirebaseTracking,
                              public Nobrin::IRemoteConfig,
                              public IRemoteConfigValueProvider {
public:
    // Takes the cached values at once; then starts the service, the fetch and the ads. When the service cannot run,
    // none of these happens until the next start.
    Engine::Task<> InitializeAsync();
    Engine::Task<> InitializeInstallationId();

    // Seconds between interstitials; the player's segment overrides the remote value.
    int32_t AdsInterval() const;

    bool IsDataFetched() const override { return _isDataFetched; }
    // Listeners run before the remote fields take their new values, and one that throws stops them from doing so.
    Engine::Event<>& OnFetched() override { return _onFetched; }
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override;
    std::optional<std::string> TryGetStringValue(std::string_view key) const override;

    // Until the service is ready, these drop what they are given.
    using IFirebaseTracking::LogEvent;
    void LogEvent(const AnalyticsEvent& record);
    void LogEvent(std::string_view eventName, std::span<const Services::EventParameter> parameters) override;
    void SetUserProperties(const USER_PROPERTIES& record);
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) override;
    // Goes to the service whether it is ready or not.
    void LogEventML(std::string_view eventName);

    // What is sent while held waits, in order, until the last hold is let go. Let go as unsaved, a hold keeps it all
    // waiting past the last hold, until SendKept, or until DropKept forgets it as a kill would.
    static void Hold();
    static void LetGo(bool saved = true);
    static void SendKept();
    static void DropKept();

private:
    void OnCreate() override;
    Engine::Task<> StartRemoteConfig();
    Services::RemoteValue ReadRemote(std::string_view key) const;

    bool firebaseIsReady = false;
    bool _isDataFetched = false;
    Engine::Event<> _onFetched;
};

}  // namespace Game
