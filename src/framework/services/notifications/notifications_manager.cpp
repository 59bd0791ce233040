/*
 * Holds the local notifications in one list and moves them between that list, the device's centre
 * and a file as the focus changes. IEInit has to run first: it creates the platform and, if none
 * is set, the serializer, then lets OnForegrounding rebuild the list from the file.
 * ScheduleNotification adds entries, while OnUpdate and OnNotificationReceived take them out and
 * raise the events. OnBackgrounding hands over what is left and writes the file for the next
 * return. The mode flags decide which of these steps apply.
 */
#include "framework/services/notifications/notifications_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "framework/common/debug.h"

namespace Quendel {

namespace {

Engine::Ref<NotificationsManager>& Shared() {
    static Engine::Ref<NotificationsManager> instance;
    return instance;
}

}  // namespace

NotificationsManager& NotificationsManager::Instance() {
    Engine::Ref<NotificationsManager>& instance = Shared();
    // A manager already in a scene is preferred, since a second one would keep a separate list.
    if (!instance) instance = Engine::Scenes::FindFirst<NotificationsManager>();
    if (!instance) {
        Engine::Node& node = Engine::Node::Create("NotificationsManager");
        node.MakePersistent();
        instance = node.Add<NotificationsManager>();
    }
    return *instance;
}

Engine::Task<> NotificationsManager::IEInit() {
    if (_initialized) co_return;
    // Set before the await, so a second call during the permission request returns above instead
    // of building another platform.
    _initialized = true;
    _platform = std::make_unique<NotificationsPlatform>(
        Services::NotificationChannel{"notifications", "Notifications", "Game notifications"});
    _pendingNotifications.clear();
    _platform->NotificationReceived = Engine::WhileAlive(
        this, [this](std::shared_ptr<GameNotification> delivered) { OnNotificationReceived(delivered); });
    // OnForegrounding reads through the serializer, so the default must be in place before it
    // runs. One that the caller has set is kept.
    if (!Serializer) {
        Serializer = std::make_unique<DefaultSerializer>(Engine::Files::DataFolder() / DEFAULT_FILENAME);
    }
    co_await _platform->RequestNotificationPermission();
    OnForegrounding();
}

void NotificationsManager::RequireInitialized() const {
    if (!_initialized) throw std::logic_error("Must call Initialize() first.");
}

std::shared_ptr<GameNotification> NotificationsManager::CreateNotification() {
    RequireInitialized();
    return _platform ? _platform->CreateNotification() : nullptr;
}

// Hashes the time text with 32-bit FNV-1a, then mixes in the counter. For equal texts, successive
// calls still differ, because multiplying by an odd number maps different inputs to different
// results. The id lies between 0 and 2147483647.
int32_t NotificationsManager::NewId() {
    // The time alone repeats within one pass, so a counter goes in too; the sign bit is masked, not negated.
    const std::string text = Engine::Clock::Now().ToString("yyMMddHHmmssffffff");
    uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    hash = (hash ^ ++_idCounter) * 16777619u;
    return static_cast<int32_t>(hash & 0x7fffffffu);
}

std::shared_ptr<PendingNotification> NotificationsManager::ScheduleNotification(
    std::shared_ptr<GameNotification> notification, Engine::DateTime deliveryTime) {
    RequireInitialized();
    if (!notification || !_platform) return nullptr;
    bool scheduled = false;
    // A queued entry needs an id at once, because CancelNotification and OnNotificationReceived
    // search by it. Without the queue, the platform stores the centre's id during scheduling.
    if (Has(OperatingMode::Queue)) {
        if (!notification->Id()) notification->SetId(NewId());
    } else {
        _platform->ScheduleNotification(notification.get(), deliveryTime);
        scheduled = true;
    }
    auto pending = std::make_shared<PendingNotification>(std::move(notification), deliveryTime, scheduled);
    _pendingNotifications.push_back(pending);
    return pending;
}

std::shared_ptr<PendingNotification> NotificationsManager::SendNotification(std::string title, std::string body,
                                                                            Engine::DateTime deliveryTime,
                                                                            std::optional<int32_t> badgeNumber,
                                                                            bool reschedule, std::string data) {
    const auto notification = CreateNotification();
    if (!notification) return nullptr;
    notification->SetTitle(std::move(title));
    notification->SetBody(std::move(body));
    notification->SetData(std::move(data));
    if (badgeNumber) notification->SetBadgeNumber(*badgeNumber);
    // Passes a copy of the pointer, as the log line below still reads the id that scheduling
    // stored.
    auto pending = ScheduleNotification(notification, deliveryTime);
    if (!pending) return nullptr;
    pending->Reschedule = reschedule;
    Debug::Log(Engine::Format("Queued Notification ID \"{0}\" at time {1}", notification->Id().value_or(0),
                              deliveryTime.ToString("HH:mm")));
    return pending;
}

// Asks both the centre and the list, since an entry can be in either or both. An id that the list
// does not hold leaves it unchanged.
void NotificationsManager::CancelNotification(int32_t id) {
    RequireInitialized();
    if (!_platform) return;
    _platform->CancelNotification(id);
    const auto match = std::ranges::find_if(_pendingNotifications,
                                            [id](const auto& pending) { return pending->Notification->Id() == id; });
    if (match != _pendingNotifications.end()) _pendingNotifications.erase(match);
}

void NotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    if (!_platform) return;
    _platform->CancelAllScheduledNotifications();
    _pendingNotifications.clear();
}

