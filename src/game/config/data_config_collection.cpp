/*
 * Loads the shop and reminder rows, finds shop items by id or pack, and draws daily reminders
 * without repeats within a round. The ids already drawn are kept in a preference list, so a round
 * can continue after a restart. Both LoadData and Init must run before a reminder is drawn; the
 * shared instance sees to that.
 */
#include "game/config/data_config_collection.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "framework/common/prefs/q_player_pref_list.h"

namespace Game {

namespace {

struct Shared {
    Shared() {
        collection.LoadData();
        collection.Init();
    }

    DataConfigCollection collection;
};

}  // namespace

DataConfigCollection& DataConfigCollection::Instance() {
    return Engine::Immortal<Shared>().collection;
}

DataConfigCollection::DataConfigCollection() {
    m_loadFromFolder = "config";
}

// Defined here, where QPlayerPrefList is complete, because the unique_ptr must be able to delete
// it.
DataConfigCollection::~DataConfigCollection() = default;

void DataConfigCollection::Init() {
    // Destroys the old list before a new one opens the same key; assignment alone would let the
    // two overlap.
    m_usedNotifications.reset();
    m_usedNotifications = std::make_unique<Quendel::QPlayerPrefList<int32_t>>("UsedNotifications");
}

void DataConfigCollection::LoadData() {
    notifications = LoadToArray<NotificationConfig>("Notifications").value_or(std::vector<NotificationConfig>());
    shopItems = LoadToArray<ShopItemConfig>("ShopItems").value_or(std::vector<ShopItemConfig>());
}

const ShopItemConfig* DataConfigCollection::GetShopItem(int32_t id) const {
    // The first row wins if an id occurs twice.
    const auto found = std::ranges::find(shopItems, id, &ShopItemConfig::id);
    return found == shopItems.end() ? nullptr : &*found;
}

const ShopItemConfig* DataConfigCollection::GetShopItem(std::string_view packId) const {
    const auto found = std::ranges::find(shopItems, packId, &ShopItemConfig::PackId);
    return found == shopItems.end() ? nullptr : &*found;
}

const NotificationConfig* DataConfigCollection::GetRandomDailyNotification() {
    auto unused = UnusedDailyNotifications();
    // An empty result ends the round. With daily ids 1, 2 and 3 all used, the list is cleared and
    // all three can be drawn again, including the one shown last.
    if (unused.empty()) {
        m_usedNotifications->Clear();
        unused = UnusedDailyNotifications();
    }
    // Still empty after the clear means that there are no daily rows at all.
    if (unused.empty()) return nullptr;
    const NotificationConfig* chosen = unused[Engine::Random::Index(unused.size())];
    m_usedNotifications->Add(chosen->id);
    // Written at once, so that no later flush of the typed preferences counts it: which texts have been used is the
    // game's own, and the player would not miss it.
    const Engine::Prefs::NotProgress own;
    m_usedNotifications->SaveChange();
    return chosen;
}

// The pointers lead into notifications, so they must not outlive a change to that vector.
std::vector<const NotificationConfig*> DataConfigCollection::UnusedDailyNotifications() const {
    std::vector<const NotificationConfig*> unused;
    for (const NotificationConfig& row : notifications) {
        if (row.type == "daily" && !m_usedNotifications->Contain(row.id)) unused.push_back(&row);
    }
    return unused;
}

}  // namespace Game
