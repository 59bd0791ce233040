// Glossy buttons that sink when pressed and turn grey when disabled. Each is a PerfectButton unless another class is
// asked for: `Kit::Button<Quendel::JustButton>(popup.actions, "ClaimButton", "Claim")`.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "framework/ui/buttons/simple_rich_text_button.h"
#include "game/kit/perfect_button.h"
#include "game/kit/pictures.h"

namespace Game::Kit {

struct ButtonOptions {
    Hue hue = Hue::Green;
    // A width of 0 suits the parent: wide in a column, one of two in a row. The lettering follows the height.
    Engine::Vec2 size{0, 156};
    // Before the caption.
    Art icon;
};

struct IconButtonOptions {
    Hue hue = Hue::Blue;
    float size = 120;
    bool round = false;
};

// What a button shows. A piece that the button does not have is absent.
struct ButtonFace {
    Engine::Node& node;
    Engine::Image& face;
    // The row on the face.
    Engine::Node& content;
    Engine::Ref<Engine::Label> label;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> price;
};

// Can be assigned straight to a Ref to the button.
template <class T>
struct ButtonParts : ButtonFace {
    T& button;

    template <class Base>
        requires std::derived_from<T, Base>
    operator Engine::Ref<Base>() const {
        return Engine::Ref<Base>(&button);
    }
};

namespace Detail {
ButtonFace CaptionFace(Engine::Node& parent, std::string name, std::string_view caption, const ButtonOptions& options);
ButtonFace PriceFace(Engine::Node& parent, std::string name, std::string_view caption, const ButtonOptions& options);
ButtonFace IconFace(Engine::Node& parent, std::string name, Art icon, const IconButtonOptions& options);
ButtonFace PictureFace(Engine::Node& parent, std::string name, Art picture, Engine::Vec2 size);
void Dress(Engine::Button& button, const ButtonFace& face);
void AddTouchArea(Engine::Node& node);

template <class T>
ButtonParts<T> Finish(const ButtonFace& face) {
    T& button = face.node.Add<T>();
    Dress(button, face);
    return {face, button};
}
}  // namespace Detail

template <class T = PerfectButton>
ButtonParts<T> Button(Engine::Node& parent, std::string name, std::string_view caption,
                      const ButtonOptions& options = {}) {
    return Detail::Finish<T>(Detail::CaptionFace(parent, std::move(name), caption, options));
}

// The caption, which may be empty, then a coin and `price`.
template <class T = PerfectButton>
ButtonParts<T> PriceButton(Engine::Node& parent, std::string name = "CoinButton", std::string_view caption = {},
                           const ButtonOptions& options = {}) {
    return Detail::Finish<T>(Detail::PriceFace(parent, std::move(name), caption, options));
}

template <class T = PerfectButton>
ButtonParts<T> AdButton(Engine::Node& parent, std::string name = "AdButton", std::string_view caption = "Free",
                        Engine::Vec2 size = ButtonOptions().size) {
    return Button<T>(parent, std::move(name), caption, {.hue = Hue::Yellow, .size = size, .icon = "icons/ad"});
}

template <class T = PerfectButton>
ButtonParts<T> IconButton(Engine::Node& parent, std::string name, Art icon, const IconButtonOptions& options = {}) {
    return Detail::Finish<T>(Detail::IconFace(parent, std::move(name), icon, options));
}

// Any sprite as a button; add children to its `face`. A side of 0 is the sprite's own.
template <class T = PerfectButton>
ButtonParts<T> PictureButton(Engine::Node& parent, std::string name, Art picture, Engine::Vec2 size = {}) {
    return Detail::Finish<T>(Detail::PictureFace(parent, std::move(name), picture, size));
}

template <class T = PerfectButton>
ButtonParts<T> CloseButton(Engine::Node& parent, std::string name = "CloseButton") {
    return PictureButton<T>(parent, std::move(name), "ui/close");
}

// Makes a node's whole rectangle a button with no look of its own: a cell, a link, "tap to continue".
template <class T = PerfectButton>
T& MakeTappable(Engine::Node& node) {
    Detail::AddTouchArea(node);
    return node.Add<T>();
}

}  // namespace Game::Kit