void NotificationsManager::DismissNotification(int32_t id) {
    RequireInitialized();
    if (_platform) _platform->DismissNotification(id);
}

void NotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    if (_platform) _platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<GameNotification> NotificationsManager::GetLastNotification() {
    RequireInitialized();
    return _platform ? _platform->GetLastNotification() : nullptr;
}

void NotificationsManager::OnFocus(bool focused) {
    // Recorded even before IEInit, because OnNotificationReceived depends on it later.
    m_inForeground = focused;
    if (!_initialized || !_platform) return;
    if (focused) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

// Needs _platform, which both callers ensure. The list is rebuilt from what OnBackgrounding saved.
// In the default mode, with the game opened at 17:00, an entry due at 18:00 is queued again and
// one due at 16:00 is dropped.
void NotificationsManager::OnForegrounding() {
    _pendingNotifications.clear();
    _platform->OnForeground();
    std::optional<PendingNotifications> loaded;
    if (Serializer) loaded = Serializer->Deserialize(*_platform);
    const Engine::DateTime now = Engine::Clock::Now();
    if (!Has(OperatingMode::ClearOnForegrounding)) {
        if (!loaded) return;
        for (const auto& pending : *loaded) {
            if (pending->DeliveryTime > now) _pendingNotifications.push_back(pending);
        }
        return;
    }
    // Must come before the loop below: without the Queue flag, ScheduleNotification goes straight
    // to the centre, and a later cancel would remove those entries too.
    _platform->CancelAllScheduledNotifications();
    if (!loaded || !Has(OperatingMode::RescheduleAfterClearing)) return;
    for (const auto& pending : *loaded) {
        if (pending->DeliveryTime <= now) continue;
        if (const auto again = ScheduleNotification(pending->Notification, pending->DeliveryTime)) {
            // The file does not store this flag. Unless it is set again, the entry would not be
            // kept at the next OnBackgrounding.
            again->Reschedule = true;
        }
    }
}

void NotificationsManager::OnBackgrounding() {
    const Engine::DateTime now = Engine::Clock::Now();
    if (Has(OperatingMode::Queue)) {
        // Runs backwards so that an erase shifts only entries already visited.
        for (size_t i = _pendingNotifications.size(); i-- > 0;) {
            const auto& pending = *_pendingNotifications[i];
            // With the minimum at 2 seconds, an entry due in 1 second or already overdue goes, and
            // one due in exactly 2 seconds stays.
            if (!pending.Scheduled() && pending.DeliveryTime - now < MinimumNotificationTime) {
                _pendingNotifications.erase(_pendingNotifications.begin() + std::ptrdiff_t(i));
            }
        }
        // One badge number set by the caller turns automatic numbering off for the whole list.
        const bool numberBadges = m_autoBadging && std::ranges::all_of(_pendingNotifications, [](const auto& pending) {
                                      return pending->Notification->BadgeNumber() == 0;
                                  });
        if (numberBadges) {
            // Badges count up in delivery order: entries due at 9:00, 8:00 and 10:00 get 2, 1 and
            // 3. Equal times keep their queue order.
            std::ranges::stable_sort(_pendingNotifications, {},
                                     [](const auto& pending) { return pending->DeliveryTime; });
            int32_t badge = 1;
            for (const auto& pending : _pendingNotifications) {
                if (!pending->Scheduled()) pending->Notification->SetBadgeNumber(badge++);
            }
        }
        for (size_t i = _pendingNotifications.size(); i-- > 0;) {
            PendingNotification& pending = *_pendingNotifications[i];
            // Entries that the centre already has are skipped, or they would be scheduled twice.
            if (pending.Scheduled()) continue;
            _platform->ScheduleNotification(pending.Notification.get(), pending.DeliveryTime);
            pending.Schedule();
        }
        // Has to follow scheduling, which needs the numbers, and precede saving. A badge left in
        // the file would fail the all-zero test next time and turn numbering off.
        if (numberBadges) {
            for (const auto& pending : _pendingNotifications)
                pending->Notification->SetBadgeNumber(0);
        }
    }

    PendingNotifications kept;
    const bool clears = Has(OperatingMode::ClearOnForegrounding);
    for (const auto& pending : _pendingNotifications) {
        // If the centre is cleared on return, only entries marked for rescheduling are worth
        // saving, and only when the mode reschedules. Otherwise everything the centre holds is
        // saved, so the list can be rebuilt.
        const bool keep =
            clears ? pending->Reschedule && pending->Scheduled() && Has(OperatingMode::RescheduleAfterClearing)
                   : pending->Scheduled();
        if (keep) kept.push_back(pending);
    }
    // An empty list is written as well, so entries from an earlier save do not come back.
    if (Serializer) Serializer->Serialize(kept);
    _platform->OnBackground();
}

void NotificationsManager::OnUpdate() {
    if (!Has(OperatingMode::Queue) || _pendingNotifications.empty()) return;
    const Engine::DateTime now = Engine::Clock::Now();
    // A handler may change the list, so each entry is looked up afresh.
    for (size_t i = _pendingNotifications.size(); i-- > 0;) {
        if (i >= _pendingNotifications.size()) continue;
        const auto pending = _pendingNotifications[i];
        if (pending->DeliveryTime >= now) continue;
        // Erased before the event, so a handler sees the list without it; the local pointer keeps
        // the entry alive meanwhile.
        _pendingNotifications.erase(_pendingNotifications.begin() + std::ptrdiff_t(i));
        LocalNotificationExpired.Raise(*pending);
    }
}

void NotificationsManager::OnNotificationReceived(const std::shared_ptr<GameNotification>& delivered) {
    if (!m_inForeground) return;
    const auto match = std::ranges::find_if(
        _pendingNotifications, [&](const auto& pending) { return pending->Notification->Id() == delivered->Id(); });
    // Notifications that are not in the list raise no event.
    if (match == _pendingNotifications.end()) return;
    const auto pending = std::move(*match);
    _pendingNotifications.erase(match);
    LocalNotificationDelivered.Raise(*pending);
}

void NotificationsManager::OnDestroy() {
    if (_platform) _platform->Dispose();
    // _initialized stays true, so later public calls pass RequireInitialized and rely on their
    // _platform tests to return null or do nothing.
    _platform.reset();
    m_inForeground = false;
}

}  // namespace Quendel
