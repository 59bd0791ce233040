// The shop's catalogue and the reminders, from assets/config/ShopItems.json and Notifications.json.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/common/config/config_collection.h"
#include "game/config/records/notification_config.h"
#include "game/config/records/shop_item_config.h"

namespace Quendel {
template <class T>
class QPlayerPrefList;
}

namespace Game {

// Its look-ups give null when nothing matches. Their rows last until the next LoadData.
class DataConfigCollection final : public Quendel::ConfigCollection {
public:
    // Loaded on first use.
    static DataConfigCollection& Instance();

    DataConfigCollection();
    ~DataConfigCollection() override;

    // Reads which daily reminders have been used.
    void Init();
    void LoadData() override;

    const ShopItemConfig* GetShopItem(int32_t id) const;
    const ShopItemConfig* GetShopItem(std::string_view packId) const;
    // Uses every daily reminder once before any comes again.
    const NotificationConfig* GetRandomDailyNotification();

    std::vector<NotificationConfig> notifications;
    std::vector<ShopItemConfig> shopItems;

private:
    std::vector<const NotificationConfig*> UnusedDailyNotifications() const;

    std::unique_ptr<Quendel::QPlayerPrefList<int32_t>> m_usedNotifications;
};

}  // namespace Game
