/*
 * Builds the toggle's nodes and hands them to the PowerUpButton, whose Refresh decides which of
 * them show. Plus, tick, infinity tag and lock start hidden, all on the same cell face.
 */
#include "engine/ui/grey_effect.h"
#include "game/config/assets_collection.h"
#include "game/home/start/power_up_button.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

namespace At = Kit::At;

constexpr float kSide = 210;

}  // namespace

PowerUpButton& PowerUpButton::Create(Engine::Node& parent, IDs::PowerUp powerUp) {
    const bool hammer = powerUp == IDs::PowerUp::p_Hammer;
    const auto cell = Kit::PictureButton(parent, hammer ? "HammerButton" : "WandButton", "ui/cell", {kSide, kSide});
    Engine::Node& face = cell.face.GetNode();
    auto& button = cell.node.Add<PowerUpButton>();
    // The field defaults to p_Hammer, so a wand button without this line would read and switch the
    // hammer's data.
    button.m_powerUp = powerUp;
    button.m_btnSelect = cell.button;
    button.m_imgButton = cell.face;
    button.m_sptUnselected = Engine::Sprite::Find("ui/cell");
    button.m_sptSelected = Engine::Sprite::Find("ui/cell_green");
    button.m_effect = cell.node.Add<Engine::GreyEffect>();

    Kit::Pin(Kit::Icon(face, "Icon", AssetsCollection::Instance().GetPowerUpIcon(powerUp), 150), At::kCenter, {0, 8});
    // Only the label is kept. Refresh finds the badge as the label's parent, so a node put between
    // the two would be hidden in the badge's place.
    button.m_txtQuantity = Kit::Badge(face, "Quantity", "0").label;
    button.m_addTick =
        Kit::Hidden(Kit::Pin(Kit::Icon(face, "Add", "icons/plus_green", 76), At::kTopRight, {-14, -14}).GetNode());
    button.m_selectedTick =
        Kit::Hidden(Kit::Pin(Kit::Icon(face, "Selected", "icons/tick", 84), At::kTopRight, {-14, -14}).GetNode());

    const auto infinity = Kit::Pin(Kit::CountdownTag(face, "Infinity", 170), At::kBottom, {0, 6});
    infinity.icon->SetSprite(Engine::Sprite::Find("icons/infinity"));
    button.m_infinityGroup = Kit::Hidden(infinity.node);
    button.m_txtInfinityDuration = infinity.label;

    // Padlock and level tag are children of this layer, so Refresh shows or hides both with one
    // call.
    Engine::Node& lock = Kit::Hidden(Kit::Layer(face, "Lock"));
    Kit::Pin(Kit::Icon(lock, "Padlock", "icons/lock", 96), At::kCenter, {0, 10});
    button.m_lockGroup = lock;
    button.m_lockTxt = Kit::Pin(Kit::Tag(lock, "Level", "Lv. 1", 130), At::kBottom, {0, 6}).label;
    return button;
}

}  // namespace Game
