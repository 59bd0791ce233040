// Optional gates that other code may register for the ad services, and the answers the services read from them.
#pragma once

#include "sdk/core/locator/global_service.h"
#include "sdk/core/remove_ads_status.h"

namespace Nobrin {

class IAdInterstitialLoadPermission : public IGlobalService<IAdInterstitialLoadPermission> {
public:
    virtual bool CanLoad() const = 0;
};

class IAdRewardedLoadPermission : public IGlobalService<IAdRewardedLoadPermission> {
public:
    virtual bool CanLoad() const = 0;
};

namespace RemoveAdsStatus {

// False while nobody has registered a status.
inline bool IsRemoveAds() {
    return IRemoveAdsStatus::Exist() && IRemoveAdsStatus::Global()->IsRemoveAds();
}

}  // namespace RemoveAdsStatus

namespace AdLoadPermission {

// Both are true while nobody has registered a permission.
inline bool CanLoadInterstitial() {
    return !IAdInterstitialLoadPermission::Exist() || IAdInterstitialLoadPermission::Global()->CanLoad();
}
inline bool CanLoadRewarded() {
    return !IAdRewardedLoadPermission::Exist() || IAdRewardedLoadPermission::Global()->CanLoad();
}

}  // namespace AdLoadPermission
}  // namespace Nobrin
