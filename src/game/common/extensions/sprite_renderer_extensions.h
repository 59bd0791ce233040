// Edits single channels of anything that has a colour (a sprite renderer, a graphic), and writes colours as HTML.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "framework/helpers/color_extension.h"
#include "framework/helpers/color_helper.h"

namespace Game::SpriteRendererExtensions {

// Reads the alpha back from the target and writes the whole colour in one call, so the
// transparency stays as it was.
template <class Tinted>
void SetRGB(Tinted& target, float r, float g, float b) {
    target.SetColor({r, g, b, target.GetColor().a});
}
// Goes through SetRGB with the other two channels as they are now; the green and blue setters work
// the same way.
template <class Tinted>
void SetRed(Tinted& target, float value) {
    SetRGB(target, value, target.GetColor().g, target.GetColor().b);
}
template <class Tinted>
void SetGreen(Tinted& target, float value) {
    SetRGB(target, target.GetColor().r, value, target.GetColor().b);
}
template <class Tinted>
void SetBlue(Tinted& target, float value) {
    SetRGB(target, target.GetColor().r, target.GetColor().g, value);
}
// The counterpart of SetRGB: it replaces the alpha and keeps the three colour channels.
template <class Tinted>
void SetAlpha(Tinted& target, float value) {
    target.SetColor(target.GetColor().WithAlpha(value));
}

// None of these clamps.
constexpr Engine::Color ChangeAlpha(Engine::Color color, float alpha) {
    // Gives back a changed copy, whereas SetAlpha writes to its target.
    return color.WithAlpha(alpha);
}
// Color's own operator decides how the factor bears on the alpha.
constexpr Engine::Color Mul(Engine::Color color, float factor) {
    return color * factor;
}
// The alpha gets 0 added and so keeps its value. An amount of 0.2 takes a channel from 0.5 to 0.7,
// and a negative amount darkens.
constexpr Engine::Color Lighten(Engine::Color color, float amount) {
    return color + Engine::Color{amount, amount, amount, 0};
}

inline std::string ToHtmlStringRGB(Engine::Color color) {
    return Quendel::ColorHelper::ToHex(color);
}
inline std::string ToHtmlStringRGBA(Engine::Color color) {
    // ToRGBAHexString gives the digits without a "#", so it is put in front here.
    return "#" + Quendel::ColorExtension::ToRGBAHexString(color);
}
// The "#" may be left out.
inline std::optional<Engine::Color> TryParseHtmlString(std::string_view text) {
    // Parse gets a text with "#" in either case, so a colour's name is not looked up as a name:
    // "red" goes in as "#red".
    return Engine::Color::Parse(text.starts_with('#') ? std::string(text) : "#" + std::string(text));
}

}  // namespace Game::SpriteRendererExtensions
