/*
 * Declares which validators and categories the overlay is made of, and opens that overlay.
 * InterfaceInheritorFinder calls these lists on its first search and creates one object from each
 * entry.
 */
#include "sdk/debugger/sdk_debugger.h"

#include "sdk/debugger/ad_service_debugger.h"
#include "sdk/debugger/ad_validators.h"
#include "sdk/debugger/canvas_sdk_debugger.h"
#include "sdk/debugger/interface_inheritor_finder.h"

namespace Nobrin {

// Every check of the SDK, in the order they are declared.
template <>
std::vector<InheritorType<IValidator>> DeclaredInheritors<IValidator>() {
    using Type = InheritorType<IValidator>;
    // The order here is the order of the rows. A type left out is never created, as nothing
    // searches for implementers.
    return {Type::Of<AdmobBiddingIdsProviderValidator>(),
            Type::Of<NobrinSettingValidator>(),
            Type::Of<AdServiceValidator>(),
            Type::Of<RemoveAdsStatusValidator>(),
            Type::Of<AdInterstitialLoadPermissionValidator>(),
            Type::Of<AdRewardedLoadPermissionValidator>(),
            Type::Of<FirebaseTrackingValidator>(),
            Type::Of<RemoteConfigValidator>()};
}

template <>
std::vector<InheritorType<IDebuggerCategory>> DeclaredInheritors<IDebuggerCategory>() {
    using Type = InheritorType<IDebuggerCategory>;
    // The panels follow the validators in this order, and each type needs a public constructor
    // without arguments to be created.
    return {Type::Of<AdServiceDebugger>(), Type::Of<AdMaxDebugger>()};
}

void SdkDebugger::Show() {
    CanvasSdkDebugger::ShowVisualizer();
}

}  // namespace Nobrin
