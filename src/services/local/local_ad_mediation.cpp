/*
 * Simulates an ad mediation service inside the process and reports through the same events a real
 * one would raise. Load leads to FinishLoad, which stores an ad in its unit; Show takes that ad
 * out and makes it the single current showing, which Display, Reward and Close then carry to its
 * end. Flags in the showing keep the events in order and unrepeated, whether the screen or the
 * queued answer comes first. A refused show goes to FailDisplay instead. The banner is kept apart
 * from the units' ads, one at a time.
 */
#include "services/local/local_ad_mediation.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/debug/debug_console.h"

namespace Services {

namespace {

constexpr const char* kDebuggerTitle = "Mediation Debugger";

// A server that cannot be reached while the device is not offline also reads as "No fill".
AdError Unreachable(bool offline) {
    return offline ? AdError{"No internet connection", "The simulated network cannot be reached."}
                   : AdError{"No fill", "The simulated network has no ad for this unit."};
}

// In dollars for one impression.
double DrawRevenue(AdKind kind) {
    // A draw of 0.5 gives an interstitial 0.008 + 0.006 = 0.014 dollars, a rewarded ad 0.020 and a
    // banner 0.00125.
    const double value = Engine::Random::Unseeded().NextDouble();
    switch (kind) {
        case AdKind::Interstitial: return 0.008 + 0.012 * value;
        case AdKind::Rewarded: return 0.010 + 0.020 * value;
        case AdKind::Banner: return 0.0005 + 0.0015 * value;
    }
    return 0;
}

std::string KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded";
        case AdKind::Banner: return "Banner";
    }
    return "";
}

}  // namespace

void LocalAdMediation::SetTestDevices(std::span<const std::string> advertisingIds) {
    _testDevices.assign(advertisingIds.begin(), advertisingIds.end());
}

