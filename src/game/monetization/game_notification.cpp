/*
 * Turns the config's notification rows into localized texts with a due time and hands them to the
 * notifications manager. Start waits for the manager's set-up and clears what was scheduled; until
 * the wait ends, pausing and resuming queue nothing. Daily and idle rows take the product name as
 * their argument, event rows the event's name.
 */
#include "game/monetization/game_notification.h"

#include "engine/core/app_info.h"
#include "engine/core/clock.h"
#include "framework/data/time/time_helper.h"
#include "framework/services/notifications/notifications_manager.h"
#include "game/config/data_config_collection.h"
#include "game/shell/localization/localization_notif.h"

namespace Game {

namespace {

constexpr double kSecondsPerHour = 3600;

}  // namespace

void GameNotification::OnStart() {
    StartRoutine(Start());
}

Engine::Task<> GameNotification::Start() {
    Quendel::NotificationsManager& manager = Quendel::NotificationsManager::Instance();
    co_await manager.IEInit();
    m_initialized = true;
    manager.CancelAllNotifications();
}

// Both ways: the set queued on return is the one that the next absence hands over.
void GameNotification::OnPause(bool /*paused*/) {
    // No event name is passed, so the event rows are left out here.
    if (m_initialized) SendNotifications();
}

void GameNotification::Queue(const NotificationConfig& row, std::string_view argument, Engine::DateTime when) {
    const LocalizationNotif::Arguments arguments{std::string(argument)};
    // The title is copied before the body is looked up.
    std::string title = LocalizationNotif::Get(row.title, arguments);
    std::string body = LocalizationNotif::Get(row.body, arguments);
    Quendel::NotificationsManager::Instance().SendNotification(std::move(title), std::move(body), when);
}

void GameNotification::QueueEvent(const NotificationConfig& row, std::string_view eventName, Engine::DateTime now) {
    // `row.time` counts hours: 19 adds 68400 seconds to the time until the row's day.
    const double seconds =
        Quendel::TimeHelper::GetSecondsTillDayOfWeek(row.dayOfWeek, now) + row.time * kSecondsPerHour;
    Queue(row, eventName, now.AddSeconds(seconds));
}

void GameNotification::SendNotifications(std::optional<std::string_view> eventName) {
    const std::string productName = Engine::AppInfo::Current().productName;
    DataConfigCollection& config = DataConfigCollection::Instance();
    // Read once, so that every row of this pass counts from the same moment.
    const Engine::DateTime now = Engine::Clock::Now();

    // Without daily rows there is no daily reminder.
    if (const NotificationConfig* daily = config.GetRandomDailyNotification()) {
        Queue(*daily, productName, now.AddSeconds(Quendel::TimeHelper::GetSecondsTillTargetHour(now, daily->time)));
    }
    for (const NotificationConfig& row : config.notifications) {
        if (row.type == "no_active") {
            // Whole days in local wall time, so that 19:00 stays 19:00 over a clock change.
            const Engine::DateTime later = now.AddDays(row.delay);
            // The seconds are counted from `now`, not from `later`. At 18:00, a row with delay 2
            // and time 19 moves to 18:00 two days on, then adds 3600 seconds to reach 19:00.
            Queue(row, productName, later.AddSeconds(Quendel::TimeHelper::GetSecondsTillTargetHour(now, row.time)));
        } else if (row.type == "event" && eventName && !eventName->empty()) {
            QueueEvent(row, *eventName, now);
        }
    }
}

// Queues the event rows alone, without the daily and idle ones that SendNotifications adds.
void GameNotification::SentNotificationsOfEvent(std::string_view eventName) {
    if (eventName.empty()) return;
    const Engine::DateTime now = Engine::Clock::Now();
    for (const NotificationConfig& row : DataConfigCollection::Instance().notifications) {
        if (row.type == "event") QueueEvent(row, eventName, now);
    }
}

}  // namespace Game
