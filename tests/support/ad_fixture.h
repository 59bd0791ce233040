// The ad layer over the local mediation service, with a remote configuration and an analytics tracker that only
// remember what they are told.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sdk/core/ad_static.h"
#include "sdk/remote_config/remote_config.h"
#include "sdk/tracking/firebase_tracking.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/local/local_ad_mediation.h"
#include "services/registry.h"
#include "support/frames.h"

namespace Testing {

// One logged event, kept by value: the name arrives as a view and the parameters as a span, and
// neither need outlive the logging call.
struct SentEvent {
    std::string name;
    std::vector<Services::EventParameter> parameters;

    // The text of a parameter, empty when it is absent.
    std::string Text(std::string_view parameter) const {
        // The first parameter of that name counts. It must hold text, since std::get throws
        // std::bad_variant_access for a value of another type, such as a number.
        for (const auto& sent : parameters) {
            if (sent.name == parameter) return std::get<std::string>(sent.value);
        }
        return "";
    }
    // Tells an absent parameter from one whose text is empty, which Text cannot, and works for
    // values of any type.
    bool Has(std::string_view parameter) const {
        return std::ranges::any_of(parameters, [&](const auto& sent) { return sent.name == parameter; });
    }
};

class FakeRemote final : public Nobrin::IRemoteConfig {
public:
    // The transparent comparison lets `find` take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> values;
    // Starts out true, so code that waits for the configuration can go on at once; a test clears
    // it to act out the time before the fetch. The lookup below ignores it and answers either way.
    bool fetched = true;

    bool IsDataFetched() const override { return fetched; }
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override {
        // An entry with empty text counts as missing: with "" stored and a default of "5", the
        // caller gets "5".
        const auto found = values.find(key);
        return found == values.end() || found->second.empty() ? std::string(defaultValue) : found->second;
    }
};

// Keeps events in the order they were logged, repeats included, but only the last value of each
// user property. It passes nothing on to the analytics service.
class FakeTracker final : public Nobrin::IFirebaseTracking {
public:
    std::vector<SentEvent> events;
    std::map<std::string, std::string> properties;

    void LogEvent(std::string_view eventName, std::span<const Services::EventParameter> parameters) override {
        events.push_back({std::string(eventName), {parameters.begin(), parameters.end()}});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties[std::string(name)] = value;
    }

    // The action of each "ad_track" record, with its format's first letter: "opportunity I".
    std::vector<std::string> Funnel() const {
        // Other events are left out and the order of logging is kept, so a test can compare a
        // whole ad sequence with one list. Formats that begin with the same letter give the same
        // step.
        std::vector<std::string> steps;
        for (const SentEvent& event : events) {
            if (event.name == "ad_track") steps.push_back(event.Text("action_name") + " " + event.Text("ad_format")[0]);
        }
        return steps;
    }
};

// Its events are those sent straight to the analytics service, apart from those that FakeTracker
// records. User properties and crash reporting settings are dropped.
class FakeAnalytics final : public Services::AnalyticsService {
public:
    std::vector<SentEvent> events;

    Engine::Task<Services::DependencyStatus> CheckDependencies() override {
        co_return Services::DependencyStatus::Available;
    }
    Engine::Task<std::string> InstallationId() override { co_return "id"; }
    void LogEvent(std::string_view name, std::span<const Services::EventParameter> parameters) override {
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetCrashReporting(Services::CrashReporting) override {}
};

// Remembers ad revenue alone. GetAttribution drops its callback without calling it, so code that
// waits for an attribution gets no answer.
class FakeAttribution final : public Services::AttributionService {
public:
    std::vector<Services::AdRevenue> revenues;

    void Start(const Services::AttributionSettings&) override {}
    void TrackEvent(const Services::AttributionEvent&) override {}
    void TrackAdRevenue(const Services::AdRevenue& revenue) override { revenues.push_back(revenue); }
    void GetAttribution(std::function<void(const Services::Attribution&)>) override {}
};

class AdFixture : public testing::Test {
protected:
    // The members below are already built when this body runs, so no null pointer is installed.
    // Each service goes in under its interface type, the type by which the registry is asked for
    // it. A derived fixture finds everything in place in its own constructor.
    AdFixture() {
        Services::Install<Services::AdMediationService>(mediation);
        Services::Install<Services::AnalyticsService>(analytics);
        Services::Install<Services::AttributionService>(attribution);
        Nobrin::IRemoteConfig::Register(remote);
        Nobrin::IFirebaseTracking::Register(tracker);
    }

    // Held by its concrete type, so that a test can reach the controls of the local service that
    // the interface does not offer.
    std::shared_ptr<Services::LocalAdMediation> mediation = std::make_shared<Services::LocalAdMediation>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    FakeRemote remote;
    FakeTracker tracker;
};

}  // namespace Testing