void LocalAdMediation::SetExtraParameter(std::string_view key, std::string_view value) {
    _extraParameters.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> LocalAdMediation::ExtraParameter(std::string_view key) const {
    const auto found = _extraParameters.find(key);
    return found == _extraParameters.end() ? std::nullopt : std::optional(found->second);
}

void LocalAdMediation::Initialize() {
    // A real service starts offline too, and only its loads fail then. Asked again, it answers again.
    AnswerLater([this] {
        _initialized = true;
        Initialized().Raise();
    });
}

void LocalAdMediation::SetUnitParameter(AdKind kind, const std::string& unitId, std::string_view key,
                                        std::string_view value) {
    UnitOf(kind, unitId).parameters.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> LocalAdMediation::UnitParameter(AdKind kind, const std::string& unitId,
                                                           std::string_view key) const {
    // Looked up with find, so that asking about an unknown unit does not add it to the debugger's
    // list.
    const auto unit = _units.find({kind, unitId});
    if (unit == _units.end()) return std::nullopt;
    const auto found = unit->second.parameters.find(key);
    return found == unit->second.parameters.end() ? std::nullopt : std::optional(found->second);
}

AdInfo LocalAdMediation::MakeAd(AdKind kind, const std::string& unitId, double revenue) const {
    return {.unitId = unitId,
            .networkName = std::string(kNetworkName),
            .networkPlacement = "local_" + KindName(kind) + "_placement",
            .placement = "",
            .revenue = revenue};
}

void LocalAdMediation::Load(AdKind kind, const std::string& unitId) {
    Unit& unit = UnitOf(kind, unitId);
    ++unit.loadRequests;
    // A count and not a flag, because loads of one unit may overlap: after two requests the first
    // answer leaves one still pending.
    ++unit.pendingLoads;
    AnswerLater([this, kind, unitId] { FinishLoad(kind, unitId); });
}

// A failed load leaves the unit's earlier ad in place, so the unit can still be ready after
// loadFailed. A successful one replaces that ad.
void LocalAdMediation::FinishLoad(AdKind kind, std::string unitId) {
    Unit& unit = UnitOf(kind, unitId);
    --unit.pendingLoads;
    AdEvents& events = Events(kind);
    if (!CanReachServer()) {
        events.loadFailed.Raise(unitId, Unreachable(IsOffline()));
        return;
    }
    // When set, `fill` decides the outcome: a number is the ad's revenue, and no value means no
    // ad. Otherwise the load succeeds with a drawn revenue.
    const std::optional<double> revenue = fill ? fill(kind, unitId) : std::optional(DrawRevenue(kind));
    if (!revenue) {
        events.loadFailed.Raise(unitId, Unreachable(false));
        return;
    }
    unit.loaded = MakeAd(kind, unitId, *revenue);
    // A listener may show the unit from inside the event, which empties `unit.loaded`; the copy
    // keeps the ad whole for the listeners after it.
    const AdInfo ad = *unit.loaded;
    events.loaded.Raise(unitId, ad);
}

bool LocalAdMediation::IsReady(AdKind kind, const std::string& unitId) const {
    const auto unit = _units.find({kind, unitId});
    return unit != _units.end() && unit->second.loaded.has_value();
}

void LocalAdMediation::Show(AdKind kind, const std::string& unitId) {
    Unit& unit = UnitOf(kind, unitId);
    // Whatever comes of it, the ad is spent before the answer.
    const std::optional<AdInfo> ad = std::exchange(unit.loaded, std::nullopt);
    // An ad already on screen is named first as the cause, even when this unit has nothing loaded.
    // The refusal leaves the current showing untouched.
    if (_showing || !ad || conditions.failing) {
        AdError error = _showing ? AdError{"Another ad is on screen", ""}
                        : !ad    ? AdError{"Ad not ready", "The unit has no loaded ad."}
                                 : AdError{"Display failed", "The simulated ad could not be displayed."};
        AnswerLater([this, kind, unitId, error] { FailDisplay(kind, unitId, error); });
        return;
    }
    // Set before the screen opens, because its callbacks do nothing without a showing, and so that
    // a second Show is refused from here on.
    _showing = Showing{.kind = kind, .unitId = unitId, .ad = *ad};
    if (_screens) {
        _screens->ShowFullscreen(kind, *ad, Engine::WhileAlive(this, [this] { Reward(); }),
                                 Engine::WhileAlive(this, [this](const AdViewing& viewing) { Close(viewing); }));
        AnswerLater([this] { Display(); });
    } else {
        // With no screens the whole show happens in one answer: displayed, revenuePaid,
        // rewardReceived for a rewarded ad, then hidden. It is never clicked.
        AnswerLater([this] {
            Display();
            Close({.completed = true});
        });
    }
}

// Reached from the queued answer, from Reward and from Close; the first to come raises the events
// and the others find the flag set. The flag goes up before the events, so a listener that leads
// back here cannot count the impression twice.
void LocalAdMediation::Display() {
    if (!_showing || _showing->displayed) return;
    _showing->displayed = true;
    const Showing shown = *_showing;
    AdEvents& events = Events(shown.kind);
    events.displayed.Raise(shown.unitId, shown.ad);
    events.revenuePaid.Raise(shown.unitId, shown.ad);
}

void LocalAdMediation::Reward() {
    // The exchange stands last so that only a rewarded ad is marked. A screen that answers
    // `earned` and then closes as completed comes here twice, and the second time ends on this
    // line.
    if (!_showing || _showing->kind != AdKind::Rewarded || std::exchange(_showing->rewarded, true)) return;
    // The player may finish before the queued Display has run; displayed and revenuePaid must
    // still precede the reward.
    Display();
    const Showing shown = *_showing;
    Events(shown.kind).rewardReceived.Raise(shown.unitId, AdReward{.label = "reward", .amount = 1}, shown.ad);
    // A service that answers twice, for a test of those who listen.
    if (conditions.doubleAnswers) {
        Events(shown.kind).rewardReceived.Raise(shown.unitId, AdReward{.label = "reward", .amount = 1}, shown.ad);
    }
}

void LocalAdMediation::Close(const AdViewing& viewing) {
    if (!_showing) return;
    Display();
    if (viewing.completed) Reward();
    // The showing is cleared before clicked and hidden are raised, so a listener to hidden can
    // show the next ad at once without being told that another is on screen.
    const Showing shown = *std::exchange(_showing, std::nullopt);
    AdEvents& events = Events(shown.kind);
    if (viewing.clicked) events.clicked.Raise(shown.unitId, shown.ad);
    events.hidden.Raise(shown.unitId, shown.ad);
}

void LocalAdMediation::FailDisplay(AdKind kind, const std::string& unitId, AdError error) {
    // The ad was spent or never there, so its details are made anew, with no revenue because
    // nothing was seen.
    Events(kind).displayFailed.Raise(unitId, error, MakeAd(kind, unitId, 0));
}

void LocalAdMediation::CreateBanner(const std::string& unitId) {
    // The old banner must leave the screen while it is still the current one; HideBanner ignores
    // any other unit.
    if (_banner) HideBanner(_banner->unitId);
    _banner = Banner{.unitId = unitId};
    AnswerLater([this, unitId] {
        // A banner destroyed or replaced by another unit before the answer gets neither loaded nor
        // loadFailed.
        if (!_banner || _banner->unitId != unitId) return;
        AdEvents& events = Events(AdKind::Banner);
        if (CanReachServer()) {
            events.loaded.Raise(unitId, MakeAd(AdKind::Banner, unitId, DrawRevenue(AdKind::Banner)));
        } else {
            events.loadFailed.Raise(unitId, Unreachable(IsOffline()));
        }
    });
}

void LocalAdMediation::ShowBanner(const std::string& unitId) {
    if (!_banner || _banner->unitId != unitId || _banner->visible) return;
    _banner->visible = true;
    // Drawn anew for each showing, so it differs from the revenue given with the loaded event. The
    // tap and the impression below share this one.
    const AdInfo ad = MakeAd(AdKind::Banner, unitId, DrawRevenue(AdKind::Banner));
    if (_screens) {
        _screens->ShowBanner(ad, Engine::WhileAlive(this, [this, ad] {
                                 // A tap that arrives after the banner was hidden is dropped.
                                 if (IsBannerVisible()) Events(AdKind::Banner).clicked.Raise(ad.unitId, ad);
                             }));
    }
    // One impression for each time it comes on screen.
    AnswerLater([this, ad] {
        // A banner hidden again before this answer earns nothing.
        if (IsBannerVisible() && _banner->unitId == ad.unitId) Events(AdKind::Banner).revenuePaid.Raise(ad.unitId, ad);
    });
}

void LocalAdMediation::HideBanner(const std::string& unitId) {
    if (!_banner || _banner->unitId != unitId || !_banner->visible) return;
    _banner->visible = false;
    if (_screens) _screens->HideBanner();
}

void LocalAdMediation::DestroyBanner(const std::string& unitId) {
    if (!_banner || _banner->unitId != unitId) return;
    // Hide first: once `_banner` is reset, HideBanner would return early and the strip would stay
    // on screen.
    HideBanner(unitId);
    _banner.reset();
}

void LocalAdMediation::ShowMediationDebugger() {
    Engine::DebugPanels::Show(kDebuggerTitle, [this, alive = GetHandle()] {
        std::vector<Engine::DebugCategory> categories;
        // The panel can ask for its contents after the service is gone, so the handle is tested
        // before any member is touched.
        if (!alive.IsAlive()) return categories;
        Engine::DebugCategory status{.name = "Simulated mediation"};
        status.options.push_back(Engine::DebugOption::Action("Close", [] { Engine::DebugPanels::Hide(); }));
        status.options.push_back(
            Engine::DebugOption::Text("Initialized", [this] { return _initialized ? "Yes" : "No"; }));
        status.options.push_back(Engine::DebugOption::Text("Network", [this] {
            return IsOffline() ? "Offline" : conditions.failing ? "Failing" : "Online";
        }));
        status.options.push_back(Engine::DebugOption::Text("Test devices", [this] {
            return _testDevices.empty() ? std::string("None") : fmt::format("{}", fmt::join(_testDevices, ", "));
        }));
        status.options.push_back(Engine::DebugOption::Text("Banner", [this] {
            return !_banner ? std::string("None") : _banner->unitId + (_banner->visible ? ", on screen" : ", hidden");
        }));
        categories.push_back(std::move(status));

        Engine::DebugCategory units{.name = "Units"};
        for (const auto& [key, unit] : _units) {
            const std::string name = KindName(key.first) + " " + key.second;
            // Revenue is per impression and CPM per thousand, so 0.014 shows as $14.00. A loaded
            // ad takes precedence over a load still pending.
            std::string state = unit.loaded ? fmt::format("Loaded, ${:.2f} CPM", unit.loaded->revenue * 1000)
                                : unit.pendingLoads > 0 ? std::string("Loading")
                                                        : std::string("Empty");
            state += fmt::format(" ({} loads)", unit.loadRequests);
            // The text is fixed when the list is built, while the status rows above read the
            // service each time they are asked.
            units.options.push_back(Engine::DebugOption::Text(name, [state] { return state; }));
        }
        categories.push_back(std::move(units));
        return categories;
    });
}

}  // namespace Services
