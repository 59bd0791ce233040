/*
 * Supplies the debugger with labelled buttons and text fields for trying out ads by hand. Buttons
 * act only when pressed, while field values are read as the list is built, so Fields must be
 * called again to see a change.
 */
#include "sdk/debugger/ad_service_debugger.h"

#include "sdk/core/ad_service.h"
#include "sdk/core/ad_static.h"
#include "sdk/debugger/panel_ad_max_debugger.h"
#include "services/ad_mediation_service.h"
#include "services/registry.h"

namespace Nobrin {

namespace {

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::vector<DebuggerButton> AdServiceDebugger::Buttons() const {
    // Each action looks up the ad service at the moment it runs, so the list can be built before a
    // service is registered. Pressing a Show button with none registered throws.
    return {
        {"Show Interstitial", [] { IAdService::Global()->ShowInterstitial("test", [] {}); }},
        {"Raise Interstitial NotReady", [] { AdStatic::RaiseAdShowFailNotReady("debugger", EAdFormat::Interstitial); }},
        {"Show Rewarded Video", [] { IAdService::Global()->ShowRewardedVideo("test", [] {}, {}); }},
        {"Raise Rewarded Video NotReady",
         [] { AdStatic::RaiseAdShowFailNotReady("debugger", EAdFormat::RewardedVideo); }},
        {"Show Banner", [] { IAdService::Global()->ShowBanner(); }},
        {"Hide Banner", [] { IAdService::Global()->HideBanner(); }},
        {"Destroy Banner", [] { IAdService::Global()->DestroyBanner(); }},
    };
}

std::vector<DebuggerField> AdServiceDebugger::Fields() const {
    // One lookup serves the three reads, so a missing service is logged once before the first read
    // throws.
    const auto ads = IAdService::Global();
    return {
        {"Is Interstitial Ready", TrueFalse(ads->IsInterstitialReady())},
        {"Is Rewarded Video Ready", TrueFalse(ads->IsRewardedVideoReady())},
        {"Is Banner Showing", TrueFalse(ads->IsBannerShowing())},
    };
}

std::vector<DebuggerButton> AdMaxDebugger::Buttons() const {
    return {
        {"Show Debugger Panel", [] { PanelAdMaxDebugger::Show(); }},
        {"Show Max Debugger",
         [] {
             // Without a mediation service the button does nothing.
             if (auto* mediation = Services::Find<Services::AdMediationService>()) mediation->ShowMediationDebugger();
         }},
    };
}

}  // namespace Nobrin
