#include "services/local/local_notifications.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "services/local/event_log.h"

namespace Services {

namespace {

constexpr float kDeliveryPollSeconds = 1;

}  // namespace

using Engine::Json;

void LocalNotifications::Initialize(const NotificationChannel& channel, ReceivedCallback onReceived) {
    _onReceived = std::move(onReceived);
    EventLog::Append("notification_channel", Json::Object({{"id", channel.id}, {"name", channel.name}}));
    if (!std::exchange(_delivering, true)) StartFlow(DeliverWhenDue());
}

Engine::Task<bool> LocalNotifications::RequestPermission() {
    co_await Latency();
    co_return !conditions.failing;
}

int32_t LocalNotifications::Schedule(const Notification& notification, Engine::DateTime localTime) {
    // A notification that brings its own id replaces the one of that id, as on a device. One without is given an id
    // that no other holds: a restarted game schedules again, under their ids, those it kept from the last run, and a
    // fresh one must not take the place of any of them.
    if (!notification.id) {
        while (_scheduled.contains(_nextId) || _displayed.contains(_nextId))
            ++_nextId;
    }
    const int32_t id = notification.id.value_or(_nextId++);
    Entry& entry = _scheduled[id] = {notification, localTime};
    entry.notification.id = id;
    EventLog::Append("notification_schedule",
                     Json::Object({{"id", id},
                                   {"title", notification.title},
                                   {"body", notification.body},
                                   {"badge", notification.badge},
                                   {"deliver_at", localTime.ToString("yyyy-MM-ddTHH:mm:ss")}}));
    return id;
}

void LocalNotifications::CancelScheduled(int32_t id) {
    if (_scheduled.erase(id) > 0) EventLog::Append("notification_cancel", Json::Object({{"id", id}}));
}

void LocalNotifications::CancelAllScheduled() {
    _scheduled.clear();
    EventLog::Append("notification_cancel", Json::Object({{"all", true}}));
}

Engine::Task<> LocalNotifications::DeliverWhenDue() {
    while (true) {
        co_await Engine::DelayUnscaled(kDeliveryPollSeconds);
        const Engine::DateTime now = Engine::Clock::Now();
        std::vector<Notification> due;
        for (auto entry = _scheduled.begin(); entry != _scheduled.end();) {
            if (entry->second.time > now) {
                ++entry;
                continue;
            }
            due.push_back(entry->second.notification);
            _displayed[*entry->second.notification.id] = entry->second.notification;
            entry = _scheduled.erase(entry);
        }
        for (const Notification& notification : due) {
            if (_onReceived) _onReceived(notification);
        }
    }
}

}  // namespace Services
