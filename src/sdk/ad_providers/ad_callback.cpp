/*
 * Passes the mediation service's ad events on to handlers registered by ad unit id. Registering
 * stores the handler in the table of its event and, once a service can be found, subscribes to
 * that service a single time. An event then runs through a subscribed lambda, which adds the ad
 * format, to the matching On method, and from there through Dispatch to the handlers of that ad
 * unit and those under ANY_ID. Tables and subscriptions share one Routes object, which Reset
 * empties as a whole.
 */
#include "sdk/ad_providers/ad_callback.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "services/registry.h"

namespace Nobrin::Advertisement::Max {

namespace {

using Services::AdKind;

// Handlers by ad unit id, in the order they were registered. The transparent std::less<> lets find
// take a string_view without building a string.
template <class Handler>
using Table = std::map<std::string, std::vector<Handler>, std::less<>>;

// The format is no part of a key: a handler learns it from its first argument.
struct Routes {
    Table<AdCallback::AdHandler> loaded;
    Table<AdCallback::ErrorHandler> loadFailed;
    Table<AdCallback::AdHandler> displayed;
    Table<AdCallback::DisplayFailedHandler> displayFailed;
    Table<AdCallback::AdHandler> clicked;
    Table<AdCallback::AdHandler> revenuePaid;
    Table<AdCallback::RewardHandler> receivedReward;
    Table<AdCallback::AdHandler> hidden;

