// Text helpers, among them the short notation for large numbers.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/storage/preferences.h"

namespace Game::StringExtensions {

using Engine::Format;

// Puts "_" before each capital but the first character, and before each run of digits from the third character on:
// "level10Win" gives "level_10_Win", "A1" stays "A1".
std::string SeparateWords(std::string_view text);
std::string ToSnakeCase(std::string_view text);

// The leading digit; of a negative number, the last digit negated.
int64_t GetFirstNumberElement(int64_t number);
// The first run of digits; -1 when there is none or it is too large.
int32_t ConvertToNumber(std::string_view text);

// 1234 is "1.23K", and after K, M, B and T come AA, AB and so on. Digits are cut, not rounded.
std::string ToAlphabet(int64_t number);
// For a number of any size. Unlike the other form, it leaves a negative number of four digits as it is.
std::string ToAlphabet(std::string_view number);

// Runs the action, if there is one, and then clears it.
void CallActionClean(std::function<void()>& action);
void CopyToClipboard(std::string_view text);

// A missing key reads as zero or the empty text. Nothing is flushed.
template <class T>
void SwapPlayerPrefs(std::string_view keyA, std::string_view keyB) {
    const auto swap = [&](auto get, auto set) {
        const T first = get(keyA, {});
        set(keyA, get(keyB, {}));
        set(keyB, first);
    };
    if constexpr (std::same_as<T, int32_t>) {
        swap(Engine::Prefs::GetInt, Engine::Prefs::SetInt);
    } else if constexpr (std::same_as<T, float>) {
        swap(Engine::Prefs::GetFloat, Engine::Prefs::SetFloat);
    } else {
        static_assert(std::same_as<T, std::string>, "T not supported!");
        swap(Engine::Prefs::GetString, Engine::Prefs::SetString);
    }
}

}  // namespace Game::StringExtensions
