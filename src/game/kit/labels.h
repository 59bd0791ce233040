// Lettering that never leaves its frame. A text that the localization table has in English, such as "Claim" or
// "Settings", follows the player's language by itself; so start a label that code fills with some other text, or none.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"

namespace Game::Kit {

// One line, as wide as its text; beyond `maxWidth` the letters shrink. A width of 0 is the room in the parent.
Engine::Label& Text(Engine::Node& parent, std::string name, std::string_view text,
                    const Engine::TextStyle& style = Type::kCaption, float maxWidth = 0);
// Wraps at `width` and grows downwards.
Engine::Label& Paragraph(Engine::Node& parent, std::string name, std::string_view text,
                         const Engine::TextStyle& style = Type::kBody, float width = 0);
// A box of a fixed size, in which the text wraps and shrinks.
Engine::Label& TextBox(Engine::Node& parent, std::string name, std::string_view text, const Engine::TextStyle& style,
                       Engine::Vec2 size, Engine::TextAlign align = Engine::TextAlign::Center);

}  // namespace Game::Kit
