/*
 * Passes calls on to the notification service and wraps what it reports as GameNotification
 * objects. The constructor registers a callback that feeds NotificationReceived, and Dispose cuts
 * that link. The service is looked up anew for each call, so nothing here holds on to it.
 */
#include "framework/services/notifications/notifications_platform.h"

#include <stdexcept>

#include "services/registry.h"

namespace Quendel {

NotificationsPlatform::NotificationsPlatform(const Services::NotificationChannel& channel) {
    if (auto* centre = Centre()) {
        // The callback may outlive this object, so it holds its own share of the flag. The flag is
        // tested first, because reading NotificationReceived goes through this.
        centre->Initialize(channel, [this, alive = _alive](const Services::Notification& delivered) {
            if (!*alive || !NotificationReceived) return;
            auto notification = std::make_shared<GameNotification>();
            notification->InternalNotification() = delivered;
            NotificationReceived(std::move(notification));
        });
    }
}

NotificationsPlatform::~NotificationsPlatform() {
    Dispose();
}

Services::NotificationService* NotificationsPlatform::Centre() const {
    return Services::Find<Services::NotificationService>();
}

std::shared_ptr<GameNotification> NotificationsPlatform::CreateNotification() const {
    auto notification = std::make_shared<GameNotification>();
    notification->InternalNotification().showInForeground = true;
    return notification;
}

void NotificationsPlatform::ScheduleNotification(GameNotification* gameNotification, Engine::DateTime deliveryTime) {
    if (gameNotification == nullptr) throw std::invalid_argument("gameNotification");
    // The returned id replaces one set earlier, such as the manager's own from NewId, so later
    // cancels use the centre's id.
    if (auto* centre = Centre())
        gameNotification->SetId(centre->Schedule(gameNotification->InternalNotification(), deliveryTime));
}

void NotificationsPlatform::CancelNotification(int32_t id) {
    if (auto* centre = Centre()) centre->CancelScheduled(id);
}

void NotificationsPlatform::CancelAllScheduledNotifications() {
    if (auto* centre = Centre()) centre->CancelAllScheduled();
}

void NotificationsPlatform::DismissNotification(int32_t id) {
    if (auto* centre = Centre()) centre->Dismiss(id);
}

void NotificationsPlatform::DismissAllDisplayedNotifications() {
    if (auto* centre = Centre()) centre->DismissAllDisplayed();
}

std::shared_ptr<GameNotification> NotificationsPlatform::GetLastNotification() const {
    const auto* centre = Centre();
    const auto last = centre == nullptr ? std::nullopt : centre->LastOpened();
    // No centre and no last opened notification both end here as null.
    if (!last) return nullptr;
    auto notification = std::make_shared<GameNotification>();
    notification->InternalNotification() = *last;
    return notification;
}

void NotificationsPlatform::OnForeground() {
    if (auto* centre = Centre()) centre->SetBadge(0);
}

Engine::Task<> NotificationsPlatform::RequestNotificationPermission() {
    // Without a centre the task finishes without waiting, so IEInit goes straight on.
    if (auto* centre = Centre()) co_await centre->RequestPermission();
}

// May run twice, as the manager calls it and the destructor does so again; the second run changes
// nothing.
void NotificationsPlatform::Dispose() {
    *_alive = false;
    NotificationReceived = nullptr;
}

}  // namespace Quendel
