// A text parameter of an analytics record. It is left out of the event until it is given a value, which may be a text
// (an empty one is sent), a number or an enumeration member.
#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/core/format.h"

namespace Game {

class EventText {
public:
    EventText() = default;
    template <class T>
        requires(!std::same_as<T, EventText>)
    EventText(const T& value) : _text(Engine::ToText(value)) {}
    template <class T>
    EventText(const std::optional<T>& value) : EventText(value ? EventText(*value) : EventText()) {}
    EventText(std::nullopt_t) {}

    const std::optional<std::string>& Text() const { return _text; }

private:
    std::optional<std::string> _text;
};

}  // namespace Game
