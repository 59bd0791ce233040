// The notification file: whatever is found in it, the return to the foreground reads it without harm, and what the
// next trip to the background writes reads back whole.
#include <cstdlib>

#include "engine/scene/ticker.h"
#include "engine/storage/files.h"
#include "framework/services/notifications/notifications_manager.h"
#include "framework/services/notifications/pending_notifications_serializer.h"
#include "fuzz_game.h"
#include "support/frames.h"

namespace {

using Quendel::DefaultSerializer;
using Quendel::NotificationsManager;

NotificationsManager& Manager() {
    static NotificationsManager* const manager = [] {
        Fuzzing::FuzzGame::Get();
        NotificationsManager* made = &NotificationsManager::Instance();
        auto init = made->IEInit();
        if (!Testing::RunUntil([&] { return init.IsDone(); })) std::abort();
        return made;
    }();
    return *manager;
}

// The same notifications, field by field.
bool Same(const Quendel::PendingNotifications& a, const Quendel::PendingNotifications& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto& x = *a[i]->Notification;
        const auto& y = *b[i]->Notification;
        if (x.Id() != y.Id() || x.Title() != y.Title() || x.Body() != y.Body() || x.Data() != y.Data() ||
            x.BadgeNumber() != y.BadgeNumber() || a[i]->DeliveryTime != b[i]->DeliveryTime)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = Fuzzing::AsText(data, size);
    // What reads must write back as it was.
    if (const auto read = DefaultSerializer::Decode(bytes)) {
        const auto again = DefaultSerializer::Decode(DefaultSerializer::Encode(*read));
        if (!again || !Same(*read, *again)) std::abort();
    }

    NotificationsManager& manager = Manager();
    Engine::Ticker::SendFocus(false);
    if (!Engine::Files::Write(NotificationsManager::DEFAULT_FILENAME, bytes)) std::abort();
    Engine::Ticker::SendFocus(true);
    Testing::RunFrames(3);
    manager.SendNotification("fuzz", "", Engine::Clock::Now().AddHours(2), std::nullopt, /*reschedule=*/true);
    Engine::Ticker::SendFocus(false);
    const auto written = Engine::Files::Read(NotificationsManager::DEFAULT_FILENAME);
    if (!written || !DefaultSerializer::Decode(*written)) std::abort();
    Engine::Ticker::SendFocus(true);
    Testing::RunFrames(1);
    return 0;
}
