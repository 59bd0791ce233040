// The SDK's own checks: is each service that the ads and the analytics need registered?
#pragma once

#include "sdk/core/ad_gates.h"
#include "sdk/core/ad_service.h"
#include "sdk/core/ad_services.h"
#include "sdk/core/nobrin_setting.h"
#include "sdk/debugger/validator.h"
#include "sdk/remote_config/remote_config.h"
#include "sdk/tracking/firebase_tracking.h"

namespace Nobrin {

// The base supplies both the name, taken from the service interface rather than from this class,
// and the check, so a service validator only has to choose its level. A new validator appears in
// the overlay only once it is also listed in DeclaredInheritors<IValidator>.
class AdmobBiddingIdsProviderValidator final : public IValidatorService<IAdmobBiddingIdsProvider> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

// NobrinSetting is not looked up in the service locator, so this one builds on IValidatorT, which
// gives just the name, and makes its own existence check.
class NobrinSettingValidator final : public IValidatorT<NobrinSetting> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
    bool IsValid() const override { return NobrinSetting::IsExist(); }
};

class AdServiceValidator final : public IValidatorService<IAdService> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

class RemoveAdsStatusValidator final : public IValidatorService<IRemoveAdsStatus> {
public:
    // The level matters only when the check fails: a missing service then gives "Invalid" in
    // WarningColor instead of InvalidColor.
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
};

class AdInterstitialLoadPermissionValidator final : public IValidatorService<IAdInterstitialLoadPermission> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
};

class AdRewardedLoadPermissionValidator final : public IValidatorService<IAdRewardedLoadPermission> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Warning; }
};

class FirebaseTrackingValidator final : public IValidatorService<IFirebaseTracking> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

class RemoteConfigValidator final : public IValidatorService<IRemoteConfig> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

}  // namespace Nobrin
