/*
 * Checks which reminders are queued, and for when, on a virtual clock that stands at Monday 6
 * January 2025, 20:30. The fixture fills the config with one row or more of each kind, waits for
 * the component to initialize, then sends reminders directly or through pause signals and reads
 * the pending queue back.
 */
#include "game/monetization/game_notification.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/ticker.h"
#include "framework/services/notifications/notifications_manager.h"
#include "game/config/data_config_collection.h"
#include "services/local/local_services.h"
#include "support/frames.h"

namespace Game {
namespace {

using Engine::DateTime;
using testing::UnorderedElementsAre;

class GameNotificationTest : public testing::Test {
protected:
    GameNotificationTest() {
        // "Leave at 20:30" on a Monday.
        DataConfigCollection::Instance().notifications = {
            {.id = 1, .type = "daily", .time = 19},
            {.id = 2, .type = "daily", .time = 21},
            {.id = 3, .type = "no_active", .time = 19, .delay = 3},
            {.id = 4, .type = "event", .time = 10, .dayOfWeek = Engine::DayOfWeek::Monday},
        };
    }

    // The delivery times of what is queued, in the form "01-07 19:00".
    static std::vector<std::string> Queued() {
        std::vector<std::string> times;
        for (const auto& pending : Quendel::NotificationsManager::Instance().Pending()) {
            times.push_back(pending->DeliveryTime.ToString("MM-dd HH:mm"));
        }
        return times;
    }

    void Start() {
        ASSERT_TRUE(Testing::RunUntil([&] { return reminders->Initialized(); }));
    }

    // Members are built in this order, so the virtual clock and the local services are in place
    // before the component that relies on them. The config rows follow in the constructor's body.
    std::shared_ptr<Engine::VirtualClock> clock = Engine::Clock::InstallVirtual(DateTime(2025, 1, 6, 20, 30));
    Services::LocalServices services = Services::InstallLocalServices();
    Engine::Ref<GameNotification> reminders = Engine::Node::Create("GameNotification").Add<GameNotification>();
};

TEST_F(GameNotificationTest, RemindersComeAtTheirHoursCountedFromNow) {
    Start();
    reminders->SendNotifications();
    // Both daily rows come before either repeats, so together they give tomorrow's 19:00 and tonight's 21:00.
    reminders->SendNotifications("Race");
    // At 20:30 today's 19:00 has passed, so that hour counts from tomorrow, and the three days'
    // delay then gives 7 + 3 = the 10th, once for each call. Monday 10:00 has passed too and moves
    // a week on to the 13th.
    EXPECT_THAT(Queued(),
                UnorderedElementsAre("01-07 19:00", "01-06 21:00", "01-10 19:00", "01-10 19:00", "01-13 10:00"));
}

TEST_F(GameNotificationTest, EveryPauseAndReturnQueuesOneSetOnceStarted) {
    Engine::Ticker::SendPause(true);
    Engine::Ticker::SendPause(false);
    EXPECT_THAT(Queued(), testing::IsEmpty());

    Start();
    Engine::Ticker::SendPause(true);
    // One set without an event is a daily row and the inactivity row.
    EXPECT_EQ(Queued().size(), 2u);
    // An empty event name adds nothing; the named one brings the count from 2 to 3.
    reminders->SentNotificationsOfEvent("");
    reminders->SentNotificationsOfEvent("Race");
    EXPECT_EQ(Queued().size(), 3u);
}

}  // namespace
}  // namespace Game
