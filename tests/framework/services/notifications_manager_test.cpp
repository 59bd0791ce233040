/*
 * Covers the queue of local notifications: the bytes it is saved as, and its path when the app
 * loses and regains focus. Leaving hands the queue to the notification centre and writes a file;
 * returning withdraws what was handed over and keeps the entries marked for rescheduling. Time
 * comes from a virtual clock set to 08:00, so due times are exact and pass when a test moves the
 * clock.
 */
#include "framework/services/notifications/notifications_manager.h"

#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/ticker.h"
#include "engine/storage/files.h"
#include "services/local/local_notifications.h"
#include "services/registry.h"
#include "support/frames.h"

namespace Quendel {
namespace {

using testing::ElementsAre;

std::string Hex(std::string_view bytes) {
    std::string out;
    // The cast to an unsigned byte matters where char is signed: the first byte of "é" would
    // otherwise be negative and print with a minus sign instead of as c3.
    for (const char c : bytes)
        out += fmt::format("{:02x}", static_cast<uint8_t>(c));
    return out;
}

std::string Bytes(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(char(std::stoi(std::string(hex.substr(i, 2)), {}, 16)));
    return out;
}

// Id 7, title "Hi", body "é", no data, badge 0, due 2025-01-01 19:00.
constexpr std::string_view kOneRecord = "0100000001000000010700000002486902c3a9000000000000f8c47d962add08";

TEST(DefaultSerializer, WritesAndReadsTheFileLayout) {
    auto notification = std::make_shared<GameNotification>();
    notification->SetId(7);
    notification->SetTitle("Hi");
    notification->SetBody("é");
    const PendingNotifications list{
        std::make_shared<PendingNotification>(notification, Engine::DateTime(2025, 1, 1, 19, 0))};
    EXPECT_EQ(Hex(DefaultSerializer::Encode(list)), kOneRecord);
    EXPECT_EQ(Hex(DefaultSerializer::Encode({})), "0100000000000000");

    const auto read = DefaultSerializer::Decode(Bytes(kOneRecord));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    const PendingNotification& back = *read->front();
    EXPECT_EQ(back.Notification->Id(), 7);
    EXPECT_EQ(back.Notification->Title(), "Hi");
    EXPECT_EQ(back.Notification->Body(), "é");
    EXPECT_EQ(back.DeliveryTime, Engine::DateTime(2025, 1, 1, 19, 0));
    EXPECT_FALSE(back.Scheduled());
}

TEST(DefaultSerializer, ADamagedFileReadsAsNone) {
    const std::string good = Bytes(kOneRecord);
    std::string hugeCount = good;
    // The count lies in bytes 4 to 7, low byte first, so the two replacements claim 2147483647 and
    // -1 entries.
    hugeCount.replace(4, 4, Bytes("ffffff7f"));
    std::string negativeCount = good;
    negativeCount.replace(4, 4, Bytes("ffffffff"));
    std::string longTitle = good;
    // Byte 13 is the length of the title, which now claims 127 bytes, more than the file has left.
    longTitle[13] = char(0x7f);
    std::string badTicks = good;
    // The due time fills the last eight bytes, and the largest signed 64-bit value is not accepted
    // as a date.
    badTicks.replace(good.size() - 8, 8, Bytes("ffffffffffffff7f"));
    for (const std::string& damaged :
         {good.substr(0, good.size() - 1), good.substr(0, 6), hugeCount, negativeCount, longTitle, badTicks}) {
        std::string error;
        EXPECT_EQ(DefaultSerializer::Decode(damaged, &error), std::nullopt) << Hex(damaged);
        EXPECT_FALSE(error.empty());
    }
}

class NotificationsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Clock::InstallVirtual(Engine::DateTime(2025, 1, 1, 8, 0));
        // The service has to be installed before IEInit starts. The frames below carry that
        // routine to its end, since calls made before the start throw.
        Services::Install<Services::NotificationService>(centre);
        auto init = manager.IEInit();
        ASSERT_TRUE(Testing::RunUntil([&] { return init.IsDone(); }));
    }

    static void Leave() { Engine::Ticker::SendFocus(false); }
    static void Return() { Engine::Ticker::SendFocus(true); }

