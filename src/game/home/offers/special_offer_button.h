// The home screen's button of one timed offer. It is there only while its offer may be shown, reads the time left or
// the offer's name, and opens the offer's popup.
#pragma once

#include "framework/assets/asset_bundle_wrap.h"
#include "framework/ui/panel_controller.h"
#include "game/config/ids.h"
#include "game/config/remote/special_offers_config.h"

namespace Engine {
class Label;
}

namespace Game {

class OfferData;
class StoreModel;
struct SpecialOfferUpdatedEvent;

class SpecialOfferButton final : public Engine::Component {
public:
    // A round button with the offer's picture and name; `popup` is the key of the panel's prefab.
    static SpecialOfferButton& Create(Engine::Node& parent, IDs::Offer offer, std::string popup, std::string_view name,
                                      std::string_view picture);

    SpecialOfferButton(IDs::Offer offer, std::string popup) : m_offerId(offer), m_popupSpecialOffer(std::move(popup)) {}

    Engine::Button& BtnOpen() const { return *m_btnOpen; }
    Game::StoreModel& StoreModel() const;
    Game::OfferData* OfferData() const;
    std::optional<Game::OfferConfig> OfferConfig() const;

    void Init();
    void OnSpecialOfferUpdatedEvent(const SpecialOfferUpdatedEvent& event);

    Engine::Ref<Engine::Button> m_btnOpen;
    Engine::Ref<Engine::Label> m_txtTime;
    Engine::Ref<Engine::Label> m_txtName;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    Engine::Task<> CountDown();
    void ShowByAvailability();
    void Open();
    Engine::Task<> OpenAsync();

    IDs::Offer m_offerId;
    Quendel::AssetBundleWrap<Quendel::PanelController> m_popupSpecialOffer;
    bool m_initialized = false;
    bool _started = false;
};

}  // namespace Game
