// The home root's opener of the offers that greet a player coming home.
#include "game/config/data_config_extension.h"
#include "game/config/records/shop_item_config.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/offers/popup_special_offer.h"
#include "game/home/panel_home.h"
#include "game/liveops/store/store_model.h"

namespace Game {

void PanelHome::ShowPopupSpecialOffers() {
    if (m_popupSpecialOffers.empty()) {
        for (const IDs::Offer offer : PopupSpecialOffer::StartOfMenuOffers()) {
            m_popupSpecialOffers.emplace_back(PopupSpecialOffer::Variant(offer));
        }
    }
    LocalDataManager& local = DataManager::Local();
    const auto segment = local.IsUserSegmented() ? local.CurrentUserSegmentConfig() : std::nullopt;
    for (auto offer = m_popupSpecialOffers.rbegin(); offer != m_popupSpecialOffers.rend(); ++offer) {
        // The template tells its pack and its offer before any copy of it is made.
        const PopupSpecialOffer& popup = *offer->Get();
        if (const ShopItemConfig* pack = popup.ShopItemConfig()) {
            if (GrantsNoAds(pack->GetRewards()) && segment && !segment->show_popup_remove_ads) continue;
        }
        if (local.StoreModel().IsOfferAvailable(popup.OfferType())) OnTop(*offer);
    }
    DataManager::Transitioned().ResetWhenShowIAPPopups();
}

}  // namespace Game