    // Null until the subscriptions are made. Reset only compares this address with the registered
    // service and does not reach through it.
    Services::AdMediationService* subscribedTo = nullptr;
    // What Reset needs to undo each subscription. The pointers lead to events obtained from the
    // service, so they may be used only while that service is still there.
    std::vector<std::pair<Engine::EventBase*, Engine::ListenerId>> subscriptions;
};

Routes& TheRoutes() {
    return Engine::Immortal<Routes>();
}

// Nothing weeds out duplicates: a handler registered twice for an id runs twice per event.
template <class Handler>
void Add(Table<Handler>& table, std::string_view adUnitId, Handler handler) {
    // Comes before the check for an empty handler, so even such a call can set up the
    // subscriptions.
    AdCallback::EnsureSubscribed();
    if (!handler) return;
    auto found = table.find(adUnitId);
    // The id is copied into a string only for the first handler of an ad unit.
    if (found == table.end()) found = table.emplace(std::string(adUnitId), std::vector<Handler>()).first;
    found->second.push_back(std::move(handler));
}

// The list may grow while it runs, as a handler can register another.
template <class Handler, class... Args>
void RunFor(const Table<Handler>& table, std::string_view adUnitId, const Args&... args) {
    const auto found = table.find(adUnitId);
    if (found == table.end()) return;
    // Runs over a copy, since push_back on the stored list could invalidate the loop's iterators.
    // A handler added to this same list meanwhile first hears the next event.
    const std::vector<Handler> handlers = found->second;
    for (const Handler& handler : handlers)
        handler(args...);
}

template <class Handler, class... Args>
void Dispatch(const Table<Handler>& table, const std::string& adUnitId, const Args&... args) {
    RunFor(table, adUnitId, args...);
    // Looked up only after the ad unit's own handlers have run, so an ANY_ID handler that one of
    // them registers still gets this event.
    RunFor(table, AdCallback::ANY_ID, args...);
}

// Keeps the id that Add returns together with the event, as Remove needs both.
template <class Event, class Callback>
void Subscribe(Routes& routes, Event& event, Callback callback) {
    routes.subscriptions.emplace_back(&event, event.Add(std::move(callback)));
}

// Interstitial and rewarded ads share these seven events. The lambdas capture the format by value
// because they outlive this call. Rewards are left to EnsureSubscribed, which subscribes to them
// for rewarded ads alone.
void SubscribeFullscreen(Routes& routes, Services::AdMediationService& service, AdKind kind, EAdFormat format) {
    Services::AdEvents& events = service.Events(kind);
    using Info = const Services::AdInfo&;
    using Error = const Services::AdError&;
    using Id = const std::string&;
    Subscribe(routes, events.loaded, [format](Id id, Info info) { AdCallback::OnLoaded(format, id, info); });
    Subscribe(routes, events.loadFailed,
              [format](Id id, Error error) { AdCallback::OnAdLoadFailedEvent(format, id, error); });
    Subscribe(routes, events.displayed,
              [format](Id id, Info info) { AdCallback::OnAdDisplayedEvent(format, id, info); });
    Subscribe(routes, events.displayFailed,
              [format](Id id, Error error, Info info) { AdCallback::OnAdDisplayFailedEvent(format, id, error, info); });
    Subscribe(routes, events.hidden, [format](Id id, Info info) { AdCallback::OnAdHiddenEvent(format, id, info); });
    Subscribe(routes, events.clicked, [format](Id id, Info info) { AdCallback::OnAdClickedEvent(format, id, info); });
    Subscribe(routes, events.revenuePaid,
              [format](Id id, Info info) { AdCallback::OnAdRevenuePaidEvent(format, id, info); });
}

}  // namespace

// Cheap to repeat, and run at each registration. Handlers registered before there is a service
// wait in their tables until a later call finds one; the events up to then don't reach them.
void AdCallback::EnsureSubscribed() {
    Routes& routes = TheRoutes();
    auto* service = Services::Find<Services::AdMediationService>();
    // Once subscribed, a different service in the registry changes nothing here until Reset has
    // cleared subscribedTo.
    if (service == nullptr || routes.subscribedTo != nullptr) return;
    routes.subscribedTo = service;
    SubscribeFullscreen(routes, *service, AdKind::Interstitial, EAdFormat::Interstitial);
    SubscribeFullscreen(routes, *service, AdKind::Rewarded, EAdFormat::RewardedVideo);
    Services::AdEvents& rewarded = service->Events(AdKind::Rewarded);
    Subscribe(routes, rewarded.rewardReceived,
              [](const std::string& id, const Services::AdReward& reward, const Services::AdInfo& info) {
                  OnAdReceivedRewardEvent(EAdFormat::RewardedVideo, id, reward, info);
              });

    // A banner has no show of its own: its expansion counts as displayed, its collapse as hidden.
    Services::AdEvents& banner = service->Events(AdKind::Banner);
    // A constant, so that the lambdas below can use it without a capture.
    constexpr EAdFormat kBanner = EAdFormat::Banner;
    using Info = const Services::AdInfo&;
    using Id = const std::string&;
    Subscribe(routes, banner.loaded, [](Id id, Info info) { OnLoaded(kBanner, id, info); });
    // No displayFailed subscription is made for banners, so those handlers hear of fullscreen ads
    // only.
    Subscribe(routes, banner.loadFailed,
              [](Id id, const Services::AdError& error) { OnAdLoadFailedEvent(kBanner, id, error); });
    Subscribe(routes, banner.clicked, [](Id id, Info info) { OnAdClickedEvent(kBanner, id, info); });
    Subscribe(routes, banner.revenuePaid, [](Id id, Info info) { OnAdRevenuePaidEvent(kBanner, id, info); });
    Subscribe(routes, banner.expanded, [](Id id, Info info) { OnAdDisplayedEvent(kBanner, id, info); });
    Subscribe(routes, banner.collapsed, [](Id id, Info info) { OnAdHiddenEvent(kBanner, id, info); });
}

// Forgets the handlers along with the subscriptions, so whoever still wants events must register
// again.
void AdCallback::Reset() {
    Routes& routes = TheRoutes();
    // If the service has been replaced or is gone, its event pointers are dropped untouched. With
    // no service before or now, both sides are null and the list is empty, so the loop does
    // nothing.
    if (routes.subscribedTo == Services::Find<Services::AdMediationService>()) {
        for (auto [event, id] : routes.subscriptions)
            event->Remove(id);
    }
    // Also sets subscribedTo back to null, which lets the next registration subscribe afresh.
    routes = Routes();
}

// This and the registrations below take an ad unit id, or ANY_ID to hear of every ad unit.
void AdCallback::RegisterOnAdLoadedEvent(std::string_view adUnitId, AdHandler handler) {
    Add(TheRoutes().loaded, adUnitId, std::move(handler));
}
void AdCallback::RegisterOnAdLoadFailedEvent(std::string_view adUnitId, ErrorHandler handler) {
    Add(TheRoutes().loadFailed, adUnitId, std::move(handler));
}
void AdCallback::RegisterOnAdDisplayedEvent(std::string_view adUnitId, AdHandler handler) {
    Add(TheRoutes().displayed, adUnitId, std::move(handler));
}
void AdCallback::RegisterOnAdDisplayFailedEvent(std::string_view adUnitId, DisplayFailedHandler handler) {
    Add(TheRoutes().displayFailed, adUnitId, std::move(handler));
}
void AdCallback::RegisterOnAdClickedEvent(std::string_view adUnitId, AdHandler handler) {
    Add(TheRoutes().clicked, adUnitId, std::move(handler));
}
void AdCallback::RegisterOnAdRevenuePaidEvent(std::string_view adUnitId, AdHandler handler) {
    Add(TheRoutes().revenuePaid, adUnitId, std::move(handler));
}
void AdCallback::RegisterOnAdReceivedRewardEvent(std::string_view adUnitId, RewardHandler handler) {
    Add(TheRoutes().receivedReward, adUnitId, std::move(handler));
}
void AdCallback::RegisterOnAdHiddenEvent(std::string_view adUnitId, AdHandler handler) {
    Add(TheRoutes().hidden, adUnitId, std::move(handler));
}

// The subscriptions call this and the methods below. Called directly, they run the same handlers,
// with no service involved.
void AdCallback::OnLoaded(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo) {
    Dispatch(TheRoutes().loaded, adUnitId, format, adInfo);
}
void AdCallback::OnAdLoadFailedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdError& error) {
    Dispatch(TheRoutes().loadFailed, adUnitId, format, error);
}
void AdCallback::OnAdDisplayedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo) {
    Dispatch(TheRoutes().displayed, adUnitId, format, adInfo);
}
void AdCallback::OnAdDisplayFailedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdError& error,
                                        const Services::AdInfo& adInfo) {
    Dispatch(TheRoutes().displayFailed, adUnitId, format, error, adInfo);
}
void AdCallback::OnAdClickedEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo) {
    Dispatch(TheRoutes().clicked, adUnitId, format, adInfo);
}
void AdCallback::OnAdRevenuePaidEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo) {
    Dispatch(TheRoutes().revenuePaid, adUnitId, format, adInfo);
}
// The service's events lead here for rewarded ads alone, so the format is then RewardedVideo.
void AdCallback::OnAdReceivedRewardEvent(EAdFormat format, const std::string& adUnitId,
                                         const Services::AdReward& reward, const Services::AdInfo& adInfo) {
    Dispatch(TheRoutes().receivedReward, adUnitId, format, reward, adInfo);
}
void AdCallback::OnAdHiddenEvent(EAdFormat format, const std::string& adUnitId, const Services::AdInfo& adInfo) {
    Dispatch(TheRoutes().hidden, adUnitId, format, adInfo);
}

}  // namespace Nobrin::Advertisement::Max
