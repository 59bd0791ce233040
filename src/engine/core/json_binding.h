// Reads and writes C++ values as JSON. A record is any class declared with BOOST_DESCRIBE_STRUCT or
// BOOST_DESCRIBE_CLASS; its members are written bases first, in declaration order, under their own names. Members may
// be numbers, bools, strings, enumerations, Json, vectors, arrays, maps, optionals, smart pointers and other records.
//
// A record may have the public hooks `OnBeforeSerialize()` and `OnAfterDeserialize()`. Any other type joins in by
// declaring, in its own namespace, `Json EncodeJson(const T&)` and `bool DecodeJson(const Json&, T&)`.
//
// These templates are the slow part of a build: include this header from source files, not from other headers.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"

namespace Engine {

struct JsonOptions {
    // Leave out a record's members that are null; or that are null, zero or false.
    bool omitNull = false;
    bool omitDefault = false;
    // Write enumerations by name, not by number.
    bool enumNames = false;
    int indent = 0;
};

template <class T>
Json ToJson(const T& value, const JsonOptions& options = {});

// Reads over `value`. Members that are missing or of the wrong kind keep what they hold, unknown ones are ignored, and
// lists and maps are replaced whole. False, with nothing changed, when `json` itself is of the wrong kind.
template <class T>
bool FromJson(const Json& json, T& value);

template <class T>
std::string ToJsonText(const T& value, const JsonOptions& options = {}) {
    return ToJson(value, options).Dump(options.indent);
}

// As FromJson. A text that does not parse changes nothing, and `error` says why.
template <class T>
bool FromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    const auto json = Json::Parse(text, error);
    if (!json) return false;
    if (FromJson(*json, value)) return true;
    if (error) *error = "The JSON value is of the wrong kind.";
    return false;
}

// Reads into a new value.
template <class T>
std::optional<T> ParseJson(std::string_view text, std::string* error = nullptr) {
    std::optional<T> value(std::in_place);
    if (!FromJsonText(text, *value, error)) value.reset();
    return value;
}

// Vectors are {"x":..,"y":..} and colours {"r":..,"g":..,"b":..,"a":..}; both also read from an array of numbers.
Json EncodeJson(const Vec2& value);
Json EncodeJson(const Vec3& value);
Json EncodeJson(const Vec4& value);
Json EncodeJson(const Color& value);
bool DecodeJson(const Json& json, Vec2& value);
bool DecodeJson(const Json& json, Vec3& value);
bool DecodeJson(const Json& json, Vec4& value);
bool DecodeJson(const Json& json, Color& value);

namespace Detail {

// Scalars also read from their text form, and texts from scalars, since remote values are typed by hand.
bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, int64_t& value);
bool ReadScalar(const Json& json, float& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, std::string& value);
void WriteMember(Json& record, const char* name, Json value, const JsonOptions& options);

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;
template <class T>
concept JsonMap = !JsonRecord<T> && requires { typename T::mapped_type; };
template <class T>
concept JsonList = !JsonRecord<T> && requires(T list) { list.begin(), list.end(); };
template <class T>
concept JsonNullable = requires(T holder) { holder.reset(), *holder; };

template <class T>
using JsonBases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
template <class T>
using JsonMembers = boost::describe::describe_members<T, boost::describe::mod_any_access>;

template <class T, template <class...> class List, class... Base, class... Member>
void WriteMembers(Json& json, const T& record, const JsonOptions& options, List<Base...>, List<Member...>) {
    (WriteMembers(json, static_cast<const typename Base::type&>(record), options, JsonBases<typename Base::type>{},
                  JsonMembers<typename Base::type>{}),
     ...);
    (WriteMember(json, Member::name, Engine::ToJson(record.*Member::pointer, options), options), ...);
}

template <class T>
void ReadMember(const Json& record, const char* name, T& member) {
    if (const Json* json = record.Find(name)) Engine::FromJson(*json, member);
}

template <class T, template <class...> class List, class... Base, class... Member>
void ReadMembers(const Json& json, T& record, List<Base...>, List<Member...>) {
    (ReadMembers(json, static_cast<typename Base::type&>(record), JsonBases<typename Base::type>{},
                 JsonMembers<typename Base::type>{}),
     ...);
    (ReadMember(json, Member::name, record.*Member::pointer), ...);
}

