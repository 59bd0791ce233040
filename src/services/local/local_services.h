// The whole set of stand-ins, for a host that has no real services.
#pragma once

#include <memory>

#include "services/local/local_ad_mediation.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_notifications.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_store.h"
#include "services/local/local_store_page.h"
#include "services/local/local_web.h"

namespace Services {

struct LocalServices {
    std::shared_ptr<LocalAdMediation> adMediation = std::make_shared<LocalAdMediation>();
    std::shared_ptr<LocalAnalytics> analytics = std::make_shared<LocalAnalytics>();
    std::shared_ptr<LocalAttribution> attribution = std::make_shared<LocalAttribution>();
    std::shared_ptr<LocalNotifications> notifications = std::make_shared<LocalNotifications>();
    std::shared_ptr<LocalRemoteConfig> remoteConfig = std::make_shared<LocalRemoteConfig>();
    std::shared_ptr<LocalStore> store = std::make_shared<LocalStore>();
    std::shared_ptr<LocalStorePage> storePage = std::make_shared<LocalStorePage>();
    std::shared_ptr<LocalWeb> web = std::make_shared<LocalWeb>();
};

// Installs a new stand-in for every service, and hands them back so that their conditions can be set.
LocalServices InstallLocalServices();

}  // namespace Services
