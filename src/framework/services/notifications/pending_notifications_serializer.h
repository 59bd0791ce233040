// Keeps the notifications that are to outlive a return to the foreground. The file's layout, little-endian:
//
//   version i32 (1), count i32, then per notification: has-id u8, [id i32], title, body, [data: version 1 and up],
//   badge i32, delivery ticks i64 (local time, 100 ns since year 1)
//
// where a text is its UTF-8 byte count in 7-bit groups, lowest first, with the high bit on all but the last, then the
// bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/notifications/pending_notification.h"

namespace Quendel {

class NotificationsPlatform;

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const PendingNotifications& notifications) = 0;
    // None when there is nothing to read, or what is there is damaged.
    virtual std::optional<PendingNotifications> Deserialize(NotificationsPlatform& platform) = 0;
};

class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    explicit DefaultSerializer(std::filesystem::path path) : _path(std::move(path)) {}

    void Serialize(const PendingNotifications& notifications) override;
    std::optional<PendingNotifications> Deserialize(NotificationsPlatform& platform) override;

    static std::string Encode(const PendingNotifications& notifications);
    // Every count, length and date is checked against what the bytes can hold; anything wrong gives none.
    static std::optional<PendingNotifications> Decode(std::string_view bytes, std::string* error = nullptr);

private:
    std::filesystem::path _path;
};

}  // namespace Quendel