template <class T>
Json WriteRecord(const T& record, const JsonOptions& options) {
    static_assert(JsonRecord<T>, "Describe this class, or give it EncodeJson.");
    // The hook exists to bring stored members up to date, which is no change to the record as its users see it.
    if constexpr (requires(T& hooked) { hooked.OnBeforeSerialize(); }) const_cast<T&>(record).OnBeforeSerialize();
    Json json = Json::Object();
    WriteMembers(json, record, options, JsonBases<T>{}, JsonMembers<T>{});
    return json;
}

template <class T>
bool ReadRecord(const Json& json, T& record) {
    static_assert(JsonRecord<T>, "Describe this class, or give it DecodeJson.");
    if (!json.IsObject()) return false;
    ReadMembers(json, record, JsonBases<T>{}, JsonMembers<T>{});
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
    return true;
}

template <class E>
bool ReadEnum(const Json& json, E& value) {
    if constexpr (DescribedEnum<E>) {
        if (json.IsString()) {
            const auto named = ParseEnum<E>(json.AsString(), true);
            value = named.value_or(value);
            return named.has_value();
        }
    }
    std::underlying_type_t<E> number{};
    if (!Engine::FromJson(json, number)) return false;
    value = static_cast<E>(number);
    return true;
}

// An object that is already there is read in place, so whoever shares it sees the new values.
template <JsonNullable T>
bool ReadNullable(const Json& json, T& holder) {
    if (json.IsNull()) {
        holder.reset();
        return true;
    }
    if (holder) return Engine::FromJson(json, *holder);
    if constexpr (requires { holder.emplace(); }) {
        holder.emplace();
    } else {
        holder.reset(new typename T::element_type());
    }
    if (!Engine::FromJson(json, *holder)) holder.reset();
    return static_cast<bool>(holder);
}

template <JsonMap T>
bool ReadMap(const Json& json, T& map) {
    if (!json.IsObject()) return false;
    map.clear();
    for (const auto& member : json.Members()) {
        typename T::key_type key{};
        if (Engine::FromJson(Json(member.key), key)) Engine::FromJson(member.value, map[key]);
    }
    return true;
}

template <JsonList T>
bool ReadList(const Json& json, T& list) {
    if (!json.IsArray()) return false;
    if constexpr (requires { list.clear(); }) {
        list.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type value{};
            Engine::FromJson(item, value);
            list.insert(list.end(), std::move(value));
        }
    } else {
        for (size_t i = 0; i < list.size() && i < json.Size(); ++i) {
            Engine::FromJson(json[i], list[i]);
        }
    }
    return true;
}

}  // namespace Detail

template <class T>
Json ToJson(const T& value, const JsonOptions& options) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, Json> || std::convertible_to<const T&, std::string_view>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (DescribedEnum<T>) {
            if (options.enumNames) return Json(EnumName(value));
        }
        return Json(static_cast<int64_t>(value));
    } else if constexpr (requires { EncodeJson(value); }) {
        return EncodeJson(value);
    } else if constexpr (Detail::JsonNullable<T>) {
        return value ? Engine::ToJson(*value, options) : Json();
    } else if constexpr (Detail::JsonMap<T>) {
        Json json = Json::Object();
        for (const auto& [key, item] : value) {
            json.Set(Engine::ToJson(key, {.enumNames = true}).ToString(), Engine::ToJson(item, options));
        }
        return json;
    } else if constexpr (Detail::JsonList<T>) {
        Json json = Json::Array();
        for (const auto& item : value) {
            json.Add(Engine::ToJson(item, options));
        }
        return json;
    } else {
        return Detail::WriteRecord(value, options);
    }
}

template <class T>
bool FromJson(const Json& json, T& value) {
    if constexpr (requires { Detail::ReadScalar(json, value); }) {
        return Detail::ReadScalar(json, value);
    } else if constexpr (std::integral<T>) {
        int64_t number = 0;
        if (!Detail::ReadScalar(json, number)) return false;
        // A 64-bit unsigned value is stored by its bits.
        value = sizeof(T) == sizeof(number) ? static_cast<T>(number) : SaturateCast<T>(number);
        return true;
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return Detail::ReadEnum(json, value);
    } else if constexpr (requires { DecodeJson(json, value); }) {
        return DecodeJson(json, value);
    } else if constexpr (Detail::JsonNullable<T>) {
        return Detail::ReadNullable(json, value);
    } else if constexpr (Detail::JsonMap<T>) {
        return Detail::ReadMap(json, value);
    } else if constexpr (Detail::JsonList<T>) {
        return Detail::ReadList(json, value);
    } else {
        return Detail::ReadRecord(json, value);
    }
}

}  // namespace Engine
