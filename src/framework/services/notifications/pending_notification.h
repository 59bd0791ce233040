// A notification in the queue, with when it is due and whether the centre already has it.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/date_time.h"
#include "framework/services/notifications/game_notification.h"

namespace Quendel {

class PendingNotification {
public:
    // Throws std::invalid_argument without a notification.
    PendingNotification(std::shared_ptr<GameNotification> notification, Engine::DateTime deliveryTime,
                        bool scheduled = false)
        : Notification(std::move(notification)), DeliveryTime(deliveryTime), _scheduled(scheduled) {
        if (!Notification) throw std::invalid_argument("notification");
    }

    std::shared_ptr<GameNotification> Notification;
    Engine::DateTime DeliveryTime;
    // Kept over a return to the foreground.
    bool Reschedule = false;

    bool Scheduled() const { return _scheduled; }
    void Schedule() { _scheduled = true; }

private:
    bool _scheduled = false;
};

using PendingNotifications = std::vector<std::shared_ptr<PendingNotification>>;

}  // namespace Quendel
