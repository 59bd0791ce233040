#include "services/local/local_services.h"

#include "services/registry.h"

namespace Services {

LocalServices InstallLocalServices() {
    LocalServices local;
    Install<AdMediationService>(local.adMediation);
    Install<AnalyticsService>(local.analytics);
    Install<AttributionService>(local.attribution);
    Install<NotificationService>(local.notifications);
    Install<RemoteConfigService>(local.remoteConfig);
    Install<StoreService>(local.store);
    Install<StorePageService>(local.storePage);
    Install<WebService>(local.web);
    return local;
}

}  // namespace Services
