// Leaves reminders behind whenever the game is paused or resumed: one daily reminder, the series that asks an idle
// player back, and, given an event's name, the weekly event reminders. The queue hands them to the device when the
// game goes to the background, and withdraws them when it comes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Game {

struct NotificationConfig;

class GameNotification final : public Engine::Component {
public:
    void SendNotifications(std::optional<std::string_view> eventName = std::nullopt);
    void SentNotificationsOfEvent(std::string_view eventName);

    bool Initialized() const { return m_initialized; }

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    Engine::Task<> Start();

    void QueueEvent(const NotificationConfig& row, std::string_view eventName, Engine::DateTime now);
    void Queue(const NotificationConfig& row, std::string_view argument, Engine::DateTime when);

    bool m_initialized = false;
};

}  // namespace Game
