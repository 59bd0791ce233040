// The queue's road to the device's notification centre. Without an installed centre every call does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/services/notifications/game_notification.h"
#include "services/notification_service.h"

namespace Quendel {

class NotificationsPlatform {
public:
    using Received = std::function<void(std::shared_ptr<GameNotification>)>;

    explicit NotificationsPlatform(const Services::NotificationChannel& channel);
    ~NotificationsPlatform();
    NotificationsPlatform(const NotificationsPlatform&) = delete;
    NotificationsPlatform& operator=(const NotificationsPlatform&) = delete;

    // Raised for every notification that the centre reports while this platform lives.
    Received NotificationReceived;

    std::shared_ptr<GameNotification> CreateNotification() const;
    // Stores the centre's id in the notification. Throws std::invalid_argument for none.
    void ScheduleNotification(GameNotification* gameNotification, Engine::DateTime deliveryTime);
    void CancelNotification(int32_t id);
    void CancelAllScheduledNotifications();
    void DismissNotification(int32_t id);
    void DismissAllDisplayedNotifications();
    std::shared_ptr<GameNotification> GetLastNotification() const;
    void OnForeground();
    void OnBackground() {}
    // Granted or not, it ends.
    Engine::Task<> RequestNotificationPermission();
    void Dispose();

private:
    Services::NotificationService* Centre() const;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quendel
