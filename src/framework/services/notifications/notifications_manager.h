// The local notifications of the game. While the game is in front they wait in a queue; when it goes to the
// background the queue goes to the device's centre, and when it comes back the centre is cleared and only what asked
// to be kept is queued again (from "notifications.bin" in the data folder).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/time_span.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "framework/services/notifications/notifications_platform.h"
#include "framework/services/notifications/pending_notifications_serializer.h"

namespace Quendel {

class NotificationsManager final : public Engine::Component {
public:
    enum class OperatingMode : int32_t {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        RescheduleAfterClearing = 4,
        QueueAndClear = 3,
        QueueClearAndReschedule = 7,
    };

    static constexpr std::string_view DEFAULT_FILENAME = "notifications.bin";
    // Unscheduled notifications due sooner than this are dropped when the game goes to the background.
    static inline Engine::TimeSpan MinimumNotificationTime = Engine::TimeSpan::FromSeconds(2);

    // Made on first use; it survives scene changes.
    static NotificationsManager& Instance();

    // Sets up the platform and the queue, waits for the permission request, then runs the foreground step. Only the
    // first call does anything.
    Engine::Task<> IEInit();

    OperatingMode Mode() const { return m_mode; }
    void SetMode(OperatingMode mode) { m_mode = mode; }
    bool AutoBadging() const { return m_autoBadging; }
    void SetAutoBadging(bool autoBadging) { m_autoBadging = autoBadging; }
    bool Initialized() const { return _initialized; }
    const PendingNotifications& Pending() const { return _pendingNotifications; }
    // Replaces the file; set it before IEInit.
    std::unique_ptr<IPendingNotificationsSerializer> Serializer;

    // The rest throw std::logic_error "Must call Initialize() first." before IEInit.
    std::shared_ptr<GameNotification> CreateNotification();
    std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<GameNotification> notification,
                                                              Engine::DateTime deliveryTime);
    std::shared_ptr<PendingNotification> SendNotification(std::string title, std::string body,
                                                          Engine::DateTime deliveryTime,
                                                          std::optional<int32_t> badgeNumber = std::nullopt,
                                                          bool reschedule = false, std::string data = {});
    void CancelNotification(int32_t id);
    void CancelAllNotifications();
    void DismissNotification(int32_t id);
    void DismissAllNotifications();
    std::shared_ptr<GameNotification> GetLastNotification();

    // A queued notification arrived while the game was in front.
    Engine::Event<const PendingNotification&> LocalNotificationDelivered;
    // A queued notification's time passed while it was still in the queue.
    Engine::Event<const PendingNotification&> LocalNotificationExpired;

private:
    void OnFocus(bool focused) override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool Has(OperatingMode flag) const { return (int32_t(m_mode) & int32_t(flag)) != 0; }
    void RequireInitialized() const;
    void OnForegrounding();
    void OnBackgrounding();
    void OnNotificationReceived(const std::shared_ptr<GameNotification>& delivered);
    int32_t NewId();

    OperatingMode m_mode = OperatingMode::QueueClearAndReschedule;
    bool m_autoBadging = true;
    std::unique_ptr<NotificationsPlatform> _platform;
    PendingNotifications _pendingNotifications;
    bool _initialized = false;
    bool m_inForeground = true;
    uint32_t _idCounter = 0;
};

}  // namespace Quendel
