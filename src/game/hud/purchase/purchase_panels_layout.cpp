// The three popups that sell help: a picture with its amount, a line about it, and the coin and ad buttons.
#include "engine/core/enum_names.h"
#include "game/config/assets_collection.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/hud/purchase/add_box_panel.h"
#include "game/hud/purchase/booster_panel.h"
#include "game/hud/purchase/power_up_panel.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
using Engine::Prefab;

// Gives the amount's label.
Engine::Label& FillCard(Node& card, Kit::Art icon, std::string_view amount, std::string_view description) {
    // The amount hangs on the picture's node, offset from its centre, not on the card. BuildOffer
    // keeps the returned label because its text changes with the segment; AddBoxPanel drops it, as
    // its "+1" is fixed.
    const auto showcase = Kit::Showcase(card, icon);
    Kit::Paragraph(card, "Description", description, Kit::Type::kBody, 660);
    return Kit::Pin(Kit::Text(showcase.node, "Amount", amount, Kit::Type::kAmount, 260), Kit::At::kCenter, {190, -120});
}

// Registers only when the key is not found, so repeated calls for one type share a prefab. For a
// known key the new builder is dropped unused, so the key must name everything the builder depends
// on.
Prefab RegisterOnce(const std::string& key, Prefab::Builder builder) {
    const Prefab known = Prefab::Find(key);
    return known ? known : Prefab::Register(key, std::move(builder));
}

}  // namespace

void ConsumablePanel::BuildOffer(std::string_view title, Engine::Sprite icon, std::string_view description) {
    const auto popup = Kit::Popup(*this, {.title = title});
    _amountText = FillCard(popup.card, icon, "", description);
    BuildPurchaseButtons(popup.actions);
    // The ad button's label is found through the button, so this has to follow
    // BuildPurchaseButtons. BeforeShowing writes to both labels, which is why the offer must be
    // built before the panel is shown.
    _watchAdText = _watchAdsButton->GetNode().GetInChildren<Engine::Label>();
}

// The type is captured by value, as the registered builder may run after this call has returned.
Prefab BoosterPanel::Variant(IDs::Booster type) {
    return RegisterOnce("BoosterPanel_" + Engine::EnumName(type), [type](Node& root) {
        root.Add<BoosterPanel>(type).BuildOffer(BoosterFacts::BoosterName(type), BoosterFacts::Icon(type),
                                                BoosterFacts::Description(type));
    });
}

Prefab PowerUpPanel::Variant(IDs::PowerUp type) {
    return RegisterOnce("PowerUpPanel_" + Engine::EnumName(type), [type](Node& root) {
        // A two-way choice: whatever is not p_Hammer gets the wand's title and text, so a further
        // kind would need a case of its own.
        const bool isHammer = type == IDs::PowerUp::p_Hammer;
        root.Add<PowerUpPanel>(type).BuildOffer(
            isHammer ? "Hammer" : "Magic Wand", AssetsCollection::Instance().GetPowerUpIcon(type),
            isHammer ? "Smashes spare items as the level starts" : "Turns spare items into ones that the boxes want");
    });
}

AddBoxPanel& AddBoxPanel::Build(Node& root) {
    auto& panel = root.Add<AddBoxPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Extra Box"});
    FillCard(popup.card, "icons/parcel", "+1", "Pack one more box at a time in this level");
    panel.BuildPurchaseButtons(popup.actions);
    return panel;
}

}  // namespace Game
