// The device's notification centre: it shows the player a message at a set local time, even while the game is closed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/task/task.h"

namespace Services {

struct Notification {
    // Given by the centre when it is scheduled, unless the caller chose one.
    std::optional<int32_t> id;
    std::string title;
    std::string body;
    std::string data;
    // 0 for none.
    int32_t badge = 0;
    bool showInForeground = true;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

class NotificationService {
public:
    using ReceivedCallback = std::function<void(const Notification&)>;

    virtual ~NotificationService() = default;

    virtual void Initialize(const NotificationChannel& channel, ReceivedCallback onReceived) = 0;
    // True when the player allows notifications.
    virtual Engine::Task<bool> RequestPermission() = 0;

    // At that local date and time, once. Answers the id.
    virtual int32_t Schedule(const Notification& notification, Engine::DateTime localTime) = 0;
    virtual void CancelScheduled(int32_t id) = 0;
    virtual void CancelAllScheduled() = 0;
    // Takes shown notifications off the screen.
    virtual void Dismiss(int32_t id) = 0;
    virtual void DismissAllDisplayed() = 0;
    virtual void SetBadge(int32_t count) = 0;
    // The one that the player opened the game from, if any.
    virtual std::optional<Notification> LastOpened() const = 0;
};

}  // namespace Services
