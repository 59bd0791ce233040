// One local notification as the framework hands it around: the centre's record with named properties.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/notification_service.h"

namespace Quendel {

// Wraps one service record and adds no state of its own, so each getter and setter works directly
// on what the centre receives. An empty id means that none has been given yet; the manager or the
// platform fills it in when the notification is scheduled. InternalNotification exposes the record
// itself, so writes through it show in the getters.
class GameNotification {
public:
    std::optional<int32_t> Id() const { return _record.id; }
    void SetId(std::optional<int32_t> id) { _record.id = id; }
    const std::string& Title() const { return _record.title; }
    void SetTitle(std::string title) { _record.title = std::move(title); }
    const std::string& Body() const { return _record.body; }
    void SetBody(std::string body) { _record.body = std::move(body); }
    const std::string& Data() const { return _record.data; }
    void SetData(std::string data) { _record.data = std::move(data); }
    // 0 for none.
    int32_t BadgeNumber() const { return _record.badge; }
    void SetBadgeNumber(int32_t badge) { _record.badge = badge; }

    Services::Notification& InternalNotification() { return _record; }
    const Services::Notification& InternalNotification() const { return _record; }

private:
    Services::Notification _record;
};

}  // namespace Quendel
