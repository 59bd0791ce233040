// Tells the ad services whether to skip interstitials and banners. With none registered, they do not.
#pragma once

#include "sdk/core/locator/global_service.h"

namespace Nobrin {

class IRemoveAdsStatus : public IGlobalService<IRemoveAdsStatus> {
public:
    virtual bool IsRemoveAds() const = 0;
};

}  // namespace Nobrin
