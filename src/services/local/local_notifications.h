// A notification centre that shows nothing: it writes what it is asked to the event log, keeps the schedule in memory,
// and delivers a due notification while the game runs. Failing, it refuses permission.
#pragma once

#include <map>

#include "services/local/stand_in.h"
#include "services/notification_service.h"

namespace Services {

class LocalNotifications final : public NotificationService, public StandIn {
public:
    struct Entry {
        Notification notification;
        Engine::DateTime time;
    };

    // Logged as kind "notification_channel".
    void Initialize(const NotificationChannel& channel, ReceivedCallback onReceived) override;
    Engine::Task<bool> RequestPermission() override;

    // Logged as kind "notification_schedule", with "id", "title", "body", "badge" and "deliver_at", the local time due.
    int32_t Schedule(const Notification& notification, Engine::DateTime localTime) override;
    // Logged as kind "notification_cancel", with "id" or "all".
    void CancelScheduled(int32_t id) override;
    void CancelAllScheduled() override;
    void Dismiss(int32_t id) override { _displayed.erase(id); }
    void DismissAllDisplayed() override { _displayed.clear(); }
    void SetBadge(int32_t count) override { _badge = count; }
    std::optional<Notification> LastOpened() const override { return lastOpened; }

    // By id.
    const std::map<int32_t, Entry>& Scheduled() const { return _scheduled; }
    int32_t Badge() const { return _badge; }
    std::optional<Notification> lastOpened;

private:
    Engine::Task<> DeliverWhenDue();

    ReceivedCallback _onReceived;
    std::map<int32_t, Entry> _scheduled;
    std::map<int32_t, Notification> _displayed;
    int32_t _nextId = 1;
    int32_t _badge = 0;
    bool _delivering = false;
};

}  // namespace Services