    Engine::DateTime At(int hour, int minute = 0, int second = 0) const {
        return Engine::DateTime(2025, 1, 1, hour, minute, second);
    }

    std::shared_ptr<Engine::VirtualClock> clock;
    std::shared_ptr<Services::LocalNotifications> centre = std::make_shared<Services::LocalNotifications>();
    // Fetched when the fixture is built, before SetUp installs the clock and the service, so the
    // manager must not depend on either until IEInit.
    NotificationsManager& manager = NotificationsManager::Instance();
};

TEST_F(NotificationsManagerTest, GoingAwayHandsOverTheQueueWithBadgesInOrderOfTime) {
    manager.SendNotification("ten", "", At(10));
    manager.SendNotification("nine", "", At(9));
    manager.SendNotification("eleven", "", At(11));
    // One second ahead is too little to be handed over, so this entry neither reaches the centre
    // nor uses up a badge number.
    manager.SendNotification("too soon", "", At(8, 0, 1));
    Leave();

    std::map<std::string, int32_t> badges;
    for (const auto& [id, entry] : centre->Scheduled())
        badges[entry.notification.title] = entry.notification.badge;
    // Badges count up by due time, not by order of sending: "ten" was sent first and gets 2.
    EXPECT_EQ(badges, (std::map<std::string, int32_t>{{"nine", 1}, {"ten", 2}, {"eleven", 3}}));
    // The numbers go to what is handed over; the entries in the queue keep their 0.
    for (const auto& pending : manager.Pending())
        EXPECT_EQ(pending->Notification->BadgeNumber(), 0);
    // Nothing asked to be kept.
    EXPECT_EQ(Hex(*Engine::Files::Read(NotificationsManager::DEFAULT_FILENAME)), "0100000000000000");
}

TEST_F(NotificationsManagerTest, ReturningWithdrawsAllButWhatAskedToBeKept) {
    manager.SendNotification("gone", "", At(10));
    manager.SendNotification("kept", "", At(12), std::nullopt, /*reschedule=*/true);
    Leave();
    EXPECT_EQ(centre->Scheduled().size(), 2u);
    Return();

    ASSERT_EQ(manager.Pending().size(), 1u);
    EXPECT_EQ(manager.Pending()[0]->Notification->Title(), "kept");
    EXPECT_TRUE(centre->Scheduled().empty());
    // The kept entry has to go out again at the next departure, so one return must not use up its
    // place in the queue.
    Leave();
    ASSERT_EQ(centre->Scheduled().size(), 1u);
    EXPECT_EQ(centre->Scheduled().begin()->second.notification.title, "kept");
}

TEST_F(NotificationsManagerTest, AnEntryWhoseTimePassesInTheQueueExpires) {
    std::vector<std::string> expired;
    manager.LocalNotificationExpired.Add(
        [&](const PendingNotification& pending) { expired.push_back(pending.Notification->Title()); });
    manager.SendNotification("soon", "", At(8, 0, 5));
    manager.SendNotification("later", "", At(9));
    // The app stays in front here, so the manager itself has to notice on a frame that 08:00:05
    // has passed.
    clock->SetUtcNow(At(8, 0, 6));
    Testing::RunFrames();
    EXPECT_THAT(expired, ElementsAre("soon"));
    EXPECT_EQ(manager.Pending().size(), 1u);
}

TEST_F(NotificationsManagerTest, IdsAreDistinctWithinOnePass) {
    std::set<int32_t> ids;
    // The virtual clock stands still between these calls, so an id made from the time alone would
    // repeat.
    for (int i = 0; i < 50; ++i) {
        const int32_t id = *manager.SendNotification("n", "", At(12))->Notification->Id();
        EXPECT_GE(id, 0);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 50u);
}

// Stands outside the fixture, whose SetUp would run IEInit: a manager added to a node by hand has
// not been started.
TEST(NotificationsManagerBeforeInit, EveryCallAsksForTheStart) {
    auto& node = Engine::Node::Create("Manager");
    NotificationsManager& manager = node.Add<NotificationsManager>();
    EXPECT_THROW(manager.CancelAllNotifications(), std::logic_error);
    EXPECT_THROW(manager.SendNotification("a", "b", {}), std::logic_error);
}

}  // namespace
}  // namespace Quendel
