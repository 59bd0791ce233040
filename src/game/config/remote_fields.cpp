/*
 * Moves the remote values between the members, the preferences and the config service. One walk
 * over the described members serves every direction, and the overloads of ReadCached and Adopt
 * choose the handling by the member's type. Preload fills the members from the preferences;
 * Refresh overwrites them from the service and stores them again under the same keys. The pair
 * getters parse their text on each call, so they follow whichever ran last.
 */
#include "game/config/remote_fields.h"

#include <boost/mp11/algorithm.hpp>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "game/config/remote_cache.h"

namespace Game {

namespace {

namespace Prefs = Engine::Prefs;

// What the rating interval is on a device that has never fetched, unlike the member's initial value.
constexpr int32_t kUncachedRatingInterval = 1;

// Calls `visit(key, field)` for each field.
template <class Fields, class Visitor>
void ForEachField(Fields& fields, Visitor visit) {
    using Members = boost::describe::describe_members<RemoteFields, boost::describe::mod_public>;
    // A member left out of BOOST_DESCRIBE_STRUCT is not visited, so it would be neither read,
    // refreshed nor listed as a default.
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(member.name, fields.*member.pointer); });
}

void ReadCached(std::string_view key, int32_t& field) {
    field = Prefs::GetInt(key, field);
}

void ReadCached(std::string_view key, std::string& field) {
    field = Prefs::GetString(key, field);
}

void Adopt(std::string_view key, const Services::RemoteValue& value, int32_t& field) {
    field = Engine::SaturateCast(value.Number());
    Prefs::SetInt(key, field);
}

void Adopt(std::string_view key, const Services::RemoteValue& value, std::string& field) {
    field = value.text;
    // A text over the limit still applies for this run, but the next Preload gets whatever the key
    // held before.
    CacheRemoteText(key, field);
}

std::pair<int32_t, int32_t> ParsePair(std::string_view text, std::string_view fallback) {
    if (const auto pieces = Engine::Strings::Split(text, '_'); pieces.size() >= 2) {
        const auto first = Engine::ParseInt(pieces[0]);
        const auto second = Engine::ParseInt(pieces[1]);
        if (first && second) return {*first, *second};
    }
    Engine::Log::Error("The remote value \"{}\" is not two integers joined by \"_\"; using \"{}\".", text, fallback);
    // The fallback must itself parse, or this call would repeat without end. "5_10" gives {5, 10}.
    return ParsePair(fallback, fallback);
}

}  // namespace

std::vector<std::string> RemoteFields::IdsAdmobBidding() const {
    if (ID_Admob_Bidding.empty()) return {};
    return Engine::Strings::Split(Engine::Strings::Replace(ID_Admob_Bidding, " ", ""), '|');
}

std::pair<int32_t, int32_t> RemoteFields::ShowMenuIAPPopUpConfig() const {
    return ParsePair(show_menu_iap_popup_config, kMenuPopUpDefault);
}

std::pair<bool, int32_t> RemoteFields::EnableClear3ItemsAfterRevive() const {
    const auto [enabled, keepCount] = ParsePair(clear_items_after_revive_feature, kClearItemsDefault);
    return {enabled > 0, keepCount};
}

// Resets the members first, so nothing from an earlier Refresh remains where a key has no stored
// value. The ad unit ids keep their current text as the fallback, and the rating interval falls
// back to 1, not to 20.
void RemoteFields::Preload() {
    *this = {.ID_Admob_Bidding = ID_Admob_Bidding, .show_popup_rating_level_interval = kUncachedRatingInterval};
    ForEachField(*this, [](std::string_view key, auto& field) { ReadCached(key, field); });
}

void RemoteFields::Refresh(const Services::RemoteConfigService& service) {
    // The next fetch brings them again: kept for a start without one, they are not the player's progress.
    const Prefs::NotProgress cache;
    ForEachField(*this, [&](std::string_view key, auto& field) { Adopt(key, service.Value(key), field); });
}

// Takes the members as they are now, so after a Preload the cached values become the defaults.
Services::RemoteValues RemoteFields::AsDefaults() const {
    Services::RemoteValues defaults;
    ForEachField(*this, [&](const char* key, const auto& field) { defaults[key] = Engine::ToText(field); });
    return defaults;
}

}  // namespace Game
